// Name encoding per connection, and the checks on names.
#include "ftp/protocol/FtpNames.h"

#include <optional>

#include "platform/Encoding.h"

namespace sorxfer {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not one (overlong
// forms, surrogates and values past U+10FFFF are not valid).
int utf8SequenceLength(const QByteArray& s, qsizetype i) {
    const auto b = [&](qsizetype k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    int len = 0;
    char32_t min = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    char32_t v = c & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        const unsigned char cc = b(i + k);
        if ((cc & 0xC0) != 0x80) return 0;
        v = (v << 6) | (cc & 0x3F);
    }
    if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
    return len;
}

bool isEscape(char16_t c) {
    return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF;
}

bool validUtf8(const QByteArray& bytes) {
    return wf::isValidUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString fromCp1252(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(wf::cp1252ToUnicode(static_cast<unsigned char>(bytes[i])));
    return out;
}

// The Windows-1252 bytes of text (an escape stands for its byte), or nothing when a character
// has no place in that code page.
std::optional<QByteArray> toCp1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (isEscape(c.unicode())) {
            out += static_cast<char>(c.unicode() - kEscapeBase);
            continue;
        }
        const std::optional<unsigned char> b = wf::unicodeToCp1252(c.unicode());
        if (!b) return std::nullopt;
        out += static_cast<char>(*b);
    }
    return out;
}

}  // namespace

QString NameCodec::decode(const QByteArray& bytes) const {
    if (!utf8_) return validUtf8(bytes) ? QString::fromUtf8(bytes) : fromCp1252(bytes);
    QString out;
    out.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const int len = utf8SequenceLength(bytes, i);
        if (len == 0) {
            out += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[i])));
            ++i;
        } else {
            out += QString::fromUtf8(bytes.constData() + i, len);
            i += len;
        }
    }
    return out;
}

QStringList NameCodec::decodeListing(const QList<QByteArray>& names) {
    listed_.clear();
    legacyNames_ = false;
    QStringList out;
    out.reserve(names.size());
    for (const QByteArray& bytes : names) {
        if (!utf8_ && !validUtf8(bytes)) legacyNames_ = true;
        out << decode(bytes);
        listed_.insert(out.back(), bytes);
    }
    return out;
}

QByteArray NameCodec::encode(const QString& text) const {
    if (const auto it = listed_.constFind(text); it != listed_.constEnd()) return it.value();
    // A server whose names are Windows-1252 gets typed names in it, as far as it can hold them.
    if (!utf8_ && legacyNames_)
        if (std::optional<QByteArray> bytes = toCp1252(text)) return *bytes;
    QByteArray out;
    out.reserve(text.size());
    qsizetype runStart = 0;
    auto flush = [&](qsizetype end) {
        if (end <= runStart) return;
        const QStringView run = QStringView(text).mid(runStart, end - runStart);
        out += run.toUtf8();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A lone escape stands for its raw byte; a real surrogate pair never holds one alone.
        const bool paired = i > 0 && QChar::isHighSurrogate(text[i - 1].unicode());
        if (isEscape(c) && !paired) {
            flush(i);
            out += static_cast<char>(c - kEscapeBase);
            runStart = i + 1;
        }
    }
    flush(text.size());
    return out;
}

bool isSafeLocalName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() == 0) return false;
    return true;
}

bool isSafeArgument(const QByteArray& bytes) {
    for (char c : bytes)
        if (c == '\r' || c == '\n' || c == '\0') return false;
    return true;
}

}  // namespace sorxfer
