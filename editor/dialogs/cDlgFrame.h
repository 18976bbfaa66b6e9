// TDlgFrame, the frames wizard: a layout of two to four frames, drawn as a small picture, and
// each frame's name, source, scrolling, resize lock and size on a tab of its own.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

#include "editor/markup/Frames.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace wf {
class FileNameEdit;
}

namespace wrenfold {

class TDlgFrame : public QDialog {
    Q_OBJECT
  public:
    // activePath is the active document's path ("" when untitled) and panelFolder the file
    // panel's folder: the URL of a picked file is written relative to one of them.
    TDlgFrame(QString activePath, QString panelFolder, QWidget* owner = nullptr);

    // The controls of frame n (index 0 is frame 1).
    struct FrameControls {
        QWidget* tab = nullptr;  // TabSheet<n>
        QLineEdit* name = nullptr;
        QLineEdit* url = nullptr;
        wf::FileNameEdit* browse = nullptr;  // BtnF<n>URL
        QComboBox* scroll = nullptr;
        QCheckBox* noResize = nullptr;
        QComboBox* width = nullptr;
        QComboBox* height = nullptr;
        std::array<QLabel*, 5> labels{};  // Name, URL, Scrolling, Width, Height
    };
    const FrameControls& frame(int index) const { return frames_[static_cast<std::size_t>(index)]; }

    QComboBox* CBox1 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QFrame* PnlMain = nullptr;
    std::array<QLabel*, kFrameCount> Pnl{};  // Pnl1 .. Pnl4
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // The layout box's text and every frame's fields as they stand.
    QString layoutText() const;
    QString name(int index) const;
    QString url(int index) const;
    QString scrolling(int index) const;
    QString width(int index) const;
    QString height(int index) const;
    bool noResize(int index) const;

    void FormActivate();
    void CBox1Change();
    void PageControl2Change();
    // A size box of frame index changed: the picture follows; in "4 Frame" a change of the
    // first two heights warns when frame 4 has no room left.
    void sizeChange(int index, bool isHeight);
    void ResetFrameDialog();
    // A file was picked in the browse box of frame index.
    void BtnURLChange(int index, const QString& picked);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildFrameTab(int index);
    std::optional<FrameLayout> layout() const;
    void enableFrame(int index, bool on);
    // Places the panels for the chosen layout; true when frame 4 has no height left.
    bool drawPicture();
    void colourPanels();

    QString activePath_;
    QString panelFolder_;
    std::array<FrameControls, kFrameCount> frames_;
    bool settingUp_ = false;  // fields are being set by a reset or a layout, not typed
    bool centred_ = false;
};

}  // namespace wrenfold
