// Frameset markup, the layout picture and frame URLs.
#include "editor/markup/Frames.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "editor/document/Insertion.h"
#include "editor/document/myutils.h"
#include "platform/Paths.h"

namespace wrenfold {

namespace {

// CR LF ends every line the block writes, so each html1 call inserts exactly one whole line.
const std::string kCrLf = "\r\n";

// Indents here are 0, 5 or 10 spaces, one step of 5 for each nesting level.
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// "<FRAME ...>" of one frame: all three attributes, even when empty.
std::string frameLine(int indent, const FrameSettings& f) {
    // Attribute values go in as typed, with no escaping; a noResize frame adds the bare flag.
    // Example: name "top", url "a.htm", scrolling "auto" and noResize give <FRAME name="top"
    // src="a.htm" scrolling="auto" noresize>.
    return blanks(indent) + "<FRAME name=\"" + f.name + "\" src=\"" + f.url + "\" scrolling=\"" +
           f.scrolling + "\"" + (f.noResize ? " noresize" : "") + ">" + kCrLf;
}

// An opening FRAMESET with its sizes and a remaining "*"; the outer sets and the nested row
// sets carry a zero border, the nested column sets none.
std::string setLine(int indent, const char* kind, const std::string& sizes, bool border) {
    // Example: setLine(0, "rows", "20%", true) gives <FRAMESET rows="20%,*" border=0> and CR LF.
    // An empty sizes text still writes ",*".
    return blanks(indent) + "<FRAMESET " + kind + "=\"" + sizes + ",*\"" +
           (border ? " border=0" : "") + ">" + kCrLf;
}

// Closes the set that setLine opened at the same indent.
std::string endLine(int indent) {
    return blanks(indent) + "</FRAMESET>" + kCrLf;
}

// ---- picture ---------------------------------------------------------------------------

constexpr int kInner = 1;  // the picture's border
// With the 160 x 120 picture and a 1-pixel border, the drawable area is 158 x 118.
constexpr int kAreaWidth = kPictureWidth - 2 * kInner;
constexpr int kAreaHeight = kPictureHeight - 2 * kInner;
// 100% across scales to 160 pixels and 100% down to 120, both more than the area holds; splitBands
// clips such a band to what is left.
constexpr int kUnitAcross = 16;  // pixels per 10%
constexpr int kUnitDown = 12;

// Lengths of bands that share length: a drawn percentage takes its scaled share (never more
// than is left); the bands that cannot be drawn share the rest evenly, the last of them taking
// what the division leaves over. At least one band is undrawn: the set's final "*".
std::vector<int> splitBands(int length, int unit, const std::vector<std::optional<int>>& bands) {
    // out keeps the bands in their input order, each length in pixels.
    std::vector<int> out(bands.size(), 0);
    int used = 0;
    int undrawn = 0;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (!bands[i]) {
            ++undrawn;
            continue;
        }
        // Integer division truncates. Example: length 118 and unit 12, so 50% takes 60; a later
        // 80% would scale to 96, but only 58 are left, so it takes 58.
        out[i] = std::min(unit * *bands[i] / 10, length - used);
        used += out[i];
    }
    // left may be 0 when the drawn bands fill the length; the undrawn bands then get 0.
    const int left = length - used;
    int given = 0;
    int seen = 0;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (bands[i]) continue;
        ++seen;
        // Example: left 59 and two undrawn bands: the first gets 29, the last 59 - 29 = 30. The
        // division only runs for an undrawn band, so undrawn is at least 1 there.
        out[i] = seen == undrawn ? left - given : left / undrawn;
        given += out[i];
    }
    return out;
}

// The first band of a two-band split whose second band is the remaining "*".
int firstBand(int length, int unit, const std::string& size) {
    // A size that cannot be drawn makes both bands undrawn, so they split evenly. Example: "100"
    // (pixels) across gives 79 of 158; "50%" gives 80.
    return splitBands(length, unit, {drawnPercent(size), std::nullopt})[0];
}

// Moves the panel past the border. shown marks the panel as drawn; panels a layout leaves unset
// keep shown false.
PanelRect panel(int left, int top, int width, int height) {
    return {kInner + left, kInner + top, width, height, true};
}

}  // namespace

// The index in kFrameLayoutTexts becomes the enum value, so the array and the enum must list the
// layouts in the same order.
std::optional<FrameLayout> frameLayoutFromText(std::string_view text) {
    for (std::size_t i = 0; i < kFrameLayoutTexts.size(); ++i)
        if (text == kFrameLayoutTexts[i]) return static_cast<FrameLayout>(i);
    return std::nullopt;
}

