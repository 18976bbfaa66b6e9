/*
 * Cuts a long line's style bytes into short alternating runs, and keeps the byte range touched by
 * edits since the last cut. EditedSpan's inserted and deleted must be called for each edit in the
 * order the edits happen, so its offsets stay current.
 */
#include "editor/document/LineSegments.h"

#include <algorithm>

#include "platform/Encoding.h"

namespace wrenfold {

std::string segmentStyles(std::string_view text, char first) {
    std::string styles(text.size(), first);
    char style = first;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // With 45 ASCII bytes and first 0, the runs are [0,20) in style 0, [20,40) in style 1 and
        // [40,45) in style 0.
        std::size_t end = std::min(pos + kSegmentBytes, text.size());
        while (end < text.size() && wf::isUtf8Continuation(text[end])) ++end;
        std::fill(styles.begin() + static_cast<long>(pos), styles.begin() + static_cast<long>(end),
                  style);
        // XOR with 1 switches between first and first^1, so two neighbouring runs never share a
        // style.
        style = static_cast<char>(style ^ 1);
        pos = end;
    }
    return styles;
}

void EditedSpan::inserted(long pos, long length) {
    if (empty()) {
        from_ = pos;
        to_ = pos + length;
        return;
    }
    // Text put in before the span's end moves its end; the span grows to take it in.
    if (pos <= to_) to_ += length;
    // Text put in after the span's end stretches the span to cover it. With span 10..20 and 3
    // bytes at 30, the span becomes 10..33.
    from_ = std::min(from_, pos);
    to_ = std::max(to_, pos + length);
}

void EditedSpan::deleted(long pos, long length) {
    if (empty()) return;
    // A position at or before pos stays where it is. One after it moves back by length, but never
    // before pos, so a bound inside the deleted stretch lands on pos. With span 10..30 and 5 bytes
    // deleted at 20, the span becomes 10..25.
    const auto shift = [&](long p) { return p <= pos ? p : std::max(pos, p - length); };
    from_ = shift(from_);
    to_ = shift(to_);
}

}  // namespace wrenfold
