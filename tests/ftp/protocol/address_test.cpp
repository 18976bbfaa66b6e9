// Host names with ports, PORT and EPRT arguments, and the name codec.
#include <gtest/gtest.h>

#include "ftp/protocol/FtpAddress.h"
#include "ftp/protocol/FtpNames.h"

namespace sorxfer {
namespace {

// For each accepted text, parseHostPort must give the host without brackets and port 21 when none
// is written; an IPv6 address without brackets is taken whole, because its colons cannot be told
// apart from a port separator.
TEST(HostPort, ParsesNamesAddressesAndPorts) {
    struct Case {
        const char* text;
        const char* host;
        int port;
    };
    const Case good[] = {
        {"ftp.example.org", "ftp.example.org", 21},
        {"ftp.example.org:2121", "ftp.example.org", 2121},
        {"127.0.0.1:65535", "127.0.0.1", 65535},
        {"localhost", "localhost", 21},
        {"[::1]:2121", "::1", 2121},
        {"[fe80::1%eth0]", "fe80::1%eth0", 21},
        {"[fe80::1%enp0s3.100_x-1]:2121", "fe80::1%enp0s3.100_x-1", 2121},
        {"fe80::1%2", "fe80::1%2", 21},
        {"::1", "::1", 21},
        {"2001:db8::7", "2001:db8::7", 21},
        {"my_host-1", "my_host-1", 21},
    };
    for (const Case& c : good) {
        const auto hp = parseHostPort(c.text);
        // ASSERT ends the test here, so the empty optional is never dereferenced below.
        ASSERT_TRUE(hp.has_value()) << c.text;
        EXPECT_EQ(hp->host, c.host) << c.text;
        EXPECT_EQ(hp->port, c.port) << c.text;
    }
    // These fail on an empty host or port, port 0 or 65536 (outside 1 to 65535), trailing
    // characters, blanks, unclosed brackets, non-ASCII bytes, or CR LF that would start a second
    // command on the control connection.
    for (const char* bad :
         {"", ":21", "host:", "host:0", "host:65536", "host:21x", "bad host", "[::1", "[::1]x",
          "[::1]:", "[nothex]:21", "host\r\nUSER x", "h\xc3\xa9st",
          // an IPv6 zone holds letters, digits, "-", "_" and "." only
          "[fe80::1%eth0\r\nQUIT]:21", "[fe80::1%eth 0]", "[fe80::1%\x01]", "fe80::1%a/b",
          "[fe80::1%]", "[fe80::1%%]", "fe80::1%eth0\n"})
        EXPECT_FALSE(parseHostPort(bad).has_value()) << bad;
}

TEST(DataAddress, PortAndEprtCommands) {
    // The port is split into high and low bytes: 50000 = 195 * 256 + 80.
    EXPECT_EQ(portCommand("127.0.0.1", 50000), "PORT 127,0,0,1,195,80");
    EXPECT_EQ(portCommand("10.20.30.40", 21), "PORT 10,20,30,40,0,21");
    // PORT carries IPv4 only, so an IPv6 address, three octets or an octet above 255 each give an
    // empty string.
    EXPECT_EQ(portCommand("::1", 21), "");
    EXPECT_EQ(portCommand("1.2.3", 21), "");
    EXPECT_EQ(portCommand("1.2.3.256", 21), "");
    // EPRT names the family (2 for IPv6) between "|" delimiters.
    EXPECT_EQ(eprtCommand("::1", 2121), "EPRT |2|::1|2121|");
}

TEST(NameCodec, Utf8RoundTripsEveryByteString) {
    const NameCodec utf8(true);
    EXPECT_EQ(utf8.decode("caf\xc3\xa9"), QString::fromUtf8("caf\xc3\xa9"));
    const QByteArray samples[] = {
        "plain",
        "caf\xc3\xa9",
        "\xe9t\xe9",  // Latin-1 bytes on a UTF-8 server
        "\xc3",
        "\xed\xa0\x80",
        "\xc0\xaf",  // cut sequence, surrogate, overlong
        "\xf0\x9f\x98\x80 smile",
        "a\xffz",
        "mixed \xc3\xa9 \xe9",
    };
    // Decoding then encoding must give back the exact bytes, even for invalid UTF-8, so such names
    // can still be addressed on the server.
    for (const QByteArray& raw : samples)
        EXPECT_EQ(utf8.encode(utf8.decode(raw)), raw) << raw.toStdString();
    // Invalid bytes are shown as escapes, valid characters stay readable.
    EXPECT_EQ(utf8.decode("a\xe9").size(), 2);
    EXPECT_TRUE(utf8.decode("a\xe9").at(0) == QLatin1Char('a'));
}

// Without UTF8 in FEAT: UTF-8 names are UTF-8, others Windows-1252, and every listed name
// goes back as its own bytes; typed names follow the encoding the listing used.
TEST(NameCodec, WithoutUtf8FeatureFollowsTheListing) {
    struct Case {
        const char* name;
        QList<QByteArray> listing;
        QStringList shown;
        const char* typed;      // a name the user types (UTF-8 here)
        QByteArray typedBytes;  // what goes to the server for it
    };
    const Case cases[] = {
        {"utf8 listing",
         {"caf\xc3\xa9", "plain"},
         {QString::fromUtf8("caf\xc3\xa9"), "plain"},
         "n\xc3\xa9",
         "n\xc3\xa9"},
        {"cp1252 listing",
         {"caf\xe9", "\x80uro", "plain"},
         {QString::fromUtf8("caf\xc3\xa9"),
          QString::fromUtf8("\xe2\x82\xac"
                            "uro"),
          "plain"},
         "n\xc3\xa9 \xe2\x82\xac",
         "n\xe9 \x80"},
        {"cp1252 listing, typed name it cannot hold",
         {"caf\xe9"},
         {QString::fromUtf8("caf\xc3\xa9")},
         "\xe2\x86\x92",
         "\xe2\x86\x92"},
        {"ascii listing", {"a", "b"}, {"a", "b"}, "\xc3\xbc", "\xc3\xbc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh codec for each case, because decodeListing sets the encoding that later encode
        // calls use for typed names.
        NameCodec codec(false);
        const QStringList shown = codec.decodeListing(c.listing);
        EXPECT_EQ(shown, c.shown);
        // Each shown name must encode back to its listed bytes at the same index.
        for (qsizetype i = 0; i < shown.size(); ++i)
            EXPECT_EQ(codec.encode(shown[i]), c.listing[i]);
        // In the cp1252 case "é" goes out as E9 and "€" as 80. A character cp1252 lacks, or any
        // typed name after an all-ASCII listing, goes out as UTF-8.
        EXPECT_EQ(codec.encode(QString::fromUtf8(c.typed)), c.typedBytes);
    }
    // Every byte string survives as a listed name.
    NameCodec codec(false);
    QByteArray all;
    // Bytes 1 to 255 in one name, next to a lone E9 and a UTF-8 "é" in the same listing.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    const QList<QByteArray> listing{all, "\xe9", "x\xc3\xa9"};
    const QStringList shown = codec.decodeListing(listing);
    for (qsizetype i = 0; i < shown.size(); ++i) EXPECT_EQ(codec.encode(shown[i]), listing[i]);
}

TEST(Names, SafeLocalNamesAndArguments) {
    // Dots are refused only as the whole name "." or "..".
    for (const char* ok : {"a.txt", "..a", "a..", "...", "name with blanks", "caf\xc3\xa9"})
        EXPECT_TRUE(isSafeLocalName(QString::fromUtf8(ok))) << ok;
    // The empty name, the dot names and either kind of slash are refused.
    for (const char* bad : {"", ".", "..", "a/b", "../up", "a\\b", "\\", "/abs"})
        EXPECT_FALSE(isSafeLocalName(QString::fromUtf8(bad))) << bad;
    EXPECT_FALSE(isSafeLocalName(QString(QChar(0))));
    EXPECT_TRUE(isSafeArgument("a b"));
    // CR LF would end the argument's command and start a DELE.
    EXPECT_FALSE(isSafeArgument("a\r\nDELE b"));
    EXPECT_FALSE(isSafeArgument("a\nb"));
    // The explicit length keeps the embedded NUL, which a plain string literal would stop at.
    EXPECT_FALSE(isSafeArgument(QByteArray("a\0b", 3)));
}

}  // namespace
}  // namespace sorxfer
