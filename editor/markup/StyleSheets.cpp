// The style sheet commands: one rule writer, the declarations of its two builders, and the
// small pieces of markup of the Style Sheets sheet.
#include "editor/markup/StyleSheets.h"

#include "editor/document/Insertion.h"
#include "editor/document/myutils.h"
#include "platform/Paths.h"

namespace wrenfold {

// The pieces passed to html1 for selector "H1", the type format and only font-family "Arial" read
// "H1 {", "font-family: Arial;" CR LF TAB and "}" CR LF.
void writeStyleRule(EditorOps& ops, const std::string& selector, RuleFormat format,
                    const std::vector<StyleDeclaration>& declarations) {
    html1(ops, selector + " {");
    for (const StyleDeclaration& d : declarations) {
        // Builders rely on this skip: a box left empty, or a folded value that came out empty,
        // produces no line at all.
        if (d.value.empty()) continue;
        std::string line = d.property;
        line += ':';
        line += format.afterColon;
        line += d.value;
        // The trailing CR LF TAB starts the next line indented, so each following declaration, and
        // the closing brace, stand behind a tab.
        line += ";\r\n\t";
        html1(ops, line);
    }
    html1(ops, "}\r\n");
}

// The text case box is written as text-transform; the other properties carry the names of their
// boxes.
std::vector<StyleDeclaration> typeRuleDeclarations(const TypeRuleValues& v) {
    return {
        {"font-family", v.fontFamily},         {"font-style", v.fontStyle},
        {"font-weight", v.fontWeight},         {"font-size", v.fontSize},
        {"line-height", v.lineHeight},         {"color", v.color},
        {"background", v.background},          {"word-spacing", v.wordSpacing},
        {"letter-spacing", v.letterSpacing},   {"text-indent", v.textIndent},
        {"white-space", v.whiteSpace},         {"text-align", v.textAlign},
        {"text-decoration", v.textDecoration}, {"text-transform", v.textCase},
        {"font-variant", v.fontVariant},
    };
}

void writeTypeRule(EditorOps& ops, const TypeRuleValues& v) {
    writeStyleRule(ops, v.selector, kTypeRuleFormat, typeRuleDeclarations(v));
}

namespace {

// "relative" or "absolute" and each offset that has a value, joined by ";"; empty for None.
std::string positionValue(const ImageRuleValues& v) {
    // With no position chosen the offsets are ignored, even when filled, because the whole
    // position declaration is then dropped.
    if (v.position == ImagePosition::None) return {};
    std::string value = v.position == ImagePosition::Relative ? "relative" : "absolute";
    // Offsets are read in the order top, right, bottom, left; for Absolute with top "10px" and
    // left "5px" the value is "absolute;top:10px;left:5px", and the writer's own ";" closes the
    // last offset.
    const std::pair<const char*, const std::string*> offsets[] = {
        {"top", &v.top}, {"right", &v.right}, {"bottom", &v.bottom}, {"left", &v.left}};
    for (const auto& [name, text] : offsets) {
        if (text->empty()) continue;
        value += ';';
        value += name;
        value += ':';
        value += *text;
    }
    return value;
}

// Each border part that has a value, each followed by a blank.
std::string borderValue(const ImageRuleValues& v) {
    std::string value;
    // Each part is followed by a blank, so "thin" and "solid" give "thin solid " and the rule line
    // reads "border:thin solid ;"; with all three parts empty the value is empty and the border
    // line is left out.
    for (const std::string* part : {&v.borderThickness, &v.borderStyle, &v.borderColor}) {
        if (part->empty()) continue;
        value += *part;
        value += ' ';
    }
    return value;
}

}  // namespace

std::vector<StyleDeclaration> imageRuleDeclarations(const ImageRuleValues& v) {
    return {
        {"position", positionValue(v)},
        {"border", borderValue(v)},
        {"padding", v.padding},
        {"margin", v.margin},
        {"vertical-align", v.verticalAlign},
        {"float", v.floatValue},
    };
}

void writeImageRule(EditorOps& ops, const ImageRuleValues& v) {
    // The selector here is always "IMG", whatever the values hold.
    writeStyleRule(ops, "IMG", kImageRuleFormat, imageRuleDeclarations(v));
}

ClassWrap classWrap(std::string_view element, std::string_view className) {
    ClassWrap wrap;
    // For example, classWrap("SPAN", "note") gives open <SPAN class="note"> and close </SPAN>.
    wrap.open.append("<").append(element).append(" class=\"").append(className).append("\">");
    wrap.close.append("</").append(element).append(">");
    return wrap;
}

std::string styleSheetLinkTag(std::string_view href) {
    std::string tag = "<LINK REL=stylesheet TYPE=\"text/css\" HREF=\"";
    tag.append(href).append("\">");
    return tag;
}

std::string styleSheetLinkText(std::string_view activePath, std::string_view panelFolder,
                               std::string_view sheet) {
    return RelativeUrl(linkBaseFolder(activePath, panelFolder), std::string(sheet));
}

std::string addFontFamily(std::string_view families, std::string_view name) {
    std::string result(families);
    // The separator goes in only between names: "" with "Arial" gives "Arial", and "Arial" with
    // "serif" gives "Arial, serif".
    if (!result.empty()) result += ", ";
    result += name;
    return result;
}

}  // namespace wrenfold
