// Bytes to Qt text by the document encodings.
#include "editor/document/TextCodec.h"

#include "platform/Encoding.h"

namespace wrenfold {

QString cp1252ToText(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes)
        text.append(QChar(wf::cp1252ToUnicode(static_cast<unsigned char>(c))));
    return text;
}

QString textFromBytes(const std::string& bytes) {
    // Bytes that are valid UTF-8 are always read as UTF-8, even when they were written as
    // Windows-1252. Only invalid sequences fall back.
    if (wf::isValidUtf8(bytes.data(), bytes.size())) return QString::fromStdString(bytes);
    return cp1252ToText(bytes);
}

std::string bytesFromText(const QString& text) {
    return text.toUtf8().toStdString();
}

std::string stdPath(const QString& path) {
    return path.toUtf8().toStdString();
}

QString qPath(const std::string& path) {
    return QString::fromUtf8(path);
}

}  // namespace wrenfold
