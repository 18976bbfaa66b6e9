// The frames wizard without a window: the block each layout writes (exact bytes, selection
// kept behind it), the layout picture's panels and its Frame 4 warning, and frame URLs.
#include "editor/markup/Frames.h"

#include <gtest/gtest.h>

#include <ostream>

#include "editor/document/TextBuffer.h"

namespace wrenfold {

// This lives in wrenfold and not in the anonymous namespace because argument-dependent lookup
// searches only PanelRect's own namespace. From there gtest picks it up to print a failing panel
// as "(left,top widthxheight)", adding " hidden" when the panel is not shown.
void PrintTo(const PanelRect& r, std::ostream* os) {
    *os << "(" << r.left << "," << r.top << " " << r.width << "x" << r.height
        << (r.shown ? "" : " hidden") << ")";
}

namespace {

// Four frames whose fields all differ, so a line that takes the wrong frame's value shows.
FramesetValues sampleValues(const std::string& layout) {
    // Field order, as the expected tags confirm, is name, src, scrolling, width, height, then the
    // noresize flag. Frame 4's width "x" and height "y" appear in no expected block, so the layout
    // cases also prove that no layout writes them.
    FramesetValues v;
    v.layout = layout;
    v.frames[0] = {"top", "a.htm", "No", "30%", "25%", true};
    v.frames[1] = {"nav", "b/c.htm", "Yes", "200", "60%", false};
    v.frames[2] = {"main", "", "Auto", "", "*", true};
    v.frames[3] = {"foot", "d e.htm", "", "x", "y", false};
    return v;
}

// Every line ends in CR LF, the last one included, because that is how writeFrameset ends each
// line it writes.
std::string joined(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* line : lines) s += std::string(line) + "\r\n";
    return s;
}

// These are the FRAME lines for the four sample frames. "noresize" appears only where the flag is
// true, and an empty src or scrolling value is still written as "".
const char* const kTop = "<FRAME name=\"top\" src=\"a.htm\" scrolling=\"No\" noresize>";
const char* const kNav = "<FRAME name=\"nav\" src=\"b/c.htm\" scrolling=\"Yes\">";
const char* const kMain = "<FRAME name=\"main\" src=\"\" scrolling=\"Auto\" noresize>";
const char* const kFoot = "<FRAME name=\"foot\" src=\"d e.htm\" scrolling=\"\">";

// Nesting is written with 5 spaces per level, so frames inside an inner FRAMESET get 10.
std::string indented(int n, const char* line) {
    return std::string(n, ' ') + line;
}

// One layout text with the lines its block should contain; the test joins them itself.
struct LayoutCase {
    const char* layout;
    std::vector<std::string> lines;  // without their CR LF
};

// The distinct sample values show which frame feeds each list. "3 Frame" takes frame 1's height
// (25%) for rows and frame 2's width (200) for cols. "4 Frame" adds frame 2's height (60%) as a
// middle row. "4 Frame Vert" takes frame 3's height (*) for its second inner rows. Inner cols
// framesets carry no border=0, while inner rows framesets do.
TEST(FramesetBuilder, EachLayoutWritesItsNestedBlockLineByLine) {
    const LayoutCase cases[] = {
        {"2 Frame Horizontal",
         {"<FRAMESET rows=\"25%,*\" border=0>", indented(5, kTop), indented(5, kNav),
          "</FRAMESET>"}},
        {"2 Frame Vertical",
         {"<FRAMESET cols=\"30%,*\" border=0>", indented(5, kTop), indented(5, kNav),
          "</FRAMESET>"}},
        {"3 Frame",
         {"<FRAMESET rows=\"25%,*\" border=0>", indented(5, kTop), "     <FRAMESET cols=\"200,*\">",
          indented(10, kNav), indented(10, kMain), "     </FRAMESET>", "</FRAMESET>"}},
        {"3 Frame Vert",
         {"<FRAMESET cols=\"30%,*\" border=0>", indented(5, kTop),
          "     <FRAMESET rows=\"60%,*\" border=0>", indented(10, kNav), indented(10, kMain),
          "     </FRAMESET>", "</FRAMESET>"}},
        {"4 Frame",
         {"<FRAMESET rows=\"25%,60%,*\" border=0>", indented(5, kTop),
          "     <FRAMESET cols=\"200,*\">", indented(10, kNav), indented(10, kMain),
          "     </FRAMESET>", indented(5, kFoot), "</FRAMESET>"}},
        {"4 Frame Vert",
         {"<FRAMESET cols=\"30%,*\" border=0>", "     <FRAMESET rows=\"25%,*\" border=0>",
          indented(10, kTop), indented(10, kNav), "     </FRAMESET>",
          "     <FRAMESET rows=\"*,*\" border=0>", indented(10, kMain), indented(10, kFoot),
          "     </FRAMESET>", "</FRAMESET>"}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.layout);
        std::string block;
        for (const std::string& line : c.lines) block += line + "\r\n";
        // "SEL" selected backwards between "ab" and "cd": it ends up behind the block as it was.
        TextBuffer doc("abSELcd", 5, -3);
        EXPECT_TRUE(writeFrameset(doc, sampleValues(c.layout)));
        EXPECT_EQ(doc.text(), "ab" + block + "SELcd");
        // The block goes in at the low end of the backwards selection, so its start moves by the
        // block's byte count, CR LF included. The first line alone is 34 bytes.
        EXPECT_EQ(doc.selStart(), 5 + static_cast<long>(block.size()));
        EXPECT_EQ(doc.selLength(), -3);
        EXPECT_EQ(doc.changeCount(), static_cast<int>(c.lines.size()));  // one html1 a line
    }
}

// The frame fields are filled with frameSizeDefaults(Four), so the expected tag shows where each
// default lands. Frame 1's height 20% and frame 2's height 60% make rows, frame 2's width 50%
// makes the inner cols, and frames 3 and 4 add nothing. The noresize flag is left as
// default-constructed, and all four lines carry noresize.
TEST(FramesetBuilder, FourFrameDefaultsWriteEightLines) {
    FramesetValues v;
    v.layout = "4 Frame";
    const auto sizes = frameSizeDefaults(FrameLayout::Four);
    for (int n = 0; n < kFrameCount; ++n) {
        auto& f = v.frames[static_cast<std::size_t>(n)];
        f.name = "Frame" + std::to_string(n + 1);
        f.scrolling = "Auto";
        f.width = sizes[static_cast<std::size_t>(n)].width;
        f.height = sizes[static_cast<std::size_t>(n)].height;
    }
    TextBuffer doc;
    ASSERT_TRUE(writeFrameset(doc, v));
    EXPECT_EQ(doc.text(),
              joined({"<FRAMESET rows=\"20%,60%,*\" border=0>",
                      "     <FRAME name=\"Frame1\" src=\"\" scrolling=\"Auto\" noresize>",
                      "     <FRAMESET cols=\"50%,*\">",
                      "          <FRAME name=\"Frame2\" src=\"\" scrolling=\"Auto\" noresize>",
                      "          <FRAME name=\"Frame3\" src=\"\" scrolling=\"Auto\" noresize>",
                      "     </FRAMESET>",
                      "     <FRAME name=\"Frame4\" src=\"\" scrolling=\"Auto\" noresize>",
                      "</FRAMESET>"}));
    // The buffer starts empty with the caret at 0, and the caret ends behind everything written.
    EXPECT_EQ(doc.selStart(), doc.documentLength());
}

// A default FramesetValues writes empty sizes as empty, so frame 1's empty height gives rows=",*".
// Frame 1 still gets noresize from the default flag. Clearing frame 2's flag is what drops
// noresize from the second line.
TEST(FramesetBuilder, EmptyValuesGoInAsEmptyAndTypedSizesUnchanged) {
    FramesetValues v;
    v.layout = "2 Frame Horizontal";  // every field empty, H1 included
    v.frames[1].noResize = false;
    TextBuffer doc;
    writeFrameset(doc, v);
    EXPECT_EQ(doc.text(),
              joined({"<FRAMESET rows=\",*\" border=0>",
                      "     <FRAME name=\"\" src=\"\" scrolling=\"\" noresize>",
                      "     <FRAME name=\"\" src=\"\" scrolling=\"\">", "</FRAMESET>"}));

    // The same values are reused with the vertical layout. A typed pixel width goes into cols
    // unchanged, with no "%" added.
    v.layout = "2 Frame Vertical";
    v.frames[0].width = "200";
    TextBuffer typed;
    writeFrameset(typed, v);
    // 34 bytes is exactly the first line plus its CR LF.
    EXPECT_EQ(typed.text().substr(0, 34), "<FRAMESET cols=\"200,*\" border=0>\r\n");
}

// Only the exact layout text is accepted. Other letter case, a trailing space, a prefix and a near
// name such as "4 Frame Vertical" all fail. writeFrameset then returns false, the buffer keeps its
// text and records no change, and frameLayoutFromText agrees by giving nullopt.
TEST(FramesetBuilder, TextThatNamesNoLayoutInsertsNothing) {
    for (const char* text : {"Click here to begin -->", "2 frame horizontal", "3 Frame ", "",
                             "4 Frame Vertical", "3 Fr"}) {
        TextBuffer doc("abc", 1, 1);
        EXPECT_FALSE(writeFrameset(doc, sampleValues(text))) << text;
        EXPECT_EQ(doc.text(), "abc") << text;
        EXPECT_EQ(doc.changeCount(), 0) << text;
        EXPECT_EQ(frameLayoutFromText(text), std::nullopt) << text;
    }
}

// The eight strings per case pair up as W1, H1, W2, H2 and so on. For example, Four's defaults are
// H1 20%, W2 50% and H2 60%, with nothing for frames 3 and 4.
TEST(FrameLayouts, FramesAndSizeBoxesInUse) {
    const struct {
        FrameLayout layout;
        int frames;
        // width, height of frames 1 .. 4 ("" when the box is not in use)
        std::array<const char*, 8> sizes;
    } cases[] = {
        {FrameLayout::TwoHorizontal, 2, {"", "50%", "", "", "", "", "", ""}},
        {FrameLayout::TwoVertical, 2, {"50%", "", "", "", "", "", "", ""}},
        {FrameLayout::Three, 3, {"", "20%", "50%", "", "", "", "", ""}},
        {FrameLayout::ThreeVert, 3, {"50%", "", "", "50%", "", "", "", ""}},
        {FrameLayout::Four, 4, {"", "20%", "50%", "60%", "", "", "", ""}},
        {FrameLayout::FourVert, 4, {"50%", "50%", "", "", "", "50%", "", ""}},
    };
    for (const auto& c : cases) {
        // kFrameLayoutTexts is indexed by the enum's value, so the enum order and the text table's
        // order must match for this round trip to hold.
        const auto text = kFrameLayoutTexts[static_cast<std::size_t>(c.layout)];
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(frameLayoutFromText(text), c.layout);
        EXPECT_EQ(frameCount(c.layout), c.frames);
        const auto d = frameSizeDefaults(c.layout);
        for (std::size_t n = 0; n < 4; ++n) {
            EXPECT_EQ(d[n].width, c.sizes[2 * n]) << "frame " << n + 1;
            EXPECT_EQ(d[n].height, c.sizes[2 * n + 1]) << "frame " << n + 1;
        }
    }
}

// Only digits followed directly by "%" can be drawn. A bare "%", pixels, "*", "auto", spaces,
// letters and the empty string all give nullopt. A number too long for an int comes back as 1000,
// as the last case shows.
TEST(FramePicture, PercentagesItCanDraw) {
    const struct {
        const char* text;
        std::optional<int> percent;
    } cases[] = {{"30%", 30},
                 {"5%", 5},
                 {"100%", 100},
                 {"25%", 25},
                 {"0%", 0},
                 {"%", std::nullopt},
                 {"*", std::nullopt},
                 {"auto", std::nullopt},
                 {"", std::nullopt},
                 {"200", std::nullopt},
                 {" 30%", std::nullopt},
                 {"30 %", std::nullopt},
                 {"3a%", std::nullopt},
                 {"2*", std::nullopt},
                 {"99999999999%", 1000}};
    for (const auto& c : cases) EXPECT_EQ(drawnPercent(c.text), c.percent) << c.text;
}

// FrameSizes takes five strings in the order W1, H1, W2, H2, H3, which is the order the case names
// below use.
FrameSizes defaultSizes(FrameLayout layout) {
    const auto d = frameSizeDefaults(layout);
    return {d[0].width, d[0].height, d[1].width, d[1].height, d[2].height};
}

using P = PanelRect;
// This is the expected value for the panels a layout does not have.
const P kHidden{};

struct PictureCase {
    const char* what;
    FrameLayout layout;
    FrameSizes sizes;
    std::array<PanelRect, 4> panels;
    bool warning;
};

// The expected panels fill a drawing area 158 wide and 118 high, starting at (1,1). A percentage
// is taken of 160 across or 120 down. For example, 50% gives 80 across, and the neighbour gets 158
// - 80 = 78. In "4 defaults", frame 1 gets 20% of 120, which is 24. Frame 4 gets the remaining 100
// - 20 - 60 = 20%, also 24. The middle row is left with 118 - 24 - 24 = 70.
TEST(FramePicture, PanelsFollowLayoutAndSizes) {
    using L = FrameLayout;
    // The star and warning cases follow the same arithmetic. In "4 H1 star", frame 2's 60% takes
    // 72, and frames 1 and 4 split the remaining 46 into 23 each. In "4 50%+60%", 110% leaves
    // frame 4 nothing: it is drawn 0 high at 119, the middle row is 118 - 60 = 58, and the warning
    // is set.
    const PictureCase cases[] = {
        // Each layout as it is chosen, with its default sizes.
        {"2H defaults",
         L::TwoHorizontal,
         defaultSizes(L::TwoHorizontal),
         {P{1, 1, 158, 60, true}, P{1, 61, 158, 58, true}, kHidden, kHidden},
         false},
        {"2V defaults",
         L::TwoVertical,
         defaultSizes(L::TwoVertical),
         {P{1, 1, 80, 118, true}, P{81, 1, 78, 118, true}, kHidden, kHidden},
         false},
        {"3 defaults",
         L::Three,
         defaultSizes(L::Three),
         {P{1, 1, 158, 24, true}, P{1, 25, 80, 94, true}, P{81, 25, 78, 94, true}, kHidden},
         false},
        {"3V defaults",
         L::ThreeVert,
         defaultSizes(L::ThreeVert),
         {P{1, 1, 80, 118, true}, P{81, 1, 78, 60, true}, P{81, 61, 78, 58, true}, kHidden},
         false},
        {"4 defaults",
         L::Four,
         defaultSizes(L::Four),
         {P{1, 1, 158, 24, true}, P{1, 25, 80, 70, true}, P{81, 25, 78, 70, true},
          P{1, 95, 158, 24, true}},
         false},
        {"4V defaults",
         L::FourVert,
         defaultSizes(L::FourVert),
         {P{1, 1, 80, 60, true}, P{1, 61, 80, 58, true}, P{81, 1, 78, 60, true},
          P{81, 61, 78, 58, true}},
         false},
        // Sizes changed: 10% is 16 pixels across and 12 down; the rest moves along.
        {"2H 30%",
         L::TwoHorizontal,
         {"", "30%", "", "", ""},
         {P{1, 1, 158, 36, true}, P{1, 37, 158, 82, true}, kHidden, kHidden},
         false},
        {"3 H1 40% W2 25%",
         L::Three,
         {"", "40%", "25%", "", ""},
         {P{1, 1, 158, 48, true}, P{1, 49, 40, 70, true}, P{41, 49, 118, 70, true}, kHidden},
         false},
        {"3V W1 30% H2 70%",
         L::ThreeVert,
         {"30%", "", "", "70%", ""},
         {P{1, 1, 48, 118, true}, P{49, 1, 110, 84, true}, P{49, 85, 110, 34, true}, kHidden},
         false},
        {"4V W1 20% H1 90% H3 10%",
         L::FourVert,
         {"20%", "90%", "", "", "10%"},
         {P{1, 1, 32, 108, true}, P{1, 109, 32, 10, true}, P{33, 1, 126, 12, true},
          P{33, 13, 126, 106, true}},
         false},
        {"4 W2 30%",
         L::Four,
         {"", "20%", "30%", "60%", ""},
         {P{1, 1, 158, 24, true}, P{1, 25, 48, 70, true}, P{49, 25, 110, 70, true},
          P{1, 95, 158, 24, true}},
         false},
        // Sizes the picture cannot draw share what is left evenly, like the remaining "*".
        {"2H star",
         L::TwoHorizontal,
         {"", "*", "", "", ""},
         {P{1, 1, 158, 59, true}, P{1, 60, 158, 59, true}, kHidden, kHidden},
         false},
        {"2V empty",
         L::TwoVertical,
         {"", "", "", "", ""},
         {P{1, 1, 79, 118, true}, P{80, 1, 79, 118, true}, kHidden, kHidden},
         false},
        {"2V pixels",
         L::TwoVertical,
         {"200", "", "", "", ""},
         {P{1, 1, 79, 118, true}, P{80, 1, 79, 118, true}, kHidden, kHidden},
         false},
        {"4V H3 auto",
         L::FourVert,
         {"50%", "50%", "", "", "auto"},
         {P{1, 1, 80, 60, true}, P{1, 61, 80, 58, true}, P{81, 1, 78, 59, true},
          P{81, 60, 78, 59, true}},
         false},
        {"4 H1 star",
         L::Four,
         {"", "*", "50%", "60%", ""},
         {P{1, 1, 158, 23, true}, P{1, 24, 80, 72, true}, P{81, 24, 78, 72, true},
          P{1, 96, 158, 23, true}},
         false},
        {"4 both star",
         L::Four,
         {"", "*", "50%", "", ""},
         {P{1, 1, 158, 39, true}, P{1, 40, 80, 39, true}, P{81, 40, 78, 39, true},
          P{1, 79, 158, 40, true}},
         false},
        // No room left for frame 4: the warning, and frame 4 drawn 0 high.
        {"4 50%+60%",
         L::Four,
         {"", "50%", "50%", "60%", ""},
         {P{1, 1, 158, 60, true}, P{1, 61, 80, 58, true}, P{81, 61, 78, 58, true},
          P{1, 119, 158, 0, true}},
         true},
        {"4 20%+80%",
         L::Four,
         {"", "20%", "50%", "80%", ""},
         {P{1, 1, 158, 24, true}, P{1, 25, 80, 94, true}, P{81, 25, 78, 94, true},
          P{1, 119, 158, 0, true}},
         true},
        {"4 star+100%",
         L::Four,
         {"", "*", "50%", "100%", ""},
         {P{1, 1, 158, 0, true}, P{1, 1, 80, 118, true}, P{81, 1, 78, 118, true},
          P{1, 119, 158, 0, true}},
         true},
        {"4 50%+45% fits",
         L::Four,
         {"", "50%", "50%", "45%", ""},
         {P{1, 1, 158, 60, true}, P{1, 61, 80, 52, true}, P{81, 61, 78, 52, true},
          P{1, 113, 158, 6, true}},
         false},
        // More than the picture holds is drawn as all of it.
        {"3 H1 100% W2 5%",
         L::Three,
         {"", "100%", "5%", "", ""},
         {P{1, 1, 158, 118, true}, P{1, 119, 8, 0, true}, P{9, 119, 150, 0, true}, kHidden},
         false},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.what);
        const FramePicture pic = framePicture(c.layout, c.sizes);
        // All four panels are compared, including the ones that should be hidden, so a stray panel
        // in a smaller layout also fails.
        for (std::size_t n = 0; n < 4; ++n) EXPECT_EQ(pic.panels[n], c.panels[n]) << "Pnl" << n + 1;
        EXPECT_EQ(pic.frame4Warning, c.warning);
    }
}

