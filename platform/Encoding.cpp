// UTF-8 validation and the Windows-1252 code page.
#include "platform/Encoding.h"

#include <cstdint>
#include <cstring>

namespace wf {

namespace {

// 0x80-0x9F of Windows-1252; the rest of the page equals Latin-1.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

bool isValidUtf8(const char* data, std::size_t size) {
    const std::string_view text(data, size);
    std::size_t i = 0;
    while (i < size) {
        // Most documents are mostly ASCII: check eight bytes at a time.
        if (size - i >= 8) {
            std::uint64_t word;
            std::memcpy(&word, data + i, sizeof word);
            // The top bit of all eight bytes is tested at once; when none is set, all eight are
            // ASCII and are skipped.
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        // Otherwise, and for a tail under eight bytes, one sequence is decoded; length 0 ends the
        // check as invalid.
        const std::size_t length = decodeUtf8At(text, i).length;
        if (length == 0) return false;
        i += length;
    }
    return true;
}

Utf8Char decodeUtf8At(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return {c, 1};
    std::size_t length = 0;
    char32_t least = 0;
    // C0 and C1 are refused outright, since every two-byte sequence they start is overlong, below
    // 0x80.
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2, least = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3, least = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4, least = 0x10000;
    } else {
        return {};
    }
    // A sequence cut off by the end of text fails here, before any byte past the end is read.
    if (text.size() - i < length) return {};
    // The lead byte keeps its low 7 - length bits: for E2 with length 3, 0x7F >> 3 is 0x0F,
    // leaving 2.
    char32_t ch = c & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if (!isUtf8Continuation(text[i + k])) return {};
        ch = (ch << 6) | (byte(i + k) & 0x3F);
    }
    // least rejects overlong forms such as E0 80 80, which decodes to 0; F4 90 80 80 gives
    // 0x110000, past the limit.
    if (ch < least || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return {};
    return {ch, length};
}

char16_t cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kHigh[byte - 0x80];
    return byte;
}

std::optional<unsigned char> unicodeToCp1252(char32_t ch) {
    // Bytes that stand for themselves return at once; any other character is searched for among
    // the 32 table entries.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<unsigned char>(ch);
    for (unsigned i = 0; i < 32; ++i)
        if (kHigh[i] == ch) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

}  // namespace wf
