// The main window's place in "sorxfer.ini".
#include "ftp/window/WindowPlace.h"

#include "platform/IniFile.h"

#include <string>

namespace sorxfer {

namespace {
const std::string kWindow = "Window";
}  // namespace

WindowPlace readWindowPlace(const QString& iniPath, QSize design) {
    const wf::IniFile ini(iniPath.toStdString());
    WindowPlace place;
    place.size = QSize(ini.readInteger(kWindow, "Width", design.width()),
                       ini.readInteger(kWindow, "Height", design.height()))
                     .expandedTo(design);
    // Any number is a place: a screen may lie left of or above the first one.
    if (ini.keyExists(kWindow, "Left") && ini.keyExists(kWindow, "Top"))
        place.pos = QPoint(ini.readInteger(kWindow, "Left", 0), ini.readInteger(kWindow, "Top", 0));
    place.maximized = ini.readInteger(kWindow, "Maximized", 0) != 0;
    return place;
}

void writeWindowPlace(const QString& iniPath, const QRect& normalGeometry, bool maximized) {
    // The file also holds the last password: it stays readable by its owner only, and the
    // five keys go to disk in one replacement.
    wf::IniFile ini(iniPath.toStdString(), wf::FileAccess::OwnerOnly);
    ini.writeStrings(kWindow, {{"Left", std::to_string(normalGeometry.x())},
                               {"Top", std::to_string(normalGeometry.y())},
                               {"Width", std::to_string(normalGeometry.width())},
                               {"Height", std::to_string(normalGeometry.height())},
                               {"Maximized", maximized ? "1" : "0"}});
}

}  // namespace sorxfer
