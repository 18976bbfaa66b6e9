// A Windows-1252 document is held inside Scintilla as UTF-8, so that it is drawn with the
// characters its bytes stand for (“ ” – … € Š Ž), while its bytes stay the model: each byte
// is one character of the held text. Here are the conversions between the two forms and the
// mapping of byte offsets to Scintilla positions and back. A UTF-8 document is held as it is
// and needs none of this.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class QsciScintillaBase;

namespace wrenfold {

// Windows-1252 bytes as UTF-8: each byte becomes one character. The five bytes the code page
// leaves undefined become the control characters of the same value, so nothing is lost.
std::string cp1252ToUtf8(std::string_view bytes);
void appendCp1252AsUtf8(std::string& out, std::string_view bytes);

// The held text back to bytes, one byte a character. A byte that is not part of a valid
// UTF-8 sequence stays itself; a character that Windows-1252 lacks (which the editor keeps
// out) becomes '?', so the count of bytes still equals the count of characters.
std::string utf8ToCp1252(std::string_view utf8);

// The UTF-8 text with each character Windows-1252 lacks written as a numeric character
// reference (&#20013;); references, when given, counts them. Text that needs none comes back
// as it is.
std::string referenceUnheld(std::string_view utf8, int* references = nullptr);

// Byte offsets of a Windows-1252 document and positions in Scintilla's UTF-8 text. It uses
// Scintilla's index of characters per line, so finding the line is quick; within a line of
// only ASCII the two agree, and within any other line the walk starts from the nearest known
// point (the line's ends or the point found last). Inactive, offsets are positions.
//
// Scintilla does not keep that index right when an edit splits a CR LF pair or makes one
// (text put between CR and LF, an LF inserted behind a CR, the LF of a pair deleted): the
// counts of the lines around it go wrong. Every edit is announced first with beforeEdit,
// and after such an edit the index is built afresh before its next use; ordinary typing
// never causes that.
class DisplayPositions {
  public:
    explicit DisplayPositions(const QsciScintillaBase& editor) : editor_(editor) {}
    DisplayPositions(const DisplayPositions&) = delete;
    DisplayPositions& operator=(const DisplayPositions&) = delete;

    // Active for a decoded Windows-1252 document: Scintilla then keeps its character index.
    void setActive(bool active);
    bool active() const { return active_; }

    long toPosition(long offset) const;
    long toOffset(long position) const;
    // The document's length in bytes.
    long length() const;
    void forget() const { known_ = false; }
    // A position and offset known to match, where the next mappings are likely to be asked
    // (behind text just inserted); it stays known until an edit in front of it.
    void noteKnown(long position, long offset) const;
    // Before an edit at position that deletes deleted bytes of the held text and inserts
    // inserted bytes, which are text when known (Scintilla does not always tell them).
    void beforeEdit(long position, long deleted, long inserted, const char* text);

  private:
    struct Line {
        long start, startIndex, next, nextIndex;
    };
    struct Point {
        long position, offset;
    };
    // Of the line's ends and the point found last (when in the line), the one nearest to
    // target, measured along positions or offsets.
    Point nearest(const Line& l, long target, long Point::*along) const;
    Line lineAt(long line) const;
    long send(unsigned int message, unsigned long w = 0, long l = 0) const;
    char charAt(long position) const;
    // Decides an insertion whose text was not known, now that it has been made.
    void settle() const;
    void ensureIndex() const;

    const QsciScintillaBase& editor_;
    bool active_ = false;
    mutable bool stale_ = false;      // the index must be built afresh
    mutable bool unsettled_ = false;  // an insertion next to a CR or LF, text unknown
    mutable long unsettledFrom_ = 0;
    mutable long unsettledTo_ = 0;
    mutable bool known_ = false;
    mutable Point knownPoint_{0, 0};
};

}  // namespace wrenfold
