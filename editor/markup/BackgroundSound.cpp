// The background sound element.
#include "editor/markup/BackgroundSound.h"

#include "editor/document/Insertion.h"
#include "editor/document/myutils.h"
#include "editor/markup/FileDrop.h"
#include "platform/Paths.h"

namespace wrenfold {

std::string soundFieldPath(std::string_view activePath, std::string_view panelFolder,
                           std::string_view picked) {
    // The base is the document's folder, or else the panel's folder with a trailing separator.
    // With neither, the base is empty.
    return RelativeUrl(linkBaseFolder(activePath, panelFolder), std::string(picked));
}

std::string backgroundSoundMarkup(SoundStyle style, std::string_view file) {
    switch (style) {
        case SoundStyle::Netscape:
            // Netscape style is built here and not through soundMarkup. This EMBED has no width,
            // height or loop, unlike DropAudio::N.
            return "<EMBED src=\"" + std::string(file) + "\" autostart=true>";
        // A dropped sound is written the same way in these two styles.
        case SoundStyle::InternetExplorer:
            return soundMarkup(DropAudio::IE, file);
        case SoundStyle::Crescendo:
            return soundMarkup(DropAudio::C, file);
    }
    // This is reached only for a value outside the three enumerators, and then no markup is
    // written.
    return {};
}

void writeBackgroundSound(EditorOps& ops, const SoundFields& fields) {
    // The file text goes between the quotes as it is; nothing inside it is escaped.
    html1(ops, backgroundSoundMarkup(fields.style, fields.file));
}

}  // namespace wrenfold
