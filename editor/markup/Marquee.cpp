// The MARQUEE element.
#include "editor/markup/Marquee.h"

#include <array>

#include "editor/document/Insertion.h"
#include "editor/document/myutils.h"
#include "platform/Convert.h"

namespace wrenfold {

namespace {

// " name=value" unless the field's text is exactly "0"; suffix follows the value.
void appendNumber(std::string& tag, const char* name, const std::string& value,
                  const char* suffix = "") {
    // Only the exact text "0" is skipped: "00", " 0" or an empty text still writes the attribute,
    // e.g. " height=".
    if (value == "0") return;
    // Example: height "50" with heightPercent gives " height=50%".
    tag.append(" ").append(name).append("=").append(value).append(suffix);
}

// Example: 0x0080FF holds red FF, green 80 and blue 00, so it gives "#FF8000".
std::string hexColor(std::uint32_t color) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out = "#";
    // Red is the low byte: red, green, blue from low to high.
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned byte = (color >> shift) & 0xFFu;
        out += digits[byte >> 4];
        out += digits[byte & 0xFu];
    }
    return out;
}

}  // namespace

// A picked colour goes through its text form, so HtmlColor can give a name; an untouched one is
// written as hex.
std::string marqueeColor(std::uint32_t color, bool picked) {
    return picked ? HtmlColor(wf::colorToString(color)) : hexColor(color);
}

std::string marqueeOpenTag(const MarqueeFields& f) {
    static constexpr std::array<const char*, 3> kBehaviors = {"scroll", "slide", "alternate"};
    static constexpr std::array<const char*, 2> kDirections = {"left", "right"};

    std::string tag = "<MARQUEE";
    // Exactly as listed: any other text, other letter case included, adds nothing.
    if (f.align == "Top")
        tag += " align=top";
    else if (f.align == "Middle")
        tag += " align=middle";
    else if (f.align == "Bottom")
        tag += " align=bottom";
    appendNumber(tag, "height", f.height, f.heightPercent ? "%" : "");
    appendNumber(tag, "width", f.width, f.widthPercent ? "%" : "");
    // at() throws std::out_of_range for a cast value outside the array.
    tag.append(" behavior=").append(kBehaviors.at(static_cast<std::size_t>(f.behavior)));
    appendNumber(tag, "scrollamount", f.scrollAmount);
    appendNumber(tag, "scrolldelay", f.scrollDelay);
    tag.append(" direction=").append(kDirections.at(static_cast<std::size_t>(f.direction)));
    if (f.bgColorOn) tag.append(" bgcolor=").append(marqueeColor(f.bgColor, f.bgColorPicked));
    appendNumber(tag, "hspace", f.hspace);
    appendNumber(tag, "vspace", f.vspace);
    // The infinite box overrides the loop field's text.
    if (f.loopInfinite)
        tag += " loop=infinite";
    else
        appendNumber(tag, "loop", f.loop);
    return tag + ">";
}

void writeMarquee(EditorOps& ops, const MarqueeFields& fields) {
    // The element wraps the selection first, so the text inserted next goes inside it, in front of
    // the selected text.
    html2(ops, marqueeOpenTag(fields), kMarqueeClose);
    html1(ops, fields.text);
}

}  // namespace wrenfold
