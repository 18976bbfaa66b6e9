// The file-name box and the folder box: a text field with a browse button at its right. The
// browse button asks through wf::prompter() (openFile / chooseFolder), so tests script it.
//
// Two looks: the whole box (field and button), or button only (setButtonOnly(true)) for a
// picker that stands beside a field of the dialog's own; it still holds the picked name.
//
//   auto* picker = new wf::FileNameEdit(this);
//   picker->setObjectName("FilenameEdit1");
//   picker->setFilters({{"Audio files", "*.mid;*.au"}, {"All files (*.*)", "*.*"}});
//   connect(picker, &wf::FileNameEdit::filePicked, this, &Dlg::FilenameEdit1Change);
#pragma once

#include <QWidget>
#include <vector>

#include "platform/ui/Prompter.h"

class QLineEdit;
class QToolButton;

namespace wf {

// What both boxes share: the field, the button, the held text.
class BrowseEdit : public QWidget {
    Q_OBJECT
  public:
    // The held text: the picked (or typed) file or folder name; empty at first.
    QString text() const;
    void setText(const QString& text);
    // Hides the field and leaves the button; the held text stays readable through text().
    void setButtonOnly(bool buttonOnly);
    bool buttonOnly() const;
    // The caption of the browse dialog.
    void setDialogCaption(const QString& caption) { caption_ = caption; }
    // Where the browse dialog starts when the held text names no folder.
    void setInitialFolder(const QString& folder) { initialFolder_ = folder; }

    QLineEdit* lineEdit() const { return edit_; }
    QToolButton* browseButton() const { return button_; }

    // What the button does; true when something was picked (text() then holds it).
    virtual bool browse() = 0;

  signals:
    // The held text changed: typed into the field, picked, or set.
    void textChanged(const QString& text);
    // A file or folder was picked with the browse button (after textChanged).
    void picked(const QString& path);

  protected:
    explicit BrowseEdit(QWidget* parent);
    // The folder the dialog opens in: the held name's folder, else the initial folder.
    QString startFolder(bool textIsFolder) const;
    void takePick(const QString& path);

    QString caption_;
    QString initialFolder_;

  private:
    QLineEdit* edit_;
    QToolButton* button_;
};

// A file-name box. Any file may be chosen unless filters are set.
class FileNameEdit : public BrowseEdit {
    Q_OBJECT
  public:
    explicit FileNameEdit(QWidget* parent = nullptr);

    QString fileName() const { return text(); }
    void setFileName(const QString& name) { setText(name); }
    // Filters of the open dialog, in order; the first is chosen when it opens.
    void setFilters(std::vector<FileFilter> filters) { filters_ = std::move(filters); }

    bool browse() override;

  signals:
    // A file was picked with the browse button: its full path.
    void filePicked(const QString& path);

  private:
    std::vector<FileFilter> filters_;
};

// A folder box.
class DirectoryEdit : public BrowseEdit {
    Q_OBJECT
  public:
    explicit DirectoryEdit(QWidget* parent = nullptr);

    QString directory() const { return text(); }
    void setDirectory(const QString& folder) { setText(folder); }

    bool browse() override;

  signals:
    // A folder was picked with the browse button: its full path.
    void folderPicked(const QString& path);
};

}  // namespace wf
