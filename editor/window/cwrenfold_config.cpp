// The editor's settings file.
#include "editor/window/cwrenfold_config.h"

#include "platform/IniFile.h"

#include <algorithm>
#include <cctype>

namespace wrenfold {

namespace {
// Section names of the settings file; each read and write below pairs one of them with a key.
const std::string kDirectory = "Directory";
const std::string kAudio = "DandDAudio";
const std::string kTagLists = "TagLists";
const std::string kNetscape = "Netscape";
const std::string kCustom = "CustomButton";

}  // namespace

EditorSettings readEditorSettings(const wf::IniFile& ini, const std::string& defaultDirectory) {
    EditorSettings s;
    s.directory = ini.readString(kDirectory, "DirectoryListBox", defaultDirectory);
    // A missing audio key gives 1, and so does any stored value outside 0 .. 3: for example, 7 or
    // -1 both become 1.
    s.audioIndex = ini.readInteger(kAudio, "ItemIndex", 1);
    if (s.audioIndex < 0 || s.audioIndex > 3) s.audioIndex = 1;
    s.tagList1 = ini.readString(kTagLists, "TagList1");
    s.tagList2 = ini.readString(kTagLists, "TagList2");
    s.netscapeLocation = ini.readString(kNetscape, "Location");
    // Button n uses slot n-1 and the keys "Caption" n, "C" n "Open" and "C" n "Close"; for n = 3
    // the caption defaults to "3".
    for (int n = 1; n <= kCustomButtonCount; ++n) {
        CustomButtonSetting& b = s.custom[static_cast<std::size_t>(n - 1)];
        const std::string number = std::to_string(n);
        b.caption = ini.readString(kCustom, "Caption" + number, number);
        b.open = ini.readString(kCustom, "C" + number + "Open");
        b.close = ini.readString(kCustom, "C" + number + "Close");
    }
    return s;
}

// Only these five keys are written here; the custom buttons' keys are left as their setup wrote
// them.
void writeEditorSettings(wf::IniFile& ini, const EditorSettings& s) {
    ini.writeString(kDirectory, "DirectoryListBox", s.directory);
    ini.writeInteger(kAudio, "ItemIndex", s.audioIndex);
    ini.writeString(kTagLists, "TagList1", s.tagList1);
    ini.writeString(kTagLists, "TagList2", s.tagList2);
    ini.writeString(kNetscape, "Location", s.netscapeLocation);
}

}  // namespace wrenfold
