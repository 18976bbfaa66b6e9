// The font tag of the Fonts sheet and the horizontal rule of the Standard sheet. All texts
// are document bytes and go into the markup unchanged; a number field reading exactly "0" is
// left out.
#pragma once

#include <string>

namespace wrenfold {

class EditorOps;

struct FontValues {
    std::string faces;  // the face list, written without quotes
    std::string size;   // left out when exactly "0"
    bool withColor = false;
    std::string colorText;  // the swatch's colour in its text form ("clBlack", "$00BBGGRR")
};
// Wraps the selection in <FONT face=.. size=.. color="..">..</FONT>: face, size, colour in
// that order, each only when given.
void insertFont(EditorOps& ops, const FontValues& values);

struct RuleValues {
    std::string align;  // exactly "Left", "Center" or "Right"; anything else adds nothing
    std::string size;   // left out when exactly "0"
    std::string width;  // left out when exactly "0"
    bool noShade = false;
};
// Inserts <HR align=.. size=.. width=.. noshade>: attributes in that order, values bare.
void insertRule(EditorOps& ops, const RuleValues& values);

}  // namespace wrenfold
