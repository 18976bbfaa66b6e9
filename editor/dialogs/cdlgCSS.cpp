// The style sheet link dialog.
#include "editor/dialogs/cdlgCSS.h"

#include "editor/dialogs/StyleDialogParts.h"
#include "editor/document/TextCodec.h"
#include "editor/markup/StyleSheets.h"
#include "platform/ui/BrowseEdit.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace wrenfold {

// The two paths are kept for BtnFnEditCSSChange, which needs them each time a sheet is picked.
TDlgCSS::TDlgCSS(QString activePath, QString panelFolder, QWidget* parent)
    : QDialog(parent), activePath_(std::move(activePath)), panelFolder_(std::move(panelFolder)) {
    setupStyleDialog(*this, "TDlgCSS", "Style Sheet", 218, 199);
    EditFNCss = textBox(this, "EditFNCss");
    BtnFnEditCSS = new wf::FileNameEdit(this);
    BtnFnEditCSS->setObjectName("BtnFnEditCSS");
    // Only its browse button shows: the sheet's name lives in EditFNCss.
    BtnFnEditCSS->setButtonOnly(true);
    // At 25 pixels only the browse button shows, next to the text box.
    BtnFnEditCSS->setFixedWidth(25);
    BtnFnEditCSS->setFilters({{"Style Sheets (*.css)", "*.css"}, {"All files (*.*)", "*.*"}});
    // Browsing starts where the link is written from.
    BtnFnEditCSS->setInitialFolder(activePath_.isEmpty() ? panelFolder_
                                                         : QFileInfo(activePath_).absolutePath());

    auto* row = new QHBoxLayout;
    // Zero spacing sets the browse button flush against the text box.
    row->setSpacing(0);
    row->addWidget(EditFNCss);
    row->addWidget(BtnFnEditCSS);
    auto* layout = new QVBoxLayout(this);
    // The stretches above and below the row centre it vertically in the fixed-size dialog.
    layout->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    layout->addLayout(okCancelRow(*this));
    EditFNCss->setFocus();

    connect(BtnFnEditCSS, &wf::FileNameEdit::filePicked, this, &TDlgCSS::BtnFnEditCSSChange);
}

// All three paths are converted to the std form, and styleSheetLinkText turns the picked path into
// link text. The result overwrites whatever was typed in the box.
void TDlgCSS::BtnFnEditCSSChange(const QString& picked) {
    EditFNCss->setText(
        qPath(styleSheetLinkText(stdPath(activePath_), stdPath(panelFolder_), stdPath(picked))));
}

}  // namespace wrenfold
