// Name encoding per connection, and the checks on names.
#include "ftp/protocol/FtpNames.h"

#include <optional>
#include <string_view>

#include "platform/Encoding.h"

namespace sorxfer {

namespace {

// isEscape accepts only U+DC80 to U+DCFF, so only the bytes 0x80 to 0xFF go back as raw bytes.
constexpr char16_t kEscapeBase = 0xDC00;

bool isEscape(char16_t c) {
    return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF;
}

bool validUtf8(const QByteArray& bytes) {
    return wf::isValidUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString fromCp1252(const QByteArray& bytes) {
    // One character per byte, so the text is as long as the name's bytes.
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
            // Subtracting the base gives the byte back: U+DCE9 becomes 0xE9.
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
    // Without the utf8 flag the whole name is judged at once: all UTF-8, or else Windows-1252 byte
    // by byte, never a mix.
    if (!utf8_) return validUtf8(bytes) ? QString::fromUtf8(bytes) : fromCp1252(bytes);
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    QString out;
    out.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto len =
            static_cast<qsizetype>(wf::decodeUtf8At(text, static_cast<std::size_t>(i)).length);
        // A length of 0 means no valid UTF-8 sequence starts at i. That one byte becomes an escape
        // (0xE9 gives U+DCE9), and decoding goes on at the next byte.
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
    // Each listing replaces the map and the flag from the one before.
    listed_.clear();
    legacyNames_ = false;
    QStringList out;
    out.reserve(names.size());
    for (const QByteArray& bytes : names) {
        if (!utf8_ && !validUtf8(bytes)) legacyNames_ = true;
        out << decode(bytes);
        // When two names decode to the same text, the later bytes replace the earlier ones in the
        // map.
        listed_.insert(out.back(), bytes);
    }
    return out;
}

QByteArray NameCodec::encode(const QString& text) const {
    // Names from the last listing win over every other rule and go back exactly as they were
    // listed.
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
    // Text between escapes is encoded as UTF-8 in runs: "a", U+DCE9, "b" gives 'a', 0xE9, 'b'.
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
    // An empty argument passes.
    for (char c : bytes)
        if (c == '\r' || c == '\n' || c == '\0') return false;
    return true;
}

}  // namespace sorxfer
