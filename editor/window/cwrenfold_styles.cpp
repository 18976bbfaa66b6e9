// TForm1: the Style Sheets sheet. Each handler runs its dialog and, after OK, hands the boxes
// to a builder of markup/StyleSheets in the active document's bytes.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "editor/dialogs/cdlgCSS.h"
#include "editor/dialogs/cdlgStyImage.h"
#include "editor/dialogs/cdlgStyType.h"
#include "editor/dialogs/cdlgclassname.h"
#include "editor/markup/StyleSheets.h"
#include "editor/window/cwrenfold.h"
#include "platform/ui/FileControls.h"

namespace wrenfold {

namespace {

// Runs the class name dialog and wraps the selection in element with that class.
void wrapInClass(TForm1& form, std::string_view element) {
    TdlgClassName dialog(&form);
    if (!wf::prompter().execDialog(dialog)) return;
    DocumentEditor* memo = form.ActiveMemo();
    const ClassWrap wrap = classWrap(element, memo->encode(dialog.edtClassName->text()));
    form.OpenTag = wrap.open;
    form.CloseTag = wrap.close;
    form.html2(form.OpenTag, form.CloseTag);
}

}  // namespace

void TForm1::CSSClick() {
    TDlgCSS dialog(ActiveFileEdit()->text(), DirectoryListBox1()->directory(), this);
    if (!wf::prompter().execDialog(dialog)) return;
    html1(styleSheetLinkTag(ActiveMemo()->encode(dialog.EditFNCss->text())));
}

void TForm1::sbStyTypeClassClick() {
    TdlgStyType dialog(this);
    if (!wf::prompter().execDialog(dialog)) return;
    DocumentEditor* memo = ActiveMemo();
    const auto text = [memo](const QLineEdit* box) { return memo->encode(box->text()); };
    const auto pick = [memo](const QComboBox* box) { return memo->encode(box->currentText()); };
    TypeRuleValues v;
    v.selector = text(dialog.edtTypeName);
    v.fontFamily = text(dialog.EditFontFamily);
    v.fontStyle = pick(dialog.CBFontStyle);
    v.fontWeight = pick(dialog.CBFontWeight);
    v.fontSize = pick(dialog.CBFontSize);
    v.lineHeight = pick(dialog.cbLineHeight);
    v.color = text(dialog.edtStyColor);
    v.background = text(dialog.edtStyBackground);
    v.wordSpacing = pick(dialog.cbStyWordSpacing);
    v.letterSpacing = pick(dialog.cbStyLetterSpacing);
    v.textIndent = pick(dialog.cbStyIndent);
    v.whiteSpace = pick(dialog.cbStyWhite);
    v.textAlign = pick(dialog.cbStyTextAlign);
    v.textDecoration = pick(dialog.cbStyDecoration);
    v.textCase = pick(dialog.cbStyCase);
    v.fontVariant = pick(dialog.cbStyVariant);
    writeTypeRule(*memo, v);
}

void TForm1::sbStyleDivClick() {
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
    const auto text = [memo](const QLineEdit* box) { return memo->encode(box->text()); };
    const auto pick = [memo](const QComboBox* box) { return memo->encode(box->currentText()); };
    ImageRuleValues v;
    v.position = dialog.rbRelative->isChecked()   ? ImagePosition::Relative
                 : dialog.rbAbsolute->isChecked() ? ImagePosition::Absolute
                                                  : ImagePosition::None;
    v.top = text(dialog.edtPosTop);
    v.right = text(dialog.edtPosRight);
    v.bottom = text(dialog.edtPosBottom);
    v.left = text(dialog.edtPosLeft);
    v.borderThickness = pick(dialog.cbBorThick);
    v.borderStyle = pick(dialog.cbBorStyle);
    v.borderColor = text(dialog.edtBorColor);
    v.padding = text(dialog.edtStyImgPad);
    v.margin = text(dialog.edtStyImgMar);
    v.verticalAlign = pick(dialog.cbStyImgVert);
    v.floatValue = pick(dialog.cbStyImgWrap);
    writeImageRule(*memo, v);
}

}  // namespace wrenfold
