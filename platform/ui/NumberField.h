// A number field with up-down arrows that keeps any typed text: the markup uses the text as
// typed, so nothing is checked, trimmed or reformatted. The arrows, the Up and Down keys,
// Page Up/Down and the wheel step the number within the range, by the step size (5 steps
// 0, 5, 10 ...). Numbers are written plainly, never with a thousands separator.
//
//   auto* width = new wf::NumberField(0, 995, 5, this);   // min, max, step; text "0"
//   width->setObjectName("EditWidth");
//   width->text();                                          // "300", "", "50%" ...
#pragma once

#include <QAbstractSpinBox>

namespace wf {

class NumberField : public QAbstractSpinBox {
    Q_OBJECT
  public:
    // The text starts as the minimum.
    NumberField(int minimum, int maximum, int step = 1, QWidget* parent = nullptr);
    explicit NumberField(QWidget* parent = nullptr) : NumberField(0, 100, 1, parent) {}

    void setRange(int minimum, int maximum);
    void setStep(int step) { step_ = step; }
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    int step() const { return step_; }

    // The field's text, exactly as typed or stepped.
    QString text() const;
    void setText(const QString& text);

    // From the number in the field (or, when the field holds no number, the number last
    // stepped to or set): steps times the step size further, kept within the range.
    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    // Every change of the text: each keystroke, each step, setText.
    void textChanged(const QString& text);

  protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;

  private:
    int current() const;
    int min_;
    int max_;
    int step_;
    int position_;  // the last number stepped to or set
};

}  // namespace wf