// A path is made relative to the document's folder when there is an active document, and otherwise
// to the panel folder. A trailing separator on the folder makes no difference. Surrounding quotes
// are dropped, backslashes become "/", and letter case and spaces are kept. A file outside the
// document folder gets "../". Windows and POSIX paths are expected to work in the same run.
TEST(FrameFileUrl, RelativeToTheDocumentOrThePanelFolderKeepingCase) {
    const struct {
        const char* active;
        const char* panel;
        const char* picked;
        const char* url;
    } cases[] = {
        {"C:\\web\\index.html", "C:\\other", "C:\\web\\Pages\\Left.HTM", "Pages/Left.HTM"},
        {"C:\\web\\index.html", "", "\"C:\\web\\img\\My Pic.htm\"", "img/My Pic.htm"},
        {"C:\\web\\index.html", "", "C:\\web\\img\\My Pic.htm", "img/My Pic.htm"},
        {"", "C:\\web", "C:\\web\\a.htm", "a.htm"},
        {"", "C:\\web\\", "C:\\web\\Sub\\B.htm", "Sub/B.htm"},
        {"/home/ann/site/index.html", "/tmp", "/home/ann/site/Pages/Left.HTM", "Pages/Left.HTM"},
        {"/home/ann/site/index.html", "", "/home/ann/img/Top Bar.htm", "../img/Top Bar.htm"},
        {"", "/home/ann/site", "/home/ann/site/Menu.htm", "Menu.htm"},
        {"", "/home/ann/site/", "\"/home/ann/site/my page.htm\"", "my page.htm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrameFileUrl(c.active, c.panel, c.picked), c.url) << c.picked;
}

}  // namespace
}  // namespace wrenfold
