#include "app/spin_edit.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>

#include "calc/main_state.h"

namespace morx {

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::Change);
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        QAccessibleValueChangeEvent event(this, Value());  // screen readers hear the new value
        QAccessible::updateAccessibility(&event);
    });
}

int TSpinEdit::MaxLength() const { return lineEdit()->maxLength(); }

void TSpinEdit::setMaxLength(int length) { lineEdit()->setMaxLength(length); }

int TSpinEdit::Value() const { return FieldInteger(Text().toStdString()).value_or(minValue_); }

int TSpinEdit::Clamped(int value) const {
    return std::clamp(value, minValue_, std::max(minValue_, maxValue_));
}

void TSpinEdit::setValue(int value) { setText(QString::number(Clamped(value))); }

QString TSpinEdit::Text() const { return lineEdit()->text(); }

void TSpinEdit::setText(const QString& text) {
    if (lineEdit()->text() != text) lineEdit()->setText(text);
}

void TSpinEdit::stepBy(int steps) { setValue(Value() + steps * increment_); }

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

bool TSpinEdit::IsAccepted(QChar c) const {
    return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-') ||
           QString(c) == QLocale::system().decimalPoint();
}

// Text is held as typed, never as a parsed number: the toolkit's value machinery stays out
// (Intermediate), and characters the field does not take are refused (Invalid).
QValidator::State TSpinEdit::validate(QString& input, int&) const {
    const bool accepted =
        std::all_of(input.cbegin(), input.cend(), [this](QChar c) { return IsAccepted(c); });
    return accepted ? QValidator::Intermediate : QValidator::Invalid;
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool typed = !text.isEmpty() && text.at(0).isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typed && !IsAccepted(text.at(0))) {
        QApplication::beep();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->accept();  // only the arrow keys step
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    if (!MovesToAnotherControl(event->reason())) return;
    const int value = Value();
    if (Clamped(value) != value) setValue(value);
}

// The focus leaves for another control of the window by Tab, Shift+Tab or a click. A menu or
// pop-up that opens, a hint, another window or application taking the activation, or the
// window being disabled only lend the focus for a while: the typed text stays as it is.
bool TSpinEdit::MovesToAnotherControl(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason;
}

}  // namespace morx
