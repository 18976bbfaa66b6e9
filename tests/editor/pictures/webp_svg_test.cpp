// WebP sizes from the three forms' headers, SVG sizes from the root element, and the reader
// each extension takes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TestFiles.h"
#include "editor/pictures/ImgSize.h"
#include "editor/pictures/PictureKind.h"
#include "platform/Error.h"

namespace wrenfold {

// Google Test looks for PrintTo beside the type it prints, so this sits in wrenfold rather than in
// the unnamed namespace. A failing comparison then shows a size as "37 x 21" instead of its raw
// bytes.
void PrintTo(const PictureSize& s, std::ostream* os) {
    *os << s.width << " x " << s.height;
}

namespace {

using imgsize_test::fixture;
using imgsize_test::TempFolder;

using Size = std::optional<PictureSize>;
// The expected result when a reader finds no size: the optional is empty, which is not the same as
// a size of 0 x 0.
const Size kNone = std::nullopt;
// Builds an engaged optional, so each case's expectation fits on one line.
Size sized(std::uint32_t w, std::uint32_t h) {
    return PictureSize{w, h};
}

// One fixture file and what the reader under test should return for it.
struct FileCase {
    const char* file;
    Size expected;
};

// The lossy, lossless and extended forms each give their size. A frame cut short, a wrong start
// code, plain text and a PNG give no size rather than an error.
TEST(WebpSize, ReadsEachFormOrGivesNoSize) {
    const FileCase cases[] = {
        {"webp_lossy_37x21.webp", sized(37, 21)},
        {"webp_lossless_300x19.webp", sized(300, 19)},
        {"webp_extended_13x7.webp", sized(13, 7)},
        {"webp_cut_in_frame.webp", kNone},
        {"webp_bad_start_code.webp", kNone},
        {"x.webp", kNone},
        {"png_100x50.png", kNone},
    };
    // The file name is streamed into the failure message, so a failing case names itself.
    for (const FileCase& c : cases)
        EXPECT_EQ(WebpPictureSize(fixture(c.file)), c.expected) << c.file;
}

// Made-up headers: the extended form's 24-bit canvas, a lossless version that does not
// exist, a chunk that says it is shorter than its header.
TEST(WebpSize, HeaderFieldsAtTheirLimits) {
    // Built with an explicit length of 12 so the zero bytes of the little-endian length field stay
    // in the string. Each case's chunk is appended to this "RIFF....WEBP" start.
    const std::string riff("RIFF\x40\0\0\0WEBP", 12);
    // Canvas: VP8X stores width-1 and height-1 as 24-bit little-endian, so 1f 4e 00 is 19999,
    // giving 20000, and 02 00 00 gives 3. Largest: ff ff ff plus one is 2^24. Version: after the
    // 0x2f signature the bytes 00 00 00 20 read as 0x20000000, whose top three bits give version
    // 1. Short chunk: a length of 4 cannot hold the signature and four header bytes. Zero width:
    // after the 9d 01 2a start code the width field is 0, so there is no size even though the
    // height is 5.
    const struct {
        const char* name;
        std::string chunk;
        Size expected;
    } cases[] = {
        {"canvas", std::string("VP8X\x0a\0\0\0\x10\0\0\0\x1f\x4e\0\x02\0\0", 18), sized(20000, 3)},
        {"largest", std::string("VP8X\x0a\0\0\0\0\0\0\0\xff\xff\xff\xff\xff\xff", 18),
         sized(1u << 24, 1u << 24)},
        {"version", std::string("VP8L\x05\0\0\0\x2f\0\0\0\x20", 13), kNone},
        {"short chunk", std::string("VP8L\x04\0\0\0\x2f\0\0\0\0", 13), kNone},
        {"zero width", std::string("VP8 \x0a\0\0\0\0\0\0\x9d\x01\x2a\0\0\x05\0", 18), kNone},
    };
    TempFolder folder;
    // Every case writes the same file name, so each write replaces the previous case's file.
    for (const auto& c : cases)
        EXPECT_EQ(WebpPictureSize(folder.write("t.webp", riff + c.chunk)), c.expected) << c.name;
}

// x.png holds text, so the SVG reader finds no root element in it and gives no size.
TEST(SvgSize, FixturesGiveTheRootElementsSize) {
    const FileCase cases[] = {
        {"svg_px_120x80.svg", sized(120, 80)},
        {"svg_viewbox_300x150.svg", sized(300, 150)},
        {"svg_no_size.svg", kNone},
        {"x.png", kNone},
    };
    // As above, the failing fixture is named in the message.
    for (const FileCase& c : cases)
        EXPECT_EQ(SvgPictureSize(fixture(c.file)), c.expected) << c.file;
}

// Fractions round up here: 10.6 becomes 11, 0.2 becomes 1, and 12.5 and 7.5 become 13 and 8.
TEST(SvgSize, PixelsFirstThenTheViewBox) {
    // With width 200 and viewBox 100 x 50 the height follows as 200 * 50 / 100 = 100. With height
    // 25 the width is 25 * 100 / 50 = 50, and the viewBox origin plays no part. In the DOCTYPE
    // case the "] >" inside the comment does not end the DOCTYPE, and "&w;" is not taken as a
    // pixel length. So height 4 with viewBox 2 x 1 gives width 8. Unquoted attributes, an unclosed
    // tag, a root other than svg, text before the root and a comment never closed all give no
    // size.
    const struct {
        const char* text;
        Size expected;
    } cases[] = {
        {"<svg width='64' height='32'/>", sized(64, 32)},
        {"<svg height=\"32px\" width=\" 64px \">", sized(64, 32)},
        {"<svg width='10.6' height='0.2'/>", sized(11, 1)},
        {"<svg width='+1e2' height='5'/>", sized(100, 5)},
        // Not pixels: the viewBox decides, scaled to the one length that is in pixels.
        {"<svg width='10cm' height='5cm' viewBox='0 0 40 20'/>", sized(40, 20)},
        {"<svg width='200' viewBox='0 0 100 50'/>", sized(200, 100)},
        {"<svg height='25' viewBox='-5 -5 100 50'/>", sized(50, 25)},
        {"<svg viewBox=' 0, 0,12.5 ,7.5 '/>", sized(13, 8)},
        {"<svg:svg xmlns:svg='http://www.w3.org/2000/svg' width='9' height='4'/>", sized(9, 4)},
        {"\xEF\xBB\xBF<?xml version='1.0'?><svg width='9' height='4'/>", sized(9, 4)},
        {"<!DOCTYPE svg [ <!ENTITY w \"7\"> <!-- ] > --> ]><svg width='&w;' height='4' "
         "viewBox='0 0 2 1'/>",
         sized(8, 4)},
        // No size to be had.
        {"<svg width='10em' height='5em'/>", kNone},
        {"<svg width='0' height='0'/>", kNone},
        {"<svg width='-3' height='4' viewBox='0 0 0 10'/>", kNone},
        {"<svg viewBox='0 0 10'/>", kNone},
        {"<svg viewBox='0 0 10 10 10'/>", kNone},
        {"<svg width='1e10' height='4'/>", kNone},
        {"<svg width='nan' height='inf'/>", kNone},
        {"<svg width='++1' height='4'/>", kNone},
        {"<svg width='64' height='32'", kNone},
        {"<svg width=64 height=32>", kNone},
        {"<html width='64' height='32'>", kNone},
        {"text first<svg width='64' height='32'>", kNone},
        {"<!-- never closed <svg width='64' height='32'>", kNone},
        {"", kNone},
    };
    // Every text is written to the same t.svg, one case after another.
    TempFolder folder;
    for (const auto& c : cases)
        EXPECT_EQ(SvgPictureSize(folder.write("t.svg", c.text)), c.expected) << c.text;
}

// A missing file is an error for both readers, not an empty result; the message carries the full
// name.
TEST(NewReaders, AMissingFileCannotBeOpened) {
    const std::string missing = fixture("missing.webp");
    // Both readers take a file name and return the same optional type, so they can share this
    // loop.
    for (auto reader : {WebpPictureSize, SvgPictureSize}) {
        try {
            reader(missing);
            ADD_FAILURE() << "no error";
        } catch (const wf::Error& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file " + missing);
        }
    }
}

// Every JPEG extension takes the JPEG reader; each kind its own reader; others no size.
TEST(PictureKind, EachExtensionTakesItsReader) {
    // The reader is chosen only from the extension, and the match is case-sensitive: ".JPG" gives
    // no size. The PNG and GIF readers report text files as 0 x 0 here, not as no size. ".tif" and
    // an empty extension have no reader.
    const struct {
        const char* extension;
        const char* file;
        Size expected;
    } cases[] = {
        {".jpg", "jpeg_37x21.jpg", sized(37, 21)},
        {".jpeg", "jpeg_37x21.jpg", sized(37, 21)},
        {".jpe", "jpeg_37x21.jpg", sized(37, 21)},
        {".jfif", "jpeg_37x21.jpg", sized(37, 21)},
        {".bmp", "bmp_info_13x7.bmp", sized(13, 7)},
        {".gif", "gif_no_table_100x50.gif", sized(100, 50)},
        {".png", "png_100x50.png", sized(100, 50)},
        {".png", "x.png", sized(0, 0)},
        {".gif", "x.gif", sized(0, 0)},
        {".webp", "webp_lossy_37x21.webp", sized(37, 21)},
        {".svg", "svg_px_120x80.svg", sized(120, 80)},
        {".tif", "png_100x50.png", kNone},
        {"", "png_100x50.png", kNone},
        {".JPG", "jpeg_37x21.jpg", kNone},
    };
    // The file's contents do not choose the reader: the PNG fixture under ".tif" still gives no
    // size.
    for (const auto& c : cases)
        EXPECT_EQ(measurePicture(fixture(c.file), pictureKind(c.extension)), c.expected)
            << c.extension;
}

}  // namespace
}  // namespace wrenfold
