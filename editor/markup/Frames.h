// The frames wizard without its window: the six layouts, the nested FRAMESET block each one
// writes, the small picture of a layout, and the URL a picked file gets.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wrenfold {

class EditorOps;

enum class FrameLayout { TwoHorizontal, TwoVertical, Three, ThreeVert, Four, FourVert };

constexpr int kFrameCount = 4;  // frames a layout may use; index 0 is frame 1

// The layout box's items, in its order.
constexpr std::array<std::string_view, 6> kFrameLayoutTexts = {
    "2 Frame Horizontal", "2 Frame Vertical", "3 Frame", "3 Frame Vert", "4 Frame", "4 Frame Vert"};
// What the layout box reads before a layout is chosen.
constexpr std::string_view kFrameLayoutPrompt = "Click here to begin -->";
// The warning of the "4 Frame" picture when the two upper bands leave no room.
constexpr std::string_view kFrame4Warning = "Insufficient screen height for Frame 4.";

// The layout whose text this is, by exact, case-sensitive match; nothing for any other text.
std::optional<FrameLayout> frameLayoutFromText(std::string_view text);
// How many frames the layout has (2, 3 or 4).
int frameCount(FrameLayout layout);

// The size boxes a layout uses, and the text each starts with ("" for a box not in use).
struct FrameSizeDefaults {
    std::string width;
    std::string height;
};
std::array<FrameSizeDefaults, kFrameCount> frameSizeDefaults(FrameLayout layout);

// One frame's fields as typed: used unchanged in the markup, empty or not.
struct FrameSettings {
    std::string name;
    std::string url;
    std::string scrolling;
    std::string width;
    std::string height;
    bool noResize = true;
};

// The wizard's values after OK: the layout box's text and the four frames' fields.
struct FramesetValues {
    std::string layout;
    std::array<FrameSettings, kFrameCount> frames;
};

// The lines of the layout's FRAMESET block, each ending in CR LF; empty when the layout text
// matches no layout.
std::vector<std::string> framesetLines(const FramesetValues& values);
// Writes those lines at the selection of ops, one html1 call each, so a selected text ends up
// behind the block, untouched. Returns whether anything was written.
bool writeFrameset(EditorOps& ops, const FramesetValues& values);

// ---- The layout picture ----------------------------------------------------------------
// The picture is a 160 x 120 panel with a 1-pixel border; 10% is 16 pixels across and 12 down.
constexpr int kPictureWidth = 160;
constexpr int kPictureHeight = 120;

struct PanelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool shown = false;
    bool operator==(const PanelRect&) const = default;
};

// The sizes the picture follows (the boxes a layout does not use are ignored).
struct FrameSizes {
    std::string width1;
    std::string height1;
    std::string width2;
    std::string height2;
    std::string height3;
};

struct FramePicture {
    std::array<PanelRect, kFrameCount> panels;  // frame 1 .. 4, inside the picture
    bool frame4Warning = false;                 // "4 Frame": the upper bands take all the height
};

// The percentage a size box's text stands for, when the picture can draw it: digits followed
// by "%". A pixel count, "*", "auto" or an empty box cannot be scaled without the window.
std::optional<int> drawnPercent(std::string_view size);

// Where the four frames of a layout are drawn for the given sizes. A size the picture cannot
// draw gets an even share of what the drawn ones leave, as the browser does for "*".
FramePicture framePicture(FrameLayout layout, const FrameSizes& sizes);

// ---- URL of a picked file ---------------------------------------------------------------
// The URL a frame gets for the file picked in its browse box: the file relative to the
// active document's folder or, for an untitled document, to the file panel's folder, with
// forward slashes. Double quotes around the picked path are dropped. The case of the names
// is kept, since the file system tells them apart.
std::string FrameFileUrl(std::string_view activePath, std::string_view panelFolder,
                         std::string_view picked);

}  // namespace wrenfold
