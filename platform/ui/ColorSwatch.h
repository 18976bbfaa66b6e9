// A colour swatch: a small read-only box whose background is its colour. A single click (or
// Space) runs the shared colour dialog; a confirmed choice becomes the swatch's colour.
#pragma once

#include <QFrame>
#include <cstdint>
#include <string>

namespace wf {

class ColorSwatch : public QFrame {
    Q_OBJECT
  public:
    // Starts black. Colours are 00BBGGRR values or system colours (platform/Convert.h).
    explicit ColorSwatch(QWidget* parent = nullptr);

    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t color);
    // The colour's text form (wf::colorToString: "clBlack", "$00FF8000"), as HtmlColor takes it.
    std::string colorText() const;

    // What a click does: the shared colour dialog; true when a colour was chosen.
    bool chooseColor();

    QSize sizeHint() const override;

  signals:
    // The user clicked the swatch (emitted before the colour dialog runs).
    void clicked();
    // The colour changed, by a choice in the dialog or by setColor.
    void colorChanged(std::uint32_t color);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void paintColor();
    std::uint32_t color_ = 0;
};

}  // namespace wf
