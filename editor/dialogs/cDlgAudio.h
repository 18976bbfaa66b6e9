// TdlgAudio, the background sound dialog: the sound file's path and the browser style the
// element is written in.
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace wf {
class FileNameEdit;
class RadioGroup;
}  // namespace wf

namespace wrenfold {

class TdlgAudio : public QDialog {
    Q_OBJECT
  public:
    // activePath is the active document's path ("" when untitled); panelFolder the folder the
    // file panel shows. A picked file's path is written relative to one of them.
    TdlgAudio(QString activePath, QString panelFolder, QWidget* parent = nullptr);

    // A file was picked with the browse button: the path field gets its relative address.
    void BtnAudFnEditChange();

    QLineEdit* EditAudioFn = nullptr;
    wf::FileNameEdit* BtnAudFnEdit = nullptr;  // the browse button beside EditAudioFn
    wf::RadioGroup* RGAudio = nullptr;         // 0 Netscape, 1 Internet Explorer, 2 Crescendo
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

  private:
    QString activePath_;
    QString panelFolder_;
};

}  // namespace wrenfold
