// TForm1: the wizards of the Standard and Fonts sheets. Each runs its dialog and hands the
// fields, in the document's bytes, to its builder in markup/ImageLink or markup/FontRule.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "editor/dialogs/cDlgEMail.h"
#include "editor/dialogs/cDlgFont.h"
#include "editor/dialogs/cDlgHR.h"
#include "editor/dialogs/cDlgImagePick.h"
#include "editor/dialogs/cDlgLink.h"
#include "editor/markup/FontRule.h"
#include "editor/markup/ImageLink.h"
#include "editor/window/cwrenfold.h"
#include "platform/Convert.h"
#include "platform/ui/BrowseEdit.h"
#include "platform/ui/ColorSwatch.h"
#include "platform/ui/FileControls.h"
#include "platform/ui/NumberField.h"
#include "platform/ui/SharedColor.h"

namespace wrenfold {

// A cancelled colour choice yields nullopt and inserts nothing; a chosen one is turned into text
// by wf::colorToString before it goes into the active document.
void TForm1::sbColorClick() {
    const std::optional<std::uint32_t> colour = wf::chooseSharedColor();
    if (colour) insertColorValue(*ActiveMemo(), wf::colorToString(*colour));
}

void TForm1::sbImageClick() {
    // The picker starts from the active document's path box and the folder the directory list
    // shows.
    TDlgImagePick dialog(ActiveFileEdit()->text(), DirectoryListBox1()->directory(), this);
    // Cancel returns before any box is read, so the document stays unchanged.
    if (!wf::prompter().execDialog(dialog)) return;
    DocumentEditor* memo = ActiveMemo();
    ImageValues values;
    // The typed image path is converted into the document's bytes, while the picked file goes
    // through stdPath as a file path and is not encoded.
    values.path = memo->encode(dialog.EditImageFn->text());
    values.pickedFile = stdPath(dialog.FilenameEdit1->fileName());
    values.background = dialog.cbBackground->isChecked();
    insertImage(*memo, values);
}

void TForm1::sbLinkClick() {
    TDlgLink dialog(this);
    if (!wf::prompter().execDialog(dialog)) return;
    DocumentEditor* memo = ActiveMemo();
    // The braced fields are taken in member order: URL, description, then target. Reordering them
    // here would swap what the link builder receives.
    insertLink(*memo, {memo->encode(dialog.EditURL->text()), memo->encode(dialog.EditDesc->text()),
                       memo->encode(dialog.EditTarget->text())});
}

void TForm1::sbAnchorLinkClick() {
    const std::optional<QString> name =
        wf::prompter().inputBox("Anchor Link", "Input Anchor Name:", QString());
    // Cancel gives nullopt and inserts nothing; a name confirmed while empty is still passed on as
    // empty bytes.
    if (name) insertAnchorLink(*ActiveMemo(), ActiveMemo()->encode(*name));
}

void TForm1::sbAnchorNameClick() {
    const std::optional<QString> name =
        wf::prompter().inputBox("Anchor Name", "Input Anchor Name:", QString());
    if (name) insertAnchorName(*ActiveMemo(), ActiveMemo()->encode(*name));
}

void TForm1::sbEMailClick() {
    TDlgEMail dialog(this);
    if (!wf::prompter().execDialog(dialog)) return;
    DocumentEditor* memo = ActiveMemo();
    // Address first, then the description, in the order of the value type's members.
    insertEMail(*memo, {memo->encode(dialog.EditEMail->text()),
                        memo->encode(dialog.EditDescription->text())});
}

void TForm1::sbHRClick() {
    TDlgHR dialog(this);
    if (!wf::prompter().execDialog(dialog)) return;
    DocumentEditor* memo = ActiveMemo();
    RuleValues values;
    // The alignment is whatever the combo box shows, typed or picked, in document bytes.
    values.align = memo->encode(dialog.CBAlign->currentText());
    values.size = memo->encode(dialog.EditSize->text());
    values.width = memo->encode(dialog.EditWidth->text());
    values.noShade = dialog.CheckBox1->isChecked();
    insertRule(*memo, values);
}

void TForm1::sbFontSelectClick() {
    TDlgFont dialog(this);
    if (!wf::prompter().execDialog(dialog)) return;
    DocumentEditor* memo = ActiveMemo();
    FontValues values;
    values.faces = memo->encode(dialog.edtFont->text());
    values.size = memo->encode(dialog.EditFontSize->text());
    values.withColor = dialog.CheckBoxColor->isChecked();
    // The colour text is passed as the swatch gives it, without encode, whether or not the colour
    // box is checked.
    values.colorText = dialog.EditColor->colorText();
    insertFont(*memo, values);
}

}  // namespace wrenfold
