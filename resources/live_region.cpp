#include "resources/live_region.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace morx {

namespace {

constexpr char kUrgency[] = "morxLiveRegion";  // the label's dynamic property: 1 polite, 2 assertive

// A message line's text, read whole: it takes no cursor and no selection.
class LiveRegionAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LiveRegionAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StatusBar) {}

    QLabel* Label() const { return static_cast<QLabel*>(widget()); }

    QAccessible::Role role() const override {
        return widget()->property(kUrgency).toInt() == int(Urgency::Assertive) + 1 ? QAccessible::Notification
                                                                                   : QAccessible::StatusBar;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return Label()->text();
        return QAccessibleWidget::text(kind);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return Label()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Label()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

QAccessibleInterface* LiveRegionFactory(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (!label || !label->property(kUrgency).isValid()) return nullptr;
    return new LiveRegionAccessible(label);
}

void ExposeLiveRegions() {
    static const bool installed = (QAccessible::installFactory(&LiveRegionFactory), true);
    Q_UNUSED(installed);
}

}  // namespace

void MakeLiveRegion(QLabel* label, Urgency urgency) {
    ExposeLiveRegions();
    label->setProperty(kUrgency, int(urgency) + 1);
}

// The label's own name change tells no text; the one insertion of the whole new text does,
// and is what a screen reader speaks. A line that is cleared has nothing to say.
void SetLiveText(QLabel* label, const QString& text, Urgency urgency) {
    MakeLiveRegion(label, urgency);  // before the text, so that the reader meets the new role
    if (label->text() == text) return;
    label->setText(text);
    if (text.isEmpty()) return;
    QAccessibleTextInsertEvent inserted(label, 0, text);
    QAccessible::updateAccessibility(&inserted);
}

}  // namespace morx
