// The main window's place in "sorxfer.ini".
#include "ftp/window/WindowPlace.h"

#include "platform/IniFile.h"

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
    wf::IniFile ini(iniPath.toStdString());
    ini.writeInteger(kWindow, "Left", normalGeometry.x());
    ini.writeInteger(kWindow, "Top", normalGeometry.y());
    ini.writeInteger(kWindow, "Width", normalGeometry.width());
    ini.writeInteger(kWindow, "Height", normalGeometry.height());
    ini.writeInteger(kWindow, "Maximized", maximized ? 1 : 0);
}

}  // namespace sorxfer
