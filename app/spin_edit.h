#pragma once
// TSpinEdit: the diameter field. A text field with two step buttons that keeps its text as
// the user typed it: its value is the text read as an integer, or MinValue when the text
// is not one; stepping clamps to the range, typed text is clamped only when the focus moves
// to another control of the window, and every change of the text raises Change.

#include <QAbstractSpinBox>
#include <QString>

namespace morx {

class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(int MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(int Value READ Value WRITE setValue)
    Q_PROPERTY(int Increment READ Increment WRITE setIncrement)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength)
    // The names under which the toolkit's accessibility reads and sets a spin box's value, so
    // that a screen reader gets the typed value, the range and the step, and its increase and
    // decrease actions step as the arrow keys do.
    Q_PROPERTY(int value READ Value WRITE setValue)
    Q_PROPERTY(int minimum READ MinValue)
    Q_PROPERTY(int maximum READ MaxValue)
    Q_PROPERTY(int stepSize READ Increment)

public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    int MinValue() const { return minValue_; }
    int MaxValue() const { return maxValue_; }
    int Increment() const { return increment_; }
    int MaxLength() const;
    // A new range does not touch the text; the owner sets the value afterwards.
    void setMinValue(int value) { minValue_ = value; }
    void setMaxValue(int value) { maxValue_ = value; }
    void setIncrement(int value) { increment_ = value; }
    void setMaxLength(int length);

    int Value() const;
    void setValue(int value);  // clamped to the range, then written as the text
    QString Text() const;
    void setText(const QString& text);  // no Change when the text is already this one

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

signals:
    void Change();

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static bool MovesToAnotherControl(Qt::FocusReason reason);
    bool IsAccepted(QChar c) const;
    int Clamped(int value) const;

    int minValue_ = 0, maxValue_ = 0, increment_ = 1;
};

}  // namespace morx
