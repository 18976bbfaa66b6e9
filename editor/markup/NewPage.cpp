// The new-page skeleton.
#include "editor/markup/NewPage.h"

#include <vector>

#include "editor/document/myutils.h"
#include "platform/Convert.h"

namespace wrenfold {

namespace {

// The colour goes through its text form, so HtmlColor can give a name where there is one.
std::string htmlColorOf(std::uint32_t color) {
    return HtmlColor(wf::colorToString(color));
}

}  // namespace

std::string newPageBodyTag(const NewPageValues& v) {
    std::string tag = "<BODY bgcolor=\"" + htmlColorOf(v.background) + "\" text=\"" +
                      htmlColorOf(v.text) + "\" link=\"" + htmlColorOf(v.link) + "\" vlink=\"" +
                      htmlColorOf(v.visitedLink) + "\" alink=\"" + htmlColorOf(v.activeLink) + "\"";
    // The image path goes in unescaped.
    if (!v.backgroundImage.empty()) tag += " background=\"" + v.backgroundImage + "\"";
    return tag + ">";
}

void appendNewPage(EditorOps& editor, const NewPageValues& v, std::string& openTag) {
    // openTag is set before any edit is made.
    openTag = newPageBodyTag(v);
    std::vector<std::string> lines = {"<HTML>", "", "<HEAD>", "<TITLE>" + v.title + "</TITLE>"};
    if (!v.description.empty())
        lines.push_back("<META name=\"description\" content=\"" + v.description + "\">");
    if (!v.keywords.empty())
        lines.push_back("<META name=\"keywords\" content=\"" + v.keywords + "\">");
    lines.insert(lines.end(), {"</HEAD>", "", openTag, ""});
    const std::size_t caretLine = lines.size();  // the second empty line after BODY
    lines.insert(lines.end(), {"", "", "</BODY>", "</HTML>"});

    long caret = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The document length just before this line is appended is the start of that empty line.
        if (i == caretLine) caret = editor.documentLength();
        // Each line is appended at the document's end, wherever the selection was.
        editor.setSelStart(editor.documentLength());
        editor.replaceSelection(lines[i] + "\r\n");
    }
    // The caret is placed only after every line is in, then the editor gets focus.
    editor.setSelStart(caret);
    editor.focusEditor();
}

}  // namespace wrenfold
