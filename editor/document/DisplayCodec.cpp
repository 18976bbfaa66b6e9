// Windows-1252 documents held as UTF-8 inside Scintilla (see DisplayCodec.h).
#include "editor/document/DisplayCodec.h"

#include <Qsci/qsciscintillabase.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/Encoding.h"

namespace wrenfold {

namespace {

// Three bytes hold the UTF-8 form of any character below U+10000; size counts the bytes in use.
struct Utf8Form {
    std::array<char, 3> bytes{};
    std::size_t size = 0;
};

// Standard UTF-8 encoding by range. For example, U+00E9 is below 0x800, so it gives 0xC0|(0xE9>>6)
// = C3, then 0x80|(0xE9&0x3F) = A9.
void appendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

// The UTF-8 form of every byte, worked out once.
const std::array<Utf8Form, 256>& utf8Forms() {
    // A function-local static is built once, on the first call, and C++ makes that first build
    // thread-safe.
    static const std::array<Utf8Form, 256> forms = [] {
        std::array<Utf8Form, 256> f{};
        for (int b = 0; b < 256; ++b) {
            std::string s;
            appendUtf8(s, wf::cp1252ToUnicode(static_cast<unsigned char>(b)));
            std::copy(s.begin(), s.end(), f[static_cast<std::size_t>(b)].bytes.begin());
            f[static_cast<std::size_t>(b)].size = s.size();
        }
        return f;
    }();
    return forms;
}

}  // namespace

// Each input byte appends its table form of one to three bytes; single-byte forms are added as one
// char.
void appendCp1252AsUtf8(std::string& out, std::string_view bytes) {
    const auto& forms = utf8Forms();
    for (const char c : bytes) {
        const Utf8Form& f = forms[static_cast<unsigned char>(c)];
        if (f.size == 1)
            out += f.bytes[0];
        else
            out.append(f.bytes.data(), f.size);
    }
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Room for about one two-byte character in eight: 800 input bytes reserve 900. More non-ASCII
    // text just lets the string grow.
    out.reserve(bytes.size() + bytes.size() / 8);
    appendCp1252AsUtf8(out, bytes);
    return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // ASCII bytes are copied directly; only bytes of 0x80 and above are decoded.
    for (std::size_t i = 0; i < utf8.size();) {
        const char c = utf8[i];
        if (static_cast<unsigned char>(c) < 0x80) {
            out += c;
            ++i;
            continue;
        }
        const wf::Utf8Char ch = wf::decodeUtf8At(utf8, i);
        // Length 0 from decodeUtf8At is taken as no valid sequence at i. The byte is copied
        // unchanged.
        if (ch.length == 0) {
            out += c;
        } else if (const std::optional<unsigned char> byte = wf::unicodeToCp1252(ch.ch)) {
            out += static_cast<char>(*byte);
        } else {
            out += '?';
        }
        // Steps at least one byte, so the loop always moves forward even on bytes it cannot
        // decode.
        i += std::max<std::size_t>(ch.length, 1);
    }
    return out;
}

// Text is copied in runs, only when a reference must be written. For "a中b", 中 sits at i=1 with
// length 3: out becomes "a&#20013;", copied becomes 4, and the tail "b" is appended at the end.
std::string referenceUnheld(std::string_view utf8, int* references) {
    std::string out;
    std::size_t copied = 0;  // utf8[copied, i) still to be copied into out
    for (std::size_t i = 0; i < utf8.size();) {
        const wf::Utf8Char ch = wf::decodeUtf8At(utf8, i);
        const std::size_t length = std::max<std::size_t>(ch.length, 1);
        // Undecodable bytes (length 0) are kept as they are, not referenced.
        if (ch.length > 0 && !wf::unicodeToCp1252(ch.ch)) {
            out.append(utf8.substr(copied, i - copied));
            out += "&#" + std::to_string(static_cast<std::uint32_t>(ch.ch)) + ";";
            copied = i + length;
            // Adds to the caller's count without resetting it.
            if (references) ++*references;
        }
        i += length;
    }
    // Copied stays 0 only when no reference was written, so the input is returned whole.
    if (copied == 0) return std::string(utf8);
    out.append(utf8.substr(copied));
    return out;
}

// --- offsets and positions -------------------------------------------------------------------

namespace {
// The index counts characters as UTF-32 units, so one held character, one document byte, is one
// index step.
constexpr long kUtf32 = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32;
}  // namespace

long DisplayPositions::send(unsigned int message, unsigned long w, long l) const {
    return editor_.SendScintilla(message, w, l);
}

void DisplayPositions::setActive(bool active) {
    forget();
    // Returning early when nothing changes keeps allocate and release paired, one of each per
    // activation.
    if (active == active_) return;
    active_ = active;
    // A freshly allocated index, or none at all, has no pending repairs.
    stale_ = unsettled_ = false;
    send(active ? QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX
                : QsciScintillaBase::SCI_RELEASELINECHARACTERINDEX,
         static_cast<unsigned long>(kUtf32));
}

// Anything before the start is sent as -1, which lies outside the text.
char DisplayPositions::charAt(long position) const {
    // Scintilla answers 0 outside the text.
    return static_cast<char>(send(QsciScintillaBase::SCI_GETCHARAT,
                                  static_cast<unsigned long>(std::max(position, -1L))));
}

void DisplayPositions::noteKnown(long position, long offset) const {
    known_ = true;
    knownPoint_ = {position, offset};
}

// Runs before the edit, so charAt reads the text as it stands. For "a\r\nb", deleting 1 byte at 2
// finds charAt(1)='\r' and charAt(2)='\n', a pair broken at the start of the deletion, and marks
// the index stale.
void DisplayPositions::beforeEdit(long position, long deleted, long inserted, const char* text) {
    // The text in front of the edit stays as it is, and so does a point in it.
    if (knownPoint_.position > position) forget();
    // The known point is dropped even when inactive; the index checks only matter while Scintilla
    // keeps it.
    if (!active_) return;
    settle();
    if (stale_) return;
    const char before = charAt(position - 1);
    const char after = charAt(position + deleted);
    const auto pair = [](char cr, char lf) { return cr == '\r' && lf == '\n'; };
    // A pair broken at either end of the deleted text, or by an insertion between its halves.
    if (deleted > 0 &&
        (pair(before, charAt(position)) || pair(charAt(position + deleted - 1), after)))
        stale_ = true;
    else if (deleted == 0 && inserted > 0 && pair(before, after))
        stale_ = true;
    // A pair made where the two sides of the edit meet.
    else if (inserted == 0)
        stale_ = pair(before, after);
    else if (text)
        stale_ = pair(before, text[0]) || pair(text[inserted - 1], after);
    else if (before == '\r' || after == '\n') {
        // With the text unknown and a CR before or an LF after, the pairs can only be checked once
        // the text is in place, which settle does.
        unsettled_ = true;
        unsettledFrom_ = position;
        unsettledTo_ = position + inserted;
    }
}

// After the insertion, [unsettledFrom_, unsettledTo_) holds the new text. A CR LF across either
// end of it makes the index stale.
void DisplayPositions::settle() const {
    if (!unsettled_) return;
    unsettled_ = false;
    stale_ = stale_ || (charAt(unsettledFrom_ - 1) == '\r' && charAt(unsettledFrom_) == '\n') ||
             (charAt(unsettledTo_ - 1) == '\r' && charAt(unsettledTo_) == '\n');
}

void DisplayPositions::ensureIndex() const {
    settle();
    if (!stale_) return;
    stale_ = false;
    // Releasing and allocating again makes Scintilla build the index afresh while this object
    // still holds one allocation.
    send(QsciScintillaBase::SCI_RELEASELINECHARACTERINDEX, static_cast<unsigned long>(kUtf32));
    send(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX, static_cast<unsigned long>(kUtf32));
}

// Byte position and character index of the line's start and of the next line's start.
DisplayPositions::Line DisplayPositions::lineAt(long line) const {
    const auto w = static_cast<unsigned long>(line);
    return {send(QsciScintillaBase::SCI_POSITIONFROMLINE, w),
            send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, w, kUtf32),
            send(QsciScintillaBase::SCI_POSITIONFROMLINE, w + 1),
            send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, w + 1, kUtf32)};
}

