// The colour swatch over the shared colour dialog.
#include "platform/ui/ColorSwatch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

#include "platform/Convert.h"
#include "platform/ui/SharedColor.h"

namespace wf {

namespace {

// How a colour looks on screen: system colours take the palette's role that stands for them.
QColor screenColor(std::uint32_t color, const QPalette& palette) {
    // Only the listed system-colour offsets have a palette role of their own; every other system
    // colour is drawn in the Window role.
    if (isSystemColor(color)) {
        switch (color - kSystemColorBase) {
            case 5:
                return palette.color(QPalette::Base);  // window background
            case 8:
                return palette.color(QPalette::Text);  // window text
            case 13:
                return palette.color(QPalette::Highlight);
            case 14:
                return palette.color(QPalette::HighlightedText);
            case 15:
                return palette.color(QPalette::Button);
            case 18:
                return palette.color(QPalette::ButtonText);
            case 24:
                return palette.color(QPalette::ToolTipBase);
            case 23:
                return palette.color(QPalette::ToolTipText);
            default:
                return palette.color(QPalette::Window);
        }
    }
    // Ordinary values are 00BBGGRR, so red is the low byte: 0x00FF8000 gives red 0, green 0x80,
    // blue 0xFF.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace

ColorSwatch::ColorSwatch(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Paints the starting colour_, so the swatch shows it before any setColor.
    paintColor();
}

void ColorSwatch::setColor(std::uint32_t color) {
    // An unchanged colour neither repaints nor emits colorChanged. A dialog choice equal to the
    // current colour still makes chooseColor return true, yet nothing is signalled.
    if (color == color_) return;
    color_ = color;
    paintColor();
    emit colorChanged(color_);
}

std::string ColorSwatch::colorText() const {
    return colorToString(color_);
}

bool ColorSwatch::chooseColor() {
    const std::optional<std::uint32_t> chosen = chooseSharedColor();
    if (!chosen) return false;
    setColor(*chosen);
    return true;
}

QSize ColorSwatch::sizeHint() const {
    return {64, fontMetrics().height() + 8};
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left-button release inside the frame counts, so pressing and then dragging off the
    // swatch cancels. clicked goes out before the dialog, whatever the dialog returns.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
        chooseColor();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void ColorSwatch::keyPressEvent(QKeyEvent* event) {
    // Space with any modifier held goes on to QFrame like any other key.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        emit clicked();
        chooseColor();
        return;
    }
    QFrame::keyPressEvent(event);
}

void ColorSwatch::paintColor() {
    QPalette pal = palette();
    // System colours are resolved against a default-constructed QPalette, not this widget's own
    // palette. The Window role is the one autoFillBackground fills.
    pal.setColor(QPalette::Window, screenColor(color_, QPalette()));
    setPalette(pal);
}

}  // namespace wf
