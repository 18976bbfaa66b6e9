// The style sheet commands: the two rule builders (a type or class rule, an IMG rule) over one
// rule writer, the class wrappers, the LINK tag and the link text of a picked style sheet.
#pragma once

#include "editor/document/EditorOps.h"

#include <string>
#include <string_view>
#include <vector>

namespace wrenfold {

// One declaration of a rule: left out when its value is empty.
struct StyleDeclaration {
    std::string property;  // "font-family", "position" ...
    std::string value;
};

// How a rule builder writes its declarations: what stands between a property and its value.
struct RuleFormat {
    std::string_view afterColon;  // "" or " "
};
inline constexpr RuleFormat kTypeRuleFormat{" "};  // font-family: Arial;
inline constexpr RuleFormat kImageRuleFormat{""};  // padding:4px;

// The one rule writer. Makes one html1 call for `selector {`, one per declaration with a
// value ("property:" afterColon value ";" CR LF TAB), and one for "}" CR LF. The first
// declaration follows the opening brace on its line; the closing brace stands behind the TAB
// of the last one, or right after the opening brace when no declaration has a value.
void writeStyleRule(EditorOps& ops, const std::string& selector, RuleFormat format,
                    const std::vector<StyleDeclaration>& declarations);

// The boxes of the type or class builder, as bytes of the document.
struct TypeRuleValues {
    std::string selector;
    std::string fontFamily, fontStyle, fontWeight, fontSize, lineHeight;
    std::string color, background, wordSpacing, letterSpacing, textIndent, whiteSpace;
    std::string textAlign, textDecoration, textCase, fontVariant;
};
// The declarations of the type or class rule in the order they are written.
std::vector<StyleDeclaration> typeRuleDeclarations(const TypeRuleValues& v);
void writeTypeRule(EditorOps& ops, const TypeRuleValues& v);

enum class ImagePosition { None, Relative, Absolute };

// The boxes of the IMG builder, as bytes of the document.
struct ImageRuleValues {
    ImagePosition position = ImagePosition::None;
    std::string top, right, bottom, left;
    std::string borderThickness, borderStyle, borderColor;
    std::string padding, margin, verticalAlign, floatValue;
};
// The declarations of the IMG rule in the order they are written: the position with its
// offsets folded into one value ("absolute;top:10px"), the border parts each followed by a
// blank ("thin solid "), then padding, margin, vertical alignment and float.
std::vector<StyleDeclaration> imageRuleDeclarations(const ImageRuleValues& v);
void writeImageRule(EditorOps& ops, const ImageRuleValues& v);

// An element with a class attribute around the selection, as html2 gets it.
struct ClassWrap {
    std::string open;   // <DIV class="name">
    std::string close;  // </DIV>
};
// element is "DIV", "SPAN" or "P"; the class name goes in as it is, empty or not.
ClassWrap classWrap(std::string_view element, std::string_view className);

// <LINK REL=stylesheet TYPE="text/css" HREF="href">
std::string styleSheetLinkTag(std::string_view href);
inline constexpr std::string_view kStyleOpen = "<STYLE type=\"text/css\">";
inline constexpr std::string_view kStyleClose = "</STYLE>";

// The HREF of a picked style sheet: the sheet relative to the active document's folder, or
// for an untitled document (activePath empty) relative to panelFolder. Paths in UTF-8; the
// result keeps the file's letter case and uses "/".
std::string styleSheetLinkText(std::string_view activePath, std::string_view panelFolder,
                               std::string_view sheet);

// The font family box after a font or generic family was chosen: the name alone when the box
// is empty, else the box, ", " and the name. Names are taken as they are, repeats included.
std::string addFontFamily(std::string_view families, std::string_view name);

}  // namespace wrenfold
