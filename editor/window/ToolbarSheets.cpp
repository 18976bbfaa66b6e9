// The tag toolbar's widgets, made from the toolbar table.
#include "editor/window/ToolbarSheets.h"

#include "platform/ui/ErrorHandler.h"

#include <QAction>
#include <QColor>
#include <QFontMetrics>
#include <QIcon>
#include <QMenu>
#include <QPalette>
#include <QRect>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <map>

// The icons live in a static library, whose resource initialiser the linker would drop.
static void initToolbarResources() { Q_INIT_RESOURCE(toolbar); }

namespace wrenfold {

namespace {

// The caption fonts are Windows families; map them to the nearest ones Linux systems ship.
void installFontSubstitutes() {
    // The static local is initialised only on the first call, so the substitution lists are
    // registered once per process however many caption fonts are built; captionFont calls this
    // before each font it makes.
    static const bool installed = [] {
        QFont::insertSubstitutions("MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans",
                                                     "Arimo", "Nimbus Sans", "DejaVu Sans"});
        QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo", "Nimbus Sans",
                                             "DejaVu Sans"});
        QFont::insertSubstitutions("Arial Black", {"Archivo Black", "DejaVu Sans", "Nimbus Sans",
                                                   "Liberation Sans"});
        QFont::insertSubstitutions("Courier", {"Courier New", "Liberation Mono", "Cousine",
                                               "Nimbus Mono PS", "DejaVu Sans Mono"});
        return true;
    }();
    (void)installed;
}

// Colours a caption from the table's 0xRRGGBB value; kDefaultCaptionColor (-1) returns at once and
// leaves the button's palette as the style made it.
void setCaptionColor(QToolButton& button, int rgb) {
    if (rgb == kDefaultCaptionColor) return;
    QPalette palette = button.palette();
    // A QColor made from a QRgb ignores the alpha byte and is opaque, so the table's values need
    // no alpha; for example 0xFF0000 gives pure red.
    const QColor color(QRgb(static_cast<unsigned>(rgb)));
    // A disabled button keeps the palette's grey so it still reads as disabled.
    palette.setColor(QPalette::Active, QPalette::ButtonText, color);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, color);
    button.setPalette(palette);
}

// A caption wider than its button keeps its face and size but is drawn narrower (condensed
// down to 70%), so that neighbouring captions never run together: the fonts that stand in for
// the toolbar's faces are wider than the ones it was laid out for.
QFont fittedFont(QFont font, const QString& caption, int buttonWidth) {
    // Three pixels of the button stay free, and the stretch is the share of the natural width that
    // fits. Example: a 23-pixel button leaves room 20; a caption 25 pixels wide gets stretch 2000
    // / 25 = 80, while one 40 pixels wide would get 50 and is held at 70, so it can still overflow
    // a little.
    const int room = buttonWidth - 3;
    const int wide = QFontMetrics(font).horizontalAdvance(caption);
    if (wide > room) font.setStretch(std::max(70, room * 100 / wide));
    return font;
}

// A non-null caption makes a text button, otherwise the icon name picks the picture; the font of a
// picture entry is never read here.
void showFace(QToolButton& button, const ToolButtonDef& def) {
    if (def.caption) {
        const QString caption = QString::fromUtf8(def.caption);
        button.setText(caption);
        button.setFont(fittedFont(captionFont(def.font), caption, def.width));
        setCaptionColor(button, def.font.rgb);
        button.setToolButtonStyle(Qt::ToolButtonTextOnly);
    } else {
        // Example: icon "bold" loads ":/toolbar/bold.svg" from the resource that
        // initToolbarResources registers.
        button.setIcon(QIcon(QStringLiteral(":/toolbar/%1.svg").arg(QLatin1String(def.icon))));
        button.setIconSize(QSize(16, 16));
        button.setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
}

// Fills the menu with this objectName from every popup item whose menu field matches, in table
// order; the window is its parent, so the menu lives as long as the window.
QMenu* buildMenu(const TagToolbarParts& parts, const char* name) {
    auto* menu = new QMenu(parts.window);
    menu->setObjectName(name);
    for (const PopupItemDef& item : popupItems()) {
        if (std::string_view(item.menu) != name) continue;
        QAction* action = menu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(item.name);
        const auto activeEditor = parts.activeEditor;
        // item refers into the vector popupItems returns, a function-local static that lives for
        // the whole program, so capturing it by reference stays valid. The editor is asked for at
        // click time, so the markup goes to whichever document is active then, and nowhere when
        // activeEditor returns null.
        QObject::connect(action, &QAction::triggered, menu, [activeEditor, &item] {
            wf::runGuarded([&] {
                if (EditorOps* ops = activeEditor()) runPopupItem(*ops, item);
            });
        });
    }
    return menu;
}

// Connects one button according to its action; menu is the popup named by def.open, or null when
// no popup items carry that menu name.
void wire(const TagToolbarParts& parts, QToolButton* button, const ToolButtonDef& def,
          QMenu* menu) {
    const auto activeEditor = parts.activeEditor;
    switch (def.action) {
    case ToolAction::Insert:
    case ToolAction::InsertLines:
    case ToolAction::Wrap:
        // def is captured by reference for the same reason as the popup items: it lives in the
        // static button table.
        QObject::connect(button, &QToolButton::clicked, button, [activeEditor, &def] {
            wf::runGuarded([&] {
                if (EditorOps* ops = activeEditor()) runFixedMarkup(*ops, def);
            });
        });
        break;
    case ToolAction::Popup: {
        // A Popup button whose menu was never built has nothing to open, so it stays on its sheet
        // but disabled.
        if (!menu) {
            button->setEnabled(false);
            break;
        }
        QWidget* window = parts.window;
        QWidget* panel = parts.pnlToolBar;
        // The pointers are copied into the lambda, and the position is worked out anew on each
        // click, so a window that has moved still gets its menu at the button.
        QObject::connect(button, &QToolButton::clicked, button, [=] {
            execToolbarPopup(*menu, *window, *button, *panel);
        });
        break;
    }
    case ToolAction::Command: break;  // the main window connects its handler by name
    }
}

}  // namespace

