// TdlgNew: the New File dialog. It gathers a file name, a folder and a file type and, for an
// HTML page, its title, colours, background image and search-engine descriptions.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace wf {
class ColorSwatch;
class DirectoryEdit;
class FileNameEdit;
class RadioGroup;
}  // namespace wf

namespace wrenfold {

class TdlgNew : public QDialog {
    Q_OBJECT
  public:
    // panelFolder: the file panel's folder, where the folder box and both browsers start.
    explicit TdlgNew(const QString& panelFolder, QWidget* parent = nullptr);

    wf::RadioGroup* rgFileType = nullptr;  // 0 "HTML File", 1 "BlankDocument"
    QLineEdit* edtFileName = nullptr;
    QLineEdit* edtDirectory = nullptr;
    wf::DirectoryEdit* rxdeDirectory = nullptr;
    QLineEdit* edtTitle = nullptr;
    QLineEdit* edtBGImage = nullptr;
    wf::FileNameEdit* rxfeBGImage = nullptr;
    wf::ColorSwatch* edtBGColor = nullptr;
    wf::ColorSwatch* edtTextColor = nullptr;
    wf::ColorSwatch* edtLinkColor = nullptr;
    wf::ColorSwatch* edtVLinkColor = nullptr;
    wf::ColorSwatch* edtALinkColor = nullptr;
    QLineEdit* edtMetaDesc = nullptr;
    QLineEdit* edtMetaKey = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    bool isHtmlFile() const;
    // The folder box's text, ending with a separator unless it is empty.
    QString folder() const;
    // The new document's path: the folder followed by the file name as typed.
    QString path() const;

    void rxdeDirectoryChange(const QString& folder);
    void rxfeBGImageChange(const QString& file);
    // Closes with OK unless the file name is empty, which is reported instead.
    void OKBtnClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool placed_ = false;
};

}  // namespace wrenfold
