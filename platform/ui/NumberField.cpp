// The number field: a spin box frame over free text.
#include "platform/ui/NumberField.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>
#include <optional>

namespace wf {

namespace {

// A plain decimal number (sign allowed), or nullopt. No group separators, no blanks.
std::optional<int> plainNumber(const QString& text) {
    bool ok = false;
    // Text such as "50%", an empty text or a number beyond int's range fails and gives nullopt.
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

NumberField::NumberField(int minimum, int maximum, int step, QWidget* parent)
    : QAbstractSpinBox(parent),
      min_(minimum),
      max_(std::max(minimum, maximum)),
      step_(step),
      position_(minimum) {
    setKeyboardTracking(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    lineEdit()->setText(QString::number(min_));
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& t) {
        // A typed number becomes the fallback position, clamped: "2000" with maximum 995 stores
        // 995. Text that holds no number leaves position_ as it was.
        if (const auto n = plainNumber(t)) position_ = std::clamp(*n, min_, max_);
        emit textChanged(t);
    });
}

void NumberField::setRange(int minimum, int maximum) {
    min_ = minimum;
    max_ = std::max(minimum, maximum);
    // Clamped again, so a later step from text that holds no number starts inside the new range.
    position_ = std::clamp(position_, min_, max_);
}

QString NumberField::text() const {
    return lineEdit()->text();
}

void NumberField::setText(const QString& text) {
    lineEdit()->setText(text);
}

int NumberField::current() const {
    // The typed number is used unclamped; position_ stands in only when the text holds no number.
    if (const auto n = plainNumber(text())) return *n;
    return position_;
}

void NumberField::stepBy(int steps) {
    // Widened to long long, so a large step count cannot overflow before the clamp. Text "993"
    // with steps 1 and step 5 gives 998, clamped to 995.
    const long long next =
        static_cast<long long>(current()) + static_cast<long long>(steps) * step_;
    const int value = static_cast<int>(std::clamp<long long>(next, min_, max_));
    lineEdit()->setText(QString::number(value));
    position_ = value;
    // The stepped number is left selected, so typing replaces it.
    lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled NumberField::stepEnabled() const {
    const int value = current();
    StepEnabled enabled = StepNone;
    // Judged on current(), unclamped: text "2000" with maximum 995 enables only Down, and that
    // step lands on 995.
    if (value < max_) enabled |= StepUpEnabled;
    if (value > min_) enabled |= StepDownEnabled;
    return enabled;
}

QValidator::State NumberField::validate(QString& /*input*/, int& /*pos*/) const {
    // Every input is Acceptable, so QAbstractSpinBox never has any text to correct or revert.
    return QValidator::Acceptable;  // any text stands
}

QSize NumberField::sizeHint() const {
    // Room for the widest number of the range, the frame and the arrows.
    ensurePolished();
    // The font is read after ensurePolished, so a style sheet's font counts.
    const QFontMetrics fm(font());
    // Both ends are measured because a negative minimum such as "-100" can be wider than the
    // maximum. Two '0' widths add slack.
    const int digits = std::max(fm.horizontalAdvance(QString::number(min_)),
                                fm.horizontalAdvance(QString::number(max_)));
    QStyleOptionSpinBox opt;
    initStyleOption(&opt);
    const QSize contents(digits + fm.horizontalAdvance(QLatin1Char('0')) * 2,
                         lineEdit()->sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &opt, contents, this);
}

QSize NumberField::minimumSizeHint() const {
    // The minimum equals the hint, so a layout never squeezes the field below its widest number.
    return sizeHint();
}

}  // namespace wf
