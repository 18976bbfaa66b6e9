// What the file panel does with a file, and the markup it inserts.
#include "editor/markup/FileDrop.h"

#include "editor/document/Insertion.h"
#include "editor/document/myutils.h"
#include "platform/Paths.h"

#include <algorithm>

namespace wrenfold {

namespace {

// Matching is exact and case-sensitive. dropFile passes the lower-cased text from fileExtension,
// so ".JPG" still matches ".jpg".
bool isOneOf(std::string_view extension, std::initializer_list<std::string_view> list) {
    return std::find(list.begin(), list.end(), extension) != list.end();
}

std::string quoted(std::string_view before, std::string_view url, std::string_view after) {
    std::string out;
    // Reserving the full size once means the three appends need no reallocation.
    out.reserve(before.size() + url.size() + after.size());
    out.append(before).append(url).append(after);
    return out;
}

std::string addressFor(const FileDropRequest& request) {
    const std::string url = linkUrl(request.activePath, request.file);
    return request.toDocument ? request.toDocument(url) : url;
}

}  // namespace

std::string fileExtension(std::string_view path) {
    std::string ext = wf::extensionPart(path);
    // Only A..Z: the names' other bytes (UTF-8 or ANSI) stay as they are.
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

std::string linkBase(std::string_view activePath, std::string_view file) {
    // A path without a folder (a bare "Untitled") has no folder to be relative to either.
    std::string base = wf::folderPart(activePath);
    // With the file's own folder as base, RelativeUrl finds every component equal and returns the
    // bare name. For example, "D:\site\a.gif" gives "a.gif".
    if (base.empty()) base = wf::folderPart(file);
    return base;
}

std::string linkUrl(std::string_view activePath, std::string_view file) {
    // With active document "C:\site\index.html" and file "C:\site\img\a.gif", the base is
    // "C:\site\", the relative path is "img\a.gif", and the result is "img/a.gif".
    return RelativeUrl(linkBase(activePath, file), std::string(file));
}

DoubleClickAction doubleClickAction(std::string_view extension) {
    // The lists hold lower-case extensions with their leading full stop, in the form that
    // fileExtension produces.
    if (isOneOf(extension, {".html", ".htm", ".shtml", ".pl", ".pas", ".dpr", ".js", ".txt"}))
        return DoubleClickAction::OpenAsText;
    if (isOneOf(extension, {".jpg", ".gif", ".png", ".mid", ".wav", ".au", ".bmp"}))
        return DoubleClickAction::OpenWithProgram;
    return DoubleClickAction::Nothing;
}

DropKind dropKind(std::string_view extension) {
    if (isOneOf(extension, {".html", ".htm", ".shtml"})) return DropKind::Link;
    // Pages are tested before pictures. Any extension that pictureKind knows counts as a picture,
    // so this function needs no picture list of its own.
    if (pictureKind(extension) != PictureKind::Unknown) return DropKind::Picture;
    if (isOneOf(extension, {".au", ".wav", ".mid", ".aif"})) return DropKind::Sound;
    return DropKind::Nothing;
}

// The two link forms differ only in the letter case of HREF.
std::string keyLinkOpen(std::string_view url) { return quoted("<A HREF=\"", url, "\">"); }

std::string dropLinkOpen(std::string_view url) { return quoted("<A href=\"", url, "\">"); }

std::string imageMarkup(std::string_view url, const std::optional<PictureSize>& size) {
    // Empty width and height values would make the browser draw nothing; left out, it takes
    // the picture's own size.
    if (!size) return quoted("<IMG src=\"", url, "\" border=0>");
    return quoted("<IMG src=\"", url, "\" width=") + std::to_string(size->width) +
           " height=" + std::to_string(size->height) + " border=0>";
}

std::string soundMarkup(DropAudio audio, std::string_view url) {
    switch (audio) {
        case DropAudio::N:
            return quoted("<EMBED src=\"", url, "\" width=0 height=0 autostart=true loop=1>");
        case DropAudio::IE: return quoted("<BGSOUND src=\"", url, "\">");
        case DropAudio::C:
            // Crescendo markup points at PLUGINPAGE and gives the player a fixed 200 by 55 area.
            return quoted("<EMBED type=\"music/crescendo\" song=\"", url, "\" pluginspage=\"") +
                   std::string(PLUGINPAGE) + "\" width=200 height=55>";
        // The L choice writes only a link's opening tag, with no "</A>" after it.
        case DropAudio::L: return dropLinkOpen(url);
    }
    // This is reached only for a value outside the four enumerators, and then no markup is
    // written.
    return {};
}

bool dropFile(EditorOps& ops, const FileDropRequest& request) {
    const std::string extension = fileExtension(request.file);
    switch (dropKind(extension)) {
        case DropKind::Link:
            // A dropped page wraps the selection, while pictures and sounds are inserted in front
            // of it.
            html2(ops, dropLinkOpen(addressFor(request)), std::string(kLinkClose));
            return true;
        case DropKind::Picture: {
            // pictureKind runs again on the same extension. When measurePicture gives no size,
            // imageMarkup leaves width and height out.
            const auto size = measurePicture(request.file, pictureKind(extension));
            html1(ops, imageMarkup(addressFor(request), size));
            return true;
        }
        case DropKind::Sound:
            html1(ops, soundMarkup(request.audio, addressFor(request)));
            return true;
        case DropKind::Nothing: break;
    }
    // An unknown extension inserts nothing and returns false, so the caller can tell that nothing
    // happened.
    return false;
}

void linkFile(EditorOps& ops, const FileDropRequest& request) {
    // No extension check is made here, so any file can be linked this way, whatever its type.
    html2(ops, keyLinkOpen(addressFor(request)), std::string(kLinkClose));
}

}  // namespace wrenfold