// Each enumerator returns 2, 3 or 4; 0 is reached only for a value outside the enum.
int frameCount(FrameLayout layout) {
    switch (layout) {
        case FrameLayout::TwoHorizontal:
        case FrameLayout::TwoVertical:
            return 2;
        case FrameLayout::Three:
        case FrameLayout::ThreeVert:
            return 3;
        case FrameLayout::Four:
        case FrameLayout::FourVert:
            return 4;
    }
    return 0;
}

// Entry 0 is frame 1; {} marks a frame whose boxes the layout does not use. Example for Four:
// frame 1's height starts at 20%, frame 2's width at 50% and its height at 60%.
std::array<FrameSizeDefaults, kFrameCount> frameSizeDefaults(FrameLayout layout) {
    switch (layout) {
        case FrameLayout::TwoHorizontal:
            return {{{"", "50%"}, {}, {}, {}}};
        case FrameLayout::TwoVertical:
            return {{{"50%", ""}, {}, {}, {}}};
        case FrameLayout::Three:
            return {{{"", "20%"}, {"50%", ""}, {}, {}}};
        case FrameLayout::ThreeVert:
            return {{{"50%", ""}, {"", "50%"}, {}, {}}};
        case FrameLayout::Four:
            return {{{"", "20%"}, {"50%", "60%"}, {}, {}}};
        case FrameLayout::FourVert:
            return {{{"50%", "50%"}, {}, {"", "50%"}, {}}};
    }
    return {};
}

// The sizes are the frames' width and height texts as typed; each case reads only the boxes that
// frameSizeDefaults fills for its layout.
std::vector<std::string> framesetLines(const FramesetValues& values) {
    const auto layout = frameLayoutFromText(values.layout);
    if (!layout) return {};
    const auto& f = values.frames;
    switch (*layout) {
        case FrameLayout::TwoHorizontal:
            return {setLine(0, "rows", f[0].height, true), frameLine(5, f[0]), frameLine(5, f[1]),
                    endLine(0)};
        case FrameLayout::TwoVertical:
            return {setLine(0, "cols", f[0].width, true), frameLine(5, f[0]), frameLine(5, f[1]),
                    endLine(0)};
        case FrameLayout::Three:
            return {setLine(0, "rows", f[0].height, true),
                    frameLine(5, f[0]),
                    setLine(5, "cols", f[1].width, false),
                    frameLine(10, f[1]),
                    frameLine(10, f[2]),
                    endLine(5),
                    endLine(0)};
        case FrameLayout::ThreeVert:
            return {setLine(0, "cols", f[0].width, true),
                    frameLine(5, f[0]),
                    setLine(5, "rows", f[1].height, true),
                    frameLine(10, f[1]),
                    frameLine(10, f[2]),
                    endLine(5),
                    endLine(0)};
        case FrameLayout::Four:
            // The outer rows get two sizes plus "*", e.g. "20%,60%,*": frame 1 is the top row,
            // frames 2 and 3 share the middle row as columns, and frame 4 is the last row.
            return {setLine(0, "rows", f[0].height + "," + f[1].height, true),
                    frameLine(5, f[0]),
                    setLine(5, "cols", f[1].width, false),
                    frameLine(10, f[1]),
                    frameLine(10, f[2]),
                    endLine(5),
                    frameLine(5, f[3]),
                    endLine(0)};
        case FrameLayout::FourVert:
            // Two column sets, each holding a row set: frame 1's width splits the columns, and
            // frame 1's and frame 3's heights split the left and right columns.
            return {setLine(0, "cols", f[0].width, true),
                    setLine(5, "rows", f[0].height, true),
                    frameLine(10, f[0]),
                    frameLine(10, f[1]),
                    endLine(5),
                    setLine(5, "rows", f[2].height, true),
                    frameLine(10, f[2]),
                    frameLine(10, f[3]),
                    endLine(5),
                    endLine(0)};
    }
    return {};
}

bool writeFrameset(EditorOps& ops, const FramesetValues& values) {
    // All lines are built before any edit, so a layout text that matches nothing writes nothing.
    const std::vector<std::string> lines = framesetLines(values);
    // Each line goes in front of the selection, so the lines land in order, each one after the
    // previous.
    for (const std::string& line : lines) html1(ops, line);
    return !lines.empty();
}