// The candidates are the line start, the next line's start and the known point when it lies in the
// line. The comparison is strict, so on a tie the earlier candidate wins.
DisplayPositions::Point DisplayPositions::nearest(const Line& l, long target,
                                                  long Point::*along) const {
    Point best{l.start, l.startIndex};
    const auto closer = [&](const Point& p) {
        return std::labs(target - p.*along) < std::labs(target - best.*along);
    };
    if (const Point end{l.next, l.nextIndex}; closer(end)) best = end;
    if (known_ && knownPoint_.position >= l.start && knownPoint_.position <= l.next &&
        closer(knownPoint_))
        best = knownPoint_;
    return best;
}

long DisplayPositions::length() const {
    if (!active_) return send(QsciScintillaBase::SCI_GETLENGTH);
    ensureIndex();
    const long lines = send(QsciScintillaBase::SCI_GETLINECOUNT);
    // The character index of the line after the last is the document's whole character count, that
    // is, its byte length.
    return send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(lines),
                kUtf32);
}

long DisplayPositions::toPosition(long offset) const {
    if (!active_) return offset;
    ensureIndex();
    // Offsets outside the document are clamped to its ends.
    offset = std::clamp(offset, 0L, length());
    const Line l = lineAt(send(QsciScintillaBase::SCI_LINEFROMINDEXPOSITION,
                               static_cast<unsigned long>(offset), kUtf32));
    // Equal byte and character counts mean the line is all ASCII. For example, a line starting at
    // position 100 and index 90 maps offset 95 to 100 + 5 = 105.
    if (l.next - l.start == l.nextIndex - l.startIndex) return l.start + (offset - l.startIndex);
    const Point base = nearest(l, offset, &Point::offset);
    // Moves from the nearest point by the difference in characters, which may be negative.
    const long position = send(QsciScintillaBase::SCI_POSITIONRELATIVE,
                               static_cast<unsigned long>(base.position), offset - base.offset);
    // Remembered so a nearby mapping that follows starts its walk close by.
    noteKnown(position, offset);
    return position;
}

long DisplayPositions::toOffset(long position) const {
    if (!active_) return position;
    ensureIndex();
    // Clamped to Scintilla's length in UTF-8 bytes, not to length().
    position = std::clamp(position, 0L, send(QsciScintillaBase::SCI_GETLENGTH));
    const Line l =
        lineAt(send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position)));
    // All-ASCII line: the offset is the line's index plus the distance from its start.
    if (l.next - l.start == l.nextIndex - l.startIndex) return l.startIndex + (position - l.start);
    const Point base = nearest(l, position, &Point::position);
    const auto count = [this](long from, long to) {
        return send(QsciScintillaBase::SCI_COUNTCHARACTERS, static_cast<unsigned long>(from), to);
    };
    // Characters are counted forward or back from the nearest point. With base {120, 110} and
    // position 115, the offset is 110 minus the characters in [115, 120).
    const long offset = position >= base.position ? base.offset + count(base.position, position)
                                                  : base.offset - count(position, base.position);
    noteKnown(position, offset);
    return offset;
}

}  // namespace wrenfold
