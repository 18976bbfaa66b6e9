// The Standard sheet's wizards: a colour value, an image tag with the picture's size (or a
// background attribute), links, anchors and e-mail links. All texts are document bytes.
#pragma once

#include <string>

namespace wrenfold {

class EditorOps;

// The HTML colour of a colour's text form ("clRed" gives red, "$000080FF" gives #FF8000),
// bare: no attribute name, no quotes.
void insertColorValue(EditorOps& ops, const std::string& colorText);

// The image path field's text for a picked file: relative to the active document's folder,
// or to the file panel's folder for an untitled document (activePath empty). Paths in UTF-8.
std::string imagePathFor(const std::string& activePath, const std::string& panelFolder,
                         const std::string& pickedFile);

struct ImageValues {
    std::string path;        // the path field's text, as it goes into the tag
    std::string pickedFile;  // the file the picker holds (UTF-8 path), whose size is read
    bool background = false;
};
// With background: " background=\"PATH\"" (for the inside of a BODY tag). Otherwise an IMG
// tag with the picked file's width and height, left out when no size can be known. The size
// is read first: a reader's wf::Error leaves the text as it was.
void insertImage(EditorOps& ops, const ImageValues& values);

struct LinkValues {
    std::string url;
    std::string description;
    std::string target;  // no target attribute when empty
};
// Wraps the selection in <A href="URL"( target="TARGET")>..</A>, then puts the description
// in front of the selection, inside the anchor.
void insertLink(EditorOps& ops, const LinkValues& values);

// Wraps the selection in <A href="#NAME">..</A>.
void insertAnchorLink(EditorOps& ops, const std::string& name);
// Wraps the selection in <A name="NAME">..</A>.
void insertAnchorName(EditorOps& ops, const std::string& name);

struct EMailValues {
    std::string address;
    std::string description;
};
// Wraps the selection in <A href="mailto:ADDRESS">..</A>, then the description as for a link.
void insertEMail(EditorOps& ops, const EMailValues& values);

}  // namespace wrenfold