std::optional<int> drawnPercent(std::string_view size) {
    // At least one digit must come before the "%": "%", "5 %" and "-5%" all give nothing, and
    // "50%" gives 50.
    if (size.size() < 2 || size.back() != '%') return std::nullopt;
    int p = 0;
    for (std::size_t i = 0; i + 1 < size.size(); ++i) {
        const char c = size[i];
        if (c < '0' || c > '9') return std::nullopt;
        // Anything past the whole picture draws as the whole picture.
        p = std::min(p * 10 + (c - '0'), 1000);
    }
    return p;
}

// Panels the layout does not use keep their defaults, with shown false.
FramePicture framePicture(FrameLayout layout, const FrameSizes& sizes) {
    FramePicture pic;
    auto& p = pic.panels;
    const int W = kAreaWidth;
    const int H = kAreaHeight;
    switch (layout) {
        case FrameLayout::TwoHorizontal: {
            // Example: height1 "20%" gives h = 24 of 118, so frame 2 starts 24 down and is 94
            // high.
            const int h = firstBand(H, kUnitDown, sizes.height1);
            p[0] = panel(0, 0, W, h);
            p[1] = panel(0, h, W, H - h);
            break;
        }
        case FrameLayout::TwoVertical: {
            const int w = firstBand(W, kUnitAcross, sizes.width1);
            p[0] = panel(0, 0, w, H);
            p[1] = panel(w, 0, W - w, H);
            break;
        }
        case FrameLayout::Three: {
            const int h = firstBand(H, kUnitDown, sizes.height1);
            // Frame 2's width splits the lower band between frames 2 and 3.
            const int w = firstBand(W, kUnitAcross, sizes.width2);
            p[0] = panel(0, 0, W, h);
            p[1] = panel(0, h, w, H - h);
            p[2] = panel(w, h, W - w, H - h);
            break;
        }
        case FrameLayout::ThreeVert: {
            const int w = firstBand(W, kUnitAcross, sizes.width1);
            const int h = firstBand(H, kUnitDown, sizes.height2);
            p[0] = panel(0, 0, w, H);
            p[1] = panel(w, 0, W - w, h);
            p[2] = panel(w, h, W - w, H - h);
            break;
        }
        case FrameLayout::Four: {
            const auto p1 = drawnPercent(sizes.height1);
            const auto p2 = drawnPercent(sizes.height2);
            // Sizes that cannot be drawn count as 0 here. Example: 50% and 60% make 110, which
            // sets the warning.
            pic.frame4Warning = p1.value_or(0) + p2.value_or(0) >= 100;
            std::vector<int> bands;
            if (p1 && p2) {
                // Frame 4 takes the tenths the upper bands leave; the middle band the rest.
                const int p4 = std::max(0, 100 - *p1 - *p2);
                // Example: p1 = 20 and p2 = 60 give p4 = 20; the bands are 24 and 24, and the
                // middle band takes 118 - 48 = 70.
                bands = splitBands(H, kUnitDown, {p1, std::nullopt, p4});
            } else {
                // Example: p1 = 20 and p2 not drawable give 24, then the other two share 94 as 47
                // and 47.
                bands = splitBands(H, kUnitDown, {p1, p2, std::nullopt});
            }
            const int w = firstBand(W, kUnitAcross, sizes.width2);
            p[0] = panel(0, 0, W, bands[0]);
            p[1] = panel(0, bands[0], w, bands[1]);
            p[2] = panel(w, bands[0], W - w, bands[1]);
            // Frame 4 starts below both upper bands and spans the full width.
            p[3] = panel(0, bands[0] + bands[1], W, bands[2]);
            break;
        }
        case FrameLayout::FourVert: {
            // width1 splits the columns; height1 splits the left column and height3 the right.
            const int w = firstBand(W, kUnitAcross, sizes.width1);
            const int hl = firstBand(H, kUnitDown, sizes.height1);
            const int hr = firstBand(H, kUnitDown, sizes.height3);
            p[0] = panel(0, 0, w, hl);
            p[1] = panel(0, hl, w, H - hl);
            p[2] = panel(w, 0, W - w, hr);
            p[3] = panel(w, hr, W - w, H - hr);
            break;
        }
    }
    return pic;
}

std::string FrameFileUrl(std::string_view activePath, std::string_view panelFolder,
                         std::string_view picked) {
    std::string path(picked);
    // The browse box quotes a path that holds a blank.
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
        path = path.substr(1, path.size() - 2);
    return RelativeUrl(linkBaseFolder(activePath, panelFolder), path);
}

}  // namespace wrenfold
