// The marquee wizard: a MARQUEE element around the selection, with the attributes its dialog
// sets, and the scrolling text inside.
#pragma once

#include <cstdint>
#include <string>

#include "editor/document/EditorOps.h"

namespace wrenfold {

// The items of RadioGroupDirect and RadioGroupBehav, in their order.
enum class MarqueeDirection { Left = 0, Right = 1 };
enum class MarqueeBehavior { Scroll = 0, Slide = 1, Alternate = 2 };

// What the marquee dialog holds. Texts are in the document's bytes and go into the markup
// unchanged; a number field whose text is exactly "0" is left out.
struct MarqueeFields {
    std::string text;
    std::string align;  // only "Top", "Middle" and "Bottom" count
    std::string height = "0";
    bool heightPercent = false;
    std::string width = "0";
    bool widthPercent = false;
    MarqueeBehavior behavior = MarqueeBehavior::Scroll;
    std::string scrollAmount = "0";
    std::string scrollDelay = "0";
    MarqueeDirection direction = MarqueeDirection::Left;
    bool bgColorOn = false;
    std::uint32_t bgColor = 0;  // an RGB value 00BBGGRR, never a system colour
    // Whether the colour was picked in the colour dialog; an untouched swatch holds the
    // window colour, which has no name a browser knows, so it is written as #RRGGBB.
    bool bgColorPicked = false;
    std::string hspace = "0";
    std::string vspace = "0";
    bool loopInfinite = true;
    std::string loop = "0";
};

inline constexpr const char* kMarqueeClose = "</MARQUEE>";

// The colour as the bgcolor attribute writes it: a picked colour by its HTML name or
// #RRGGBB, the untouched window colour always as #RRGGBB.
std::string marqueeColor(std::uint32_t color, bool picked);

// "<MARQUEE" with align, height, width, behavior, scrollamount, scrolldelay, direction,
// bgcolor, hspace, vspace and loop in that order, then ">".
std::string marqueeOpenTag(const MarqueeFields& fields);

// Wraps the selection in the element, then inserts the text in front of the selection.
void writeMarquee(EditorOps& ops, const MarqueeFields& fields);

}  // namespace wrenfold
