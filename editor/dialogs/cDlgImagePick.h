// TDlgImagePick, the image wizard's dialog: the path field with a browse button beside it,
// and the background check box. A picked file becomes a relative path in the field; the
// picker keeps the full path, whose picture is measured.
#pragma once

#include "editor/dialogs/WizardFrame.h"

class QCheckBox;
class QLineEdit;

namespace wf {
class FileNameEdit;
}

namespace wrenfold {

class TDlgImagePick : public WizardFrame {
    Q_OBJECT
  public:
    // activePath: the active document's path (empty when untitled); panelFolder: the file
    // panel's folder, which paths are relative to for an untitled document.
    TDlgImagePick(QString activePath, QString panelFolder, QWidget* parent = nullptr);

    // A file was picked: the path field becomes its address relative to the document.
    void FilenameEdit1Change();

    QLineEdit* EditImageFn = nullptr;
    wf::FileNameEdit* FilenameEdit1 = nullptr;
    QCheckBox* cbBackground = nullptr;

  private:
    QString activePath_;
    QString panelFolder_;
};

}  // namespace wrenfold
