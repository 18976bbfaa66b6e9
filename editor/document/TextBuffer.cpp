// The in-memory document with a caret and an anchor.
#include "editor/document/TextBuffer.h"

#include <algorithm>

namespace wrenfold {

TextBuffer::TextBuffer(std::string text, long selStart, long selLength)
    : text_(std::move(text)) {
    // setSelStart must run first: it puts caret and anchor together, and setSelLength then
    // measures the anchor from that caret.
    setSelStart(selStart);
    setSelLength(selLength);
}

long TextBuffer::clamp(long p) const {
    return std::clamp(p, 0L, documentLength());
}

void TextBuffer::setSelLength(long n) {
    // The anchor is clamped, so a length past the end shrinks. In a 10-byte text, caret 8 with
    // length 5 gives anchor 10 and selLength 2. A negative length selects backward.
    anchor_ = clamp(caret_ + n);
}

void TextBuffer::setSelStart(long p) {
    caret_ = anchor_ = clamp(p);
}

void TextBuffer::replaceSelection(const std::string& bytes) {
    const long lo = std::min(caret_, anchor_);
    const long hi = std::max(caret_, anchor_);
    // With nothing selected and nothing to insert there is no edit, and changeCount stays the
    // same.
    if (bytes.empty() && lo == hi) return;
    text_.replace(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo), bytes);
    // The selection collapses behind the inserted bytes.
    caret_ = anchor_ = lo + static_cast<long>(bytes.size());
    ++changeCount_;
}

}  // namespace wrenfold
