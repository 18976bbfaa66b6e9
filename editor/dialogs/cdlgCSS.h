// TDlgCSS: the external style sheet to link, typed or picked with the browse button. A picked
// sheet is written relative to the active document's folder (or, for an untitled document,
// to the file panel's folder).
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

namespace wf {
class FileNameEdit;
}

namespace wrenfold {

class TDlgCSS : public QDialog {
    Q_OBJECT
  public:
    // activePath: the active document's path ("" when untitled); panelFolder: the file
    // panel's folder.
    TDlgCSS(QString activePath, QString panelFolder, QWidget* parent = nullptr);

    // A sheet was picked (its full path): the box gets its link text, replacing what it held.
    void BtnFnEditCSSChange(const QString& picked);

    QLineEdit* EditFNCss = nullptr;
    wf::FileNameEdit* BtnFnEditCSS = nullptr;

  private:
    QString activePath_;
    QString panelFolder_;
};

}  // namespace wrenfold
