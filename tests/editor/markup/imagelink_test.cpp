// The Standard sheet's builders over TextBuffer: colour values, image tags measured from small
// picture files, links with and without a selection, anchors and e-mail links.
#include "editor/markup/ImageLink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "editor/document/TextBuffer.h"
#include "platform/Error.h"
#include "tests/support/TempDir.h"

using namespace wrenfold;

namespace {

// Fixture pictures live under the pictures subfolder of the WF_TEST_FIXTURES folder.
std::string fixture(const std::string& name) {
    return std::string(WF_TEST_FIXTURES) + "/pictures/" + name;
}

// Only the bare colour value goes in at the caret, with no tag around it. Named colours come out
// as lowercase words and "$" values as "#" values, as the cases list them.
TEST(ColorValue, IsTheBareHtmlColour) {
    const struct {
        const char* colorText;
        const char* inserted;
    } cases[] = {{"clWhite", "white"},
                 {"clBlack", "black"},
                 {"$000080FF", "#FF8000"},
                 {"$00563412", "#123456"}};
    for (const auto& c : cases) {
        TextBuffer doc("ab", 1, 0);
        insertColorValue(doc, c.colorText);
        EXPECT_EQ(doc.text(), std::string("a") + c.inserted + "b") << c.colorText;
        EXPECT_EQ(doc.selStart(), 1 + static_cast<long>(std::string(c.inserted).size()));
    }
}

// The same relative-path rules apply as for frame URLs. When the picked file is on another drive
// than the document, no relative path exists, so it stays absolute with forward slashes.
TEST(ImagePath, IsRelativeToTheDocumentOrThePanelFolder) {
    const struct {
        const char* activePath;
        const char* panelFolder;
        const char* picked;
        const char* path;
    } cases[] = {
        {"C:\\web\\index.html", "D:\\other", "C:\\web\\img\\a.gif", "img/a.gif"},
        {"", "C:\\web", "C:\\web\\img\\a.gif", "img/a.gif"},
        {"", "C:\\web\\", "C:\\web\\img\\a.gif", "img/a.gif"},
        {"/srv/web/sub/page.html", "/tmp", "/srv/web/img/a b.png", "../img/a b.png"},
        {"", "/srv/web", "/srv/web/img/a.gif", "img/a.gif"},
        {"", "/", "/a.gif", "a.gif"},
        {"C:\\web\\index.html", "", "D:\\img\\a.gif", "D:/img/a.gif"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(imagePathFor(c.activePath, c.panelFolder, c.picked), c.path) << c.picked;
}

// Pictures of every kind, copied under the names a user would pick.
class ImageTest : public testing::Test {
  protected:
    // The copy's name, not the fixture's, decides which reader applies. With default options,
    // copy_file fails if the target already exists, so each name may be used only once per test.
    // gtest builds a fresh ImageTest, and so a fresh dir_, for every TEST_F.
    std::string copy(const char* fixtureName, const char* as) const {
        const std::string to = dir_ / as;
        std::filesystem::copy_file(fixture(fixtureName), to);
        return to;
    }
    wf::test::TempDir dir_;
};

// The size is read from the picked file's content, with the file type chosen by extension
// regardless of letter case ("a.JPEG"). A text file named as a PNG or GIF gives 0 x 0. An SVG
// without a size, an unreadable WebP, an unknown extension or no file at all gives no width or
// height.
TEST_F(ImageTest, TagCarriesThePickedPicturesSize) {
    const struct {
        const char* fixture;  // nullptr: nothing picked
        const char* pickedAs;
        const char* sizeText;  // between the path and "border=0"
    } cases[] = {
        {"png_100x50.png", "a.png", "width=100 height=50 "},
        {"gif_no_table_100x50.gif", "a.gif", "width=100 height=50 "},
        {"jpeg_37x21.jpg", "a.jpg", "width=37 height=21 "},
        {"jpeg_37x21.jpg", "a.JPEG", "width=37 height=21 "},
        {"jpeg_37x21.jpg", "a.jpe", "width=37 height=21 "},
        {"jpeg_37x21.jpg", "a.jfif", "width=37 height=21 "},
        {"bmp_info_13x7.bmp", "a.bmp", "width=13 height=7 "},
        {"webp_lossy_37x21.webp", "a.webp", "width=37 height=21 "},
        {"webp_lossless_300x19.webp", "b.webp", "width=300 height=19 "},
        {"webp_extended_13x7.webp", "c.webp", "width=13 height=7 "},
        {"svg_px_120x80.svg", "a.svg", "width=120 height=80 "},
        {"svg_viewbox_300x150.svg", "b.svg", "width=300 height=150 "},
        // A text file named as a PNG or GIF is 0 x 0.
        {"x.png", "text.png", "width=0 height=0 "},
        {"x.gif", "text.gif", "width=0 height=0 "},
        // No size to be known: no width and height at all.
        {"svg_no_size.svg", "c.svg", ""},
        {"x.webp", "text.webp", ""},
        {"png_100x50.png", "a.tif", ""},
        {"png_100x50.png", "noextension", ""},
        {nullptr, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pickedAs);
        TextBuffer doc("say Home now", 4, 4);
        ImageValues v;
        v.path = "img/pic ture.x";
        // An empty pickedFile stands for nothing picked, the case that must add no size.
        v.pickedFile = c.fixture ? copy(c.fixture, c.pickedAs) : "";
        insertImage(doc, v);
        const std::string tag =
            std::string("<IMG src=\"img/pic ture.x\" ") + c.sizeText + "border=0>";
        EXPECT_EQ(doc.text(), "say " + tag + "Home now");
        // v.path goes into src verbatim, space included. With no size, the tag is 35 characters,
        // so the selection start moves from 4 to 39 while "Home" stays selected.
        EXPECT_EQ(doc.selStart(), 4 + static_cast<long>(tag.size()));
        EXPECT_EQ(doc.selLength(), 4);
    }
}

// With the third field true, only the background attribute is inserted, here at caret 5 just
// before ">". The missing file raises no error, unlike the same situation in the next test.
TEST_F(ImageTest, BackgroundIsTheAttributeAloneWhateverTheFile) {
    TextBuffer doc("<BODY>", 5, 0);
    insertImage(doc, {"img/back.png", dir_ / "missing.png", true});
    EXPECT_EQ(doc.text(), "<BODY background=\"img/back.png\">");
}

// A picture that cannot be read throws wf::Error before anything is written. The buffer keeps its
// text and its change count stays 0.
TEST_F(ImageTest, AnUnreadablePictureRaisesItsErrorAndInsertsNothing) {
    const std::string missing = dir_ / "gone.png";
    const struct {
        std::string file;
        std::string messageStart;
    } cases[] = {
        {missing, "Cannot open file " + missing},
        {copy("jpeg_bad_start.jpg", "broken.jpg"), "JPEG error #"},
        {copy("jpeg_bad_start.jpg", "broken.jpeg"), "JPEG error #"},
        {copy("bmp_bad_header.bmp", "broken.bmp"), "Bitmap image is not valid"},
        {dir_ / "gone.svg", "Cannot open file "},
    };
    for (const auto& c : cases) {
        TextBuffer doc("say Home now", 4, 4);
        try {
            insertImage(doc, {"img/x", c.file, false});
            // ADD_FAILURE records the missing exception but lets the test continue, so the buffer
            // checks below still run.
            ADD_FAILURE() << c.file << ": no error";
        } catch (const wf::Error& e) {
            // rfind with position 0 can match only at the very start, so this checks that the
            // message begins with the expected prefix.
            EXPECT_EQ(std::string(e.what()).rfind(c.messageStart, 0), 0u) << e.what();
        }
        EXPECT_EQ(doc.text(), "say Home now");
        EXPECT_EQ(doc.changeCount(), 0);
    }
}

// The anchors: run on "say Home now" with Home selected (4, 4) or the caret before it (4, 0).
struct AnchorCase {
    const char* name;
    std::function<void(EditorOps&)> build;
    long selLength;
    const char* text;
    long selStart;  // where the caret or the selection is afterwards
};

TEST(Anchors, WrapTheSelectionAndPutTheDescriptionInside) {
    const AnchorCase cases[] = {
        {"link, nothing selected",
         [](EditorOps& d) {
             insertLink(d, {"http://www.x.org/", "Desc", ""});
         },
         0, "say <A href=\"http://www.x.org/\">Desc</A>Home now", 36},
        {"link, selection",
         [](EditorOps& d) {
             insertLink(d, {"u.html", "Desc ", ""});
         },
         4, "say <A href=\"u.html\">Desc Home</A> now", 26},
        {"link with target",
         [](EditorOps& d) {
             insertLink(d, {"u.html", "D", "_blank"});
         },
         0, "say <A href=\"u.html\" target=\"_blank\">D</A>Home now", 38},
        {"link, empty description",
         [](EditorOps& d) {
             insertLink(d, {"", "", ""});
         },
         0, "say <A href=\"\"></A>Home now", 15},
        {"anchor link", [](EditorOps& d) { insertAnchorLink(d, "top"); }, 4,
         "say <A href=\"#top\">Home</A> now", 19},
        {"anchor name", [](EditorOps& d) { insertAnchorName(d, ""); }, 0,
         "say <A name=\"\"></A>Home now", 15},
        {"e-mail",
         [](EditorOps& d) {
             insertEMail(d, {"me@x.org", "write"});
         },
         0, "say <A href=\"mailto:me@x.org\">write</A>Home now", 35},
        {"e-mail, selection",
         [](EditorOps& d) {
             insertEMail(d, {"me@x.org", ""});
         },
         4, "say <A href=\"mailto:me@x.org\">Home</A> now", 30},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextBuffer doc("say Home now", 4, c.selLength);
        c.build(doc);
        EXPECT_EQ(doc.text(), c.text);
        EXPECT_EQ(doc.selStart(), c.selStart);
        EXPECT_EQ(doc.selLength(), c.selLength);
        // The text found at the final start is "Home" when something was selected, and "</A>" when
        // only the caret was placed.
        if (c.selLength) {
            EXPECT_EQ(doc.text().substr(static_cast<std::size_t>(c.selStart), 4), "Home");
        } else {
            EXPECT_EQ(doc.text().substr(static_cast<std::size_t>(c.selStart), 4), "</A>");
        }
    }
}

}  // namespace
