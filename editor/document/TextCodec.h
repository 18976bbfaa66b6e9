// Bytes of a document or a settings file shown as Qt text: UTF-8 when the bytes are valid
// UTF-8, otherwise Windows-1252, one byte a character.
#pragma once

#include <QString>
#include <string>

namespace wrenfold {

// Windows-1252 bytes as text; every byte has a character, so nothing is lost.
QString cp1252ToText(const std::string& bytes);
// UTF-8 when valid, else Windows-1252.
QString textFromBytes(const std::string& bytes);

// Settings and list file text back to bytes (always UTF-8); textFromBytes reads them.
std::string bytesFromText(const QString& text);
// Paths between Qt and the plain C++ helpers (UTF-8).
std::string stdPath(const QString& path);
QString qPath(const std::string& path);

}  // namespace wrenfold
