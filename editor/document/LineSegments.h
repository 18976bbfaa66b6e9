// Short style runs for lines of many megabytes. After an edit, Scintilla lays out a long line
// again only between the style changes around the edit (see third_party/qscintilla); one
// unstyled run of megabytes would be laid out whole. Cut into short runs of two styles that
// look alike, such a line is re-measured only where it changed.
#pragma once

#include <string>
#include <string_view>

namespace wrenfold {

// About this many bytes per run: the width of an edit's re-measured stretch.
inline constexpr std::size_t kSegmentBytes = 20;

// One style byte per byte of text: runs of about kSegmentBytes bytes alternating between
// styles 0 and 1, the first run in style `first`. A run never ends inside a UTF-8 sequence.
std::string segmentStyles(std::string_view text, char first);

// The part of a document edited since it was last cut into runs, kept in step with the
// edits that follow (positions are byte offsets).
class EditedSpan {
  public:
    void inserted(long pos, long length);
    void deleted(long pos, long length);
    bool empty() const { return from_ >= to_; }
    long from() const { return from_; }
    long to() const { return to_; }
    void clear() { from_ = to_ = 0; }

  private:
    long from_ = 0;
    long to_ = 0;
};

}  // namespace wrenfold
