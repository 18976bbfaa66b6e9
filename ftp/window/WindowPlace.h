// Where the main window stands: its size, place and maximised state, kept in the section
// "Window" of "sorxfer.ini".
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace sorxfer {

struct WindowPlace {
    QSize size;                 // of the client area, never below the design size
    std::optional<QPoint> pos;  // of the client area; none: centre the window
    bool maximized = false;
};

// Reads the place from iniPath. A missing size key reads as the design size, a missing Left or
// Top key as no place (centred); a stored size below the design size is raised to it.
WindowPlace readWindowPlace(const QString& iniPath, QSize design);
// Writes the window's normal (not maximised) client geometry and whether it is maximised.
// Throws wf::Error("Unable to write to " + path) when the system refuses.
void writeWindowPlace(const QString& iniPath, const QRect& normalGeometry, bool maximized);

}  // namespace sorxfer
