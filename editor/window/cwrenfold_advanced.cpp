// TForm1: the Advanced sheet's commands: the form element and selection menu, the background
// sound, the marquee and the script block.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "editor/dialogs/cDlgAudio.h"
#include "editor/dialogs/cdlgForm.h"
#include "editor/dialogs/cdlgMarquee.h"
#include "editor/markup/BackgroundSound.h"
#include "editor/markup/Form.h"
#include "editor/markup/Marquee.h"
#include "editor/markup/ScriptBlock.h"
#include "editor/window/cwrenfold.h"
#include "platform/ui/FileControls.h"
#include "platform/ui/NumberField.h"
#include "platform/ui/RadioGroup.h"

namespace wrenfold {

// A cancelled dialog inserts nothing; otherwise the name, method and action go through the active
// editor's encode(), so writeForm gets them in the document's bytes, as html1 and html2 expect.
void TForm1::sbFormClick() {
    TdlgForm dialog(this);
    if (!wf::prompter().execDialog(dialog)) return;
    DocumentEditor* memo = ActiveMemo();
    writeForm(*memo, {memo->encode(dialog.edtFormName->text()),
                      memo->encode(dialog.cbFormMethod->currentText()),
                      memo->encode(dialog.edtFormAction->text())});
}

void TForm1::sbFormMenuClick() {
    writeSelectionMenu(*ActiveMemo());
}

void TForm1::sbJavaScriptClick() {
    writeScriptBlock(*ActiveMemo());
}

void TForm1::sbBGSoundClick() {
    // The dialog is given the active document's path box text and the file list's folder.
    TdlgAudio dialog(ActiveFileEdit()->text(), FileListBox1()->directory(), this);
    if (!wf::prompter().execDialog(dialog)) return;
    DocumentEditor* memo = ActiveMemo();
    // The radio group's item index is cast straight to SoundStyle, so the order of its items must
    // match that enum's order.
    writeBackgroundSound(*memo, {memo->encode(dialog.EditAudioFn->text()),
                                 static_cast<SoundStyle>(dialog.RGAudio->itemIndex())});
}

void TForm1::sbMarqueeClick() {
    TDlgMarquee dialog(this);
    if (!wf::prompter().execDialog(dialog)) return;
    DocumentEditor* memo = ActiveMemo();
    // Number fields go in as the document's bytes too: each one's text is encoded with the same
    // editor.
    const auto text = [memo](const wf::NumberField* field) { return memo->encode(field->text()); };
    MarqueeFields m;
    m.text = memo->encode(dialog.EditText->text());
    m.align = memo->encode(dialog.ComboAlign->currentText());
    m.height = text(dialog.EditHeight);
    m.heightPercent = dialog.CBHeightPer->isChecked();
    m.width = text(dialog.EditWidth);
    m.widthPercent = dialog.CBWidthPer->isChecked();
    // As with direction below, the radio item index becomes the enum value directly, so the
    // dialog's items and the enum must keep the same order.
    m.behavior = static_cast<MarqueeBehavior>(dialog.RadioGroupBehav->itemIndex());
    m.scrollAmount = text(dialog.EditSA);
    m.scrollDelay = text(dialog.EditSD);
    m.direction = static_cast<MarqueeDirection>(dialog.RadioGroupDirect->itemIndex());
    m.bgColorOn = dialog.CheckBoxBGColor->isChecked();
    // Both the colour and whether one was picked are passed; bgColorOn, from the check box, is
    // kept separately.
    m.bgColor = dialog.backgroundRgb();
    m.bgColorPicked = dialog.backgroundPicked();
    m.hspace = text(dialog.EditHSpace);
    m.vspace = text(dialog.EditVSpace);
    m.loopInfinite = dialog.CheckBoxLoop->isChecked();
    m.loop = text(dialog.EditLoop);
    writeMarquee(*memo, m);
}

}  // namespace wrenfold
