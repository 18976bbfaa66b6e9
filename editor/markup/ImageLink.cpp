// The Standard sheet's wizards over html1 and html2.
#include "editor/markup/ImageLink.h"

#include "editor/document/Insertion.h"
#include "editor/document/myutils.h"
#include "editor/markup/FileDrop.h"
#include "editor/pictures/PictureKind.h"
#include "platform/Paths.h"

namespace wrenfold {

namespace {

// Link and e-mail: the anchor first, then its text in front of what it wraps.
void wrapWithDescription(EditorOps& ops, const std::string& open, const std::string& description) {
    // The anchor wraps the selection first, so the description inserted next lands inside it, in
    // front of the wrapped text.
    html2(ops, open, std::string(kLinkClose));
    // An empty description is no edit at all.
    if (!description.empty()) html1(ops, description);
}

}  // namespace

void insertColorValue(EditorOps& ops, const std::string& colorText) {
    html1(ops, HtmlColor(colorText));
}

std::string imagePathFor(const std::string& activePath, const std::string& panelFolder,
                         const std::string& pickedFile) {
    // The base folder rule matches FrameFileUrl, but no quotes are stripped here.
    return RelativeUrl(linkBaseFolder(activePath, panelFolder), pickedFile);
}

void insertImage(EditorOps& ops, const ImageValues& values) {
    // A background attribute needs no size, so the picked file is not read.
    if (values.background) {
        html1(ops, " background=\"" + values.path + "\"");
        return;
    }
    // The picture kind comes from the picked file's extension, while the tag writes the path
    // field's text; the two can differ.
    const auto size =
        measurePicture(values.pickedFile, pictureKind(fileExtension(values.pickedFile)));
    html1(ops, imageMarkup(values.path, size));
}

void insertLink(EditorOps& ops, const LinkValues& values) {
    std::string open = "<A href=\"" + values.url + "\"";
    // The url and target go in unescaped.
    if (!values.target.empty()) open += " target=\"" + values.target + "\"";
    open += ">";
    wrapWithDescription(ops, open, values.description);
}

void insertAnchorLink(EditorOps& ops, const std::string& name) {
    // The name goes in unescaped; the close tag comes from kLinkClose, as for the other anchors.
    html2(ops, "<A href=\"#" + name + "\">", std::string(kLinkClose));
}

void insertAnchorName(EditorOps& ops, const std::string& name) {
    html2(ops, "<A name=\"" + name + "\">", std::string(kLinkClose));
}

void insertEMail(EditorOps& ops, const EMailValues& values) {
    wrapWithDescription(ops, "<A href=\"mailto:" + values.address + "\">", values.description);
}

}  // namespace wrenfold
