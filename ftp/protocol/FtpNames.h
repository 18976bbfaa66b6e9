// How names travel between the server's bytes and the program's text, and which names are
// safe to use.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace sorxfer {

// Decodes the bytes of names and replies for one connection and encodes names back.
//
// With utf8 on (the server listed UTF8 in FEAT) valid UTF-8 is decoded as such; every byte that
// is not part of valid UTF-8 becomes the lone surrogate U+DC00 + byte, which encode() turns back
// into that byte.
//
// Without it, a name that is valid UTF-8 is UTF-8 (as most servers send today) and any other
// name is Windows-1252, one character a byte. Names typed by the user follow the listing: when
// the last listing held names that are not UTF-8, typed names go as Windows-1252 where it can
// hold them, else as UTF-8; so one server does not get two spellings of one name.
//
// Either way a name taken from the last listing goes back to the server byte for byte.
class NameCodec {
  public:
    explicit NameCodec(bool utf8 = false) : utf8_(utf8) {}
    bool utf8() const { return utf8_; }

    QString decode(const QByteArray& bytes) const;
    QByteArray encode(const QString& text) const;
    // Decodes the names of a listing and remembers them with their bytes; the listing also
    // decides how typed names are encoded from now on.
    QStringList decodeListing(const QList<QByteArray>& names);

  private:
    bool utf8_;
    bool legacyNames_ = false;           // the last listing held names that are not UTF-8
    QHash<QString, QByteArray> listed_;  // names of the last listing, as the server sent them
};

// A remote name that may be written into a local folder under its own name: not empty, not
// "." or "..", and holding no "/" or "\" (nor a NUL).
bool isSafeLocalName(const QString& name);

// Whether text may stand as the argument of a command: a CR, LF or NUL in it would end the
// command early and let the rest pass as another command.
bool isSafeArgument(const QByteArray& bytes);

}  // namespace sorxfer
