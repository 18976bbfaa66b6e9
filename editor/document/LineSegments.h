// Short style runs for lines of many megabytes. Scintilla measures a line run by run and keeps
// the widths of short runs in its position cache; one unstyled run of megabytes is measured
// anew, character by character, on every change of its line. Cut into short runs of two
// styles that look alike, such a line is re-measured only where it changed.
#pragma once

#include <string>
#include <string_view>

namespace wrenfold {

// About this many bytes per run: short enough for Scintilla's cache of run widths.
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
