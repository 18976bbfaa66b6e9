// TForm1: the Style Sheets sheet. Each handler runs its dialog and, after OK, hands the boxes
// to a builder of markup/StyleSheets in the active document's bytes.
#include "editor/window/cwrenfold.h"

#include "editor/dialogs/cdlgCSS.h"
#include "editor/dialogs/cdlgStyImage.h"
#include "editor/dialogs/cdlgStyType.h"
#include "editor/dialogs/cdlgclassname.h"
#include "editor/markup/StyleSheets.h"
#include "platform/ui/FileControls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace wrenfold {

namespace {

// Runs the class name dialog and wraps the selection in element with that class.
void wrapInClass(TForm1& form, std::string_view element) {
    // The dialog is parented to the form, so it opens over the main window.
    TdlgClassName dialog(&form);
    if (!wf::prompter().execDialog(dialog)) return;
    DocumentEditor* memo = form.ActiveMemo();
    // The class name is encoded in the active document's bytes before classWrap builds the opening
    // and closing tags around the element.
    const ClassWrap wrap = classWrap(element, memo->encode(dialog.edtClassName->text()));
    form.OpenTag = wrap.open;
    form.CloseTag = wrap.close;
    // The tags are first stored in the form's OpenTag and CloseTag, so they remain there after
    // html2 has wrapped the selection.
    form.html2(form.OpenTag, form.CloseTag);
}

// The text of a dialog's boxes as bytes of the active document.
struct DocumentBytes {
    // Not owned: it points at the active editor and is used only within the handler that makes it.
    const DocumentEditor* memo;
    std::string operator()(const QLineEdit* box) const { return memo->encode(box->text()); }
    // A combo box gives its current text, typed or picked. Overloading on the box type lets each
    // handler read every field through the same call.
    std::string operator()(const QComboBox* box) const { return memo->encode(box->currentText()); }
};

}  // namespace

void TForm1::CSSClick() {
    // Like the image picker, the dialog starts from the active document's path box and the folder
    // of the directory list.
    TDlgCSS dialog(ActiveFileEdit()->text(), DirectoryListBox1()->directory(), this);
    if (!wf::prompter().execDialog(dialog)) return;
    // The chosen style sheet's file name is encoded, built into a link tag and handed to html1 to
    // insert.
    html1(styleSheetLinkTag(ActiveMemo()->encode(dialog.EditFNCss->text())));
}

void TForm1::sbStyTypeClassClick() {
    TdlgStyType dialog(this);
    if (!wf::prompter().execDialog(dialog)) return;
    DocumentEditor* memo = ActiveMemo();
    // Every field below is read through this, so all of them reach the rule builder as bytes of
    // the active document.
    const DocumentBytes bytes{memo};
    TypeRuleValues v;
    // The selector named in the type box heads the rule; the remaining boxes fill its properties.
    v.selector = bytes(dialog.edtTypeName);
    v.fontFamily = bytes(dialog.EditFontFamily);
    v.fontStyle = bytes(dialog.CBFontStyle);
    v.fontWeight = bytes(dialog.CBFontWeight);
    v.fontSize = bytes(dialog.CBFontSize);
    v.lineHeight = bytes(dialog.cbLineHeight);
    v.color = bytes(dialog.edtStyColor);
    v.background = bytes(dialog.edtStyBackground);
    v.wordSpacing = bytes(dialog.cbStyWordSpacing);
    v.letterSpacing = bytes(dialog.cbStyLetterSpacing);
    v.textIndent = bytes(dialog.cbStyIndent);
    v.whiteSpace = bytes(dialog.cbStyWhite);
    v.textAlign = bytes(dialog.cbStyTextAlign);
    v.textDecoration = bytes(dialog.cbStyDecoration);
    v.textCase = bytes(dialog.cbStyCase);
    v.fontVariant = bytes(dialog.cbStyVariant);
    writeTypeRule(*memo, v);
}

void TForm1::sbStyleDivClick() {
    // Element names are passed in upper case; classWrap puts them into both tags.
    wrapInClass(*this, "DIV");
}

void TForm1::sbStyleSpanClick() {
    wrapInClass(*this, "SPAN");
}

void TForm1::sbStyleParagraphClick() {
    wrapInClass(*this, "P");
}

void TForm1::sbStyImageClick() {
    TdlgStyImage dialog(this);
    if (!wf::prompter().execDialog(dialog)) return;
    DocumentEditor* memo = ActiveMemo();
    const DocumentBytes bytes{memo};
    ImageRuleValues v;
    // Relative is tested first, so it wins if both buttons were somehow checked; with neither
    // checked the position is None.
    v.position = dialog.rbRelative->isChecked()   ? ImagePosition::Relative
                 : dialog.rbAbsolute->isChecked() ? ImagePosition::Absolute
                                                  : ImagePosition::None;
    v.top = bytes(dialog.edtPosTop);
    v.right = bytes(dialog.edtPosRight);
    v.bottom = bytes(dialog.edtPosBottom);
    v.left = bytes(dialog.edtPosLeft);
    v.borderThickness = bytes(dialog.cbBorThick);
    v.borderStyle = bytes(dialog.cbBorStyle);
    v.borderColor = bytes(dialog.edtBorColor);
    v.padding = bytes(dialog.edtStyImgPad);
    v.margin = bytes(dialog.edtStyImgMar);
    v.verticalAlign = bytes(dialog.cbStyImgVert);
    // The wrap box supplies the float property.
    v.floatValue = bytes(dialog.cbStyImgWrap);
    writeImageRule(*memo, v);
}

}  // namespace wrenfold
