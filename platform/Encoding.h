// The two encodings a document can be shown in: UTF-8 when its bytes are valid UTF-8,
// otherwise Windows-1252, one byte a character. Plain C++, no Qt.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace wf {

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing
// above U+10FFFF). An empty range and NUL bytes are valid.
bool isValidUtf8(const char* data, std::size_t size);

// The well-formed UTF-8 sequence that starts at text[i]: its character and its length in
// bytes; length 0 when none starts there (a stray byte, a cut sequence, an overlong form, a
// surrogate, a value above U+10FFFF).
struct Utf8Char {
    char32_t ch = 0;
    std::size_t length = 0;
};
Utf8Char decodeUtf8At(std::string_view text, std::size_t i);

// True for a byte that continues a UTF-8 sequence (10xxxxxx): no character starts there.
constexpr bool isUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The Unicode character that a Windows-1252 byte stands for. The five bytes that the code
// page leaves undefined (81, 8D, 8F, 90, 9D) map to the control characters of the same
// value, so that every byte survives a round trip.
char16_t cp1252ToUnicode(unsigned char byte);
// The byte for a character, or nullopt when Windows-1252 has none.
std::optional<unsigned char> unicodeToCp1252(char32_t ch);

}  // namespace wf
