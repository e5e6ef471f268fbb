#include "app/spin_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>

#include "calc/main_state.h"

namespace morx {

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::Change);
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
    const int value = Value();
    if (Clamped(value) != value) setValue(value);
}

}  // namespace morx