// Maps a table face to a family that installFontSubstitutes gives substitutes for, with a style
// hint as a further fallback when none of those families is installed.
QFont captionFont(const CaptionFont& font) {
    installFontSubstitutes();
    QFont f;
    switch (font.face) {
    case CaptionFace::SansSerif:
        f.setFamily("MS Sans Serif");
        f.setStyleHint(QFont::SansSerif);
        break;
    case CaptionFace::Arial:
        f.setFamily("Arial");
        f.setStyleHint(QFont::SansSerif);
        break;
    case CaptionFace::ArialBlack:
        f.setFamily("Arial Black");
        f.setStyleHint(QFont::SansSerif);
        break;
    case CaptionFace::Courier:
        f.setFamily("Courier");
        f.setStyleHint(QFont::TypeWriter);
        break;
    }
    // The sizes come from the table: 8 points for most captions, 10 for the Arial Black and
    // Courier presets.
    f.setPointSize(font.points);
    // A substitute for Arial Black is a regular family: ask it for its heaviest weight.
    if (font.face == CaptionFace::ArialBlack)
        f.setWeight(QFont::Black);
    else
        f.setBold(font.bold);
    f.setUnderline(font.underline);
    return f;
}

// Example: "Paragraph\r\nWith open tag only" becomes two tooltip lines joined by a single "\n".
QString tooltipFromHint(const char* hint) {
    return QString::fromUtf8(hint).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QPoint toolbarPopupPosition(const QWidget& window, const QWidget& button,
                            const QWidget& pnlToolBar) {
    // frameGeometry includes the window frame, so the point starts at the window's outer corner;
    // the button's and panel's positions are relative to their parents, and toolbarPopupPoint adds
    // them with its fixed offsets.
    const QPoint w = window.frameGeometry().topLeft();
    const ScreenPoint p = toolbarPopupPoint({w.x(), w.y()}, {button.x(), button.y()},
                                            {pnlToolBar.x(), pnlToolBar.y()});
    return {p.x, p.y};
}

QAction* execToolbarPopup(QMenu& menu, const QWidget& window, const QWidget& button,
                          const QWidget& pnlToolBar) {
    return menu.exec(toolbarPopupPosition(window, button, pnlToolBar));
}

// The menus are made before the buttons so that each Popup button can be handed its menu as it is
// wired.
TagToolbar buildTagToolbar(const TagToolbarParts& parts) {
    initToolbarResources();
    TagToolbar toolbar;
    std::map<std::string, QMenu*> menus;
    for (const PopupItemDef& item : popupItems()) {
        // One menu per distinct menu name, in the order the names first appear; buildMenu has
        // already put every later item of that name into it, so repeats are skipped.
        if (menus.count(item.menu)) continue;
        QMenu* menu = buildMenu(parts, item.menu);
        menus[item.menu] = menu;
        toolbar.menus.push_back(menu);
    }
    for (const ToolButtonDef& def : toolbarButtons()) {
        auto* sheet = parts.window->findChild<QWidget*>(def.sheet);
        // A button whose sheet is not among the window's children is skipped, so buttons holds
        // only the ones made, still in table order.
        if (!sheet) continue;
        QToolButton* button =
            parts.makeButton(sheet, def.name, QRect(def.left, def.top, def.width, def.height),
                             tooltipFromHint(def.hint));
        showFace(*button, def);
        // Only Popup buttons look up a menu, by the name in open; any other action, or a name with
        // no menu, passes null.
        const auto menu = def.action == ToolAction::Popup ? menus.find(def.open) : menus.end();
        wire(parts, button, def, menu != menus.end() ? menu->second : nullptr);
        toolbar.buttons.push_back(button);
    }
    return toolbar;
}

}  // namespace wrenfold
