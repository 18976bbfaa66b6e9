// TForm1: the tag toolbar's buttons and popup menus, the tag and attribute lists window and
// the two boxes of the Tag List sheet.
#include "editor/window/cwrenfold.h"

#include "editor/window/ToolbarSheets.h"
#include "editor/dialogs/cDlgTagandAttrib.h"
#include "editor/markup/TagEntry.h"
#include "platform/ui/ErrorHandler.h"

#include <QComboBox>
#include <QToolButton>

#include <vector>

namespace wrenfold {

namespace {

void onClick(TForm1* form, QToolButton* button, void (TForm1::*command)()) {
    wf::connectGuarded(button, &QToolButton::clicked, form, command);
    button->setEnabled(true);
}

struct ToolbarCommand {
    const char* button;  // objectName of a Command button of the toolbar table
    void (TForm1::*handler)();
};

// The handlers of the toolbar's Command buttons (the wizards).
const std::vector<ToolbarCommand>& toolbarCommands() {
    static const std::vector<ToolbarCommand> commands = {
        {"sbColor", &TForm1::sbColorClick},
        {"sbImage", &TForm1::sbImageClick},
        {"sbLink", &TForm1::sbLinkClick},
        {"sbAnchorLink", &TForm1::sbAnchorLinkClick},
        {"sbAnchorName", &TForm1::sbAnchorNameClick},
        {"sbEMail", &TForm1::sbEMailClick},
        {"sbHR", &TForm1::sbHRClick},
        {"sbFontSelect", &TForm1::sbFontSelectClick},
        {"sbOrderedList", &TForm1::sbOrderedListClick},
        {"sbUnorderedList", &TForm1::sbUnorderedListClick},
        {"sbDefinitionList", &TForm1::sbDefinitionListClick},
        {"sbTableWiz", &TForm1::sbTableWizClick},
        {"sbForm", &TForm1::sbFormClick},
        {"sbFormMenu", &TForm1::sbFormMenuClick},
        {"sbJavaScript", &TForm1::sbJavaScriptClick},
        {"sbBGSound", &TForm1::sbBGSoundClick},
        {"sbMarquee", &TForm1::sbMarqueeClick},
        {"sbFrameWizard", &TForm1::sbFrameWizardClick},
        {"CSS", &TForm1::CSSClick},
        {"sbStyTypeClass", &TForm1::sbStyTypeClassClick},
        {"sbStyleDiv", &TForm1::sbStyleDivClick},
        {"sbStyleSpan", &TForm1::sbStyleSpanClick},
        {"sbStyleParagraph", &TForm1::sbStyleParagraphClick},
        {"sbStyImage", &TForm1::sbStyImageClick},
    };
    return commands;
}

}  // namespace

bool TForm1::hasToolbarCommand(const QString& button) {
    for (const ToolbarCommand& c : toolbarCommands())
        if (button == QLatin1String(c.button)) return true;
    return false;
}

void TForm1::setupTagToolbar() {
    TagToolbarParts parts;
    parts.window = this;
    parts.pnlToolBar = findChild<QWidget*>("pnlToolBar");
    parts.makeButton = [this](QWidget* sheet, const QString& name, const QRect& geometry,
                              const QString& hint) {
        return addSpeedButton(sheet, name, geometry, hint);
    };
    parts.activeEditor = [this]() -> EditorOps* { return ActiveMemo(); };
    buildTagToolbar(parts);
    // A wizard's edits undo as one step, however many insertions it makes.
    for (const ToolbarCommand& c : toolbarCommands()) {
        QToolButton* button = findChild<QToolButton*>(c.button);
        wf::connectGuarded(button, &QToolButton::clicked, this, [this, handler = c.handler] {
            const CommandScope command(*ActiveMemo());
            (this->*handler)();
        });
        button->setEnabled(true);
    }

    onClick(this, findChild<QToolButton*>("sbTagList1"), &TForm1::sbTagList1Click);
    onClick(this, findChild<QToolButton*>("sbTagList2"), &TForm1::sbTagList2Click);
    onClick(this, findChild<QToolButton*>("sbSetupCustom"), &TForm1::sbSetupCustomClick);
    // The custom buttons sbC1 .. sbC10 keep the enabled state the settings give them.
    for (int n = 0; n < kCustomButtonCount; ++n)
        wf::connectGuarded(sbC(n), &QToolButton::clicked, this, [this, n] { sbCClick(n); });
}

void TForm1::sbListsClick() { wf::prompter().execDialog(*DlgTagandAttrib_); }

void TForm1::sbTagList1Click() { insertTagListText(cbTagList1()); }

void TForm1::sbTagList2Click() { insertTagListText(cbTagList2()); }

void TForm1::insertTagListText(const QComboBox* box) {
    DocumentEditor* memo = ActiveMemo();
    insertTagEntry(*memo, memo->encode(box->currentText()));
    // An empty box inserts nothing, but the editor still gets the focus back.
    memo->focusEditor();
}

}  // namespace wrenfold
