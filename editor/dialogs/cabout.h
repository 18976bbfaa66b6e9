// TAboutBox: the editor's about box, shown modally from the Help menu.
#pragma once

#include <QDialog>

namespace wrenfold {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // The link's text: the program's own manual, installed with it.
    static QString manualLinkText();

signals:
    // The link was clicked; the box has closed, and the main window shows the manual.
    void manualRequested();
};

}  // namespace wrenfold
