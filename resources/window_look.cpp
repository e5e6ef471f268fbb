#include "resources/window_look.h"

#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QToolTip>
#include <QWidget>

namespace morx {

namespace {

// The classic desktop's system colours.
constexpr QRgb kButtonFace = qRgb(212, 208, 200);
constexpr QRgb kButtonHighlight = qRgb(255, 255, 255);
constexpr QRgb kButtonShadow = qRgb(128, 128, 128);
constexpr QRgb kDarkShadow = qRgb(64, 64, 64);
constexpr QRgb kMid = qRgb(170, 168, 164);  // halfway from the face to the shadow
constexpr QRgb kWindow = qRgb(255, 255, 255);
constexpr QRgb kText = qRgb(0, 0, 0);
constexpr QRgb kGrayText = qRgb(128, 128, 128);
constexpr QRgb kHighlight = qRgb(10, 36, 106);
constexpr QRgb kHighlightText = qRgb(255, 255, 255);
constexpr QRgb kInfoBackground = qRgb(255, 255, 225);
constexpr QRgb kAlternateBase = qRgb(245, 245, 245);
constexpr QRgb kLink = qRgb(0, 0, 255);
constexpr QRgb kLinkVisited = qRgb(128, 0, 128);

}  // namespace

QPalette DesignedPalette() {
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QRgb text = disabled ? kGrayText : kText;
        // clang-format off
        const std::pair<QPalette::ColorRole, QRgb> roles[] = {
            {QPalette::Window,          kButtonFace},
            {QPalette::WindowText,      text},
            {QPalette::Button,          kButtonFace},
            {QPalette::ButtonText,      text},
            {QPalette::Base,            disabled ? kButtonFace : kWindow},  // a disabled field greys
            {QPalette::AlternateBase,   kAlternateBase},
            {QPalette::Text,            text},
            {QPalette::BrightText,      kButtonHighlight},
            {QPalette::PlaceholderText, kGrayText},
            {QPalette::Light,           kButtonHighlight},
            {QPalette::Midlight,        kButtonFace},
            {QPalette::Mid,             kMid},
            {QPalette::Dark,            kButtonShadow},
            {QPalette::Shadow,          kDarkShadow},
            // The selection looks the same with or without the focus, as the tree wants.
            {QPalette::Highlight,       disabled ? kButtonShadow : kHighlight},
            {QPalette::HighlightedText, kHighlightText},
            {QPalette::ToolTipBase,     kInfoBackground},
            {QPalette::ToolTipText,     kText},
            {QPalette::Link,            kLink},
            {QPalette::LinkVisited,     kLinkVisited},
        };
        // clang-format on
        for (const auto& [role, colour] : roles) palette.setColor(group, role, QColor::fromRgb(colour));
    }
    return palette;
}

void InstallDesignedPalette() {
    const QPalette designed = DesignedPalette();
    QApplication::setPalette(designed);
    QToolTip::setPalette(designed);
}

namespace {

// Names a screen reader reads for the parts the layouts leave unnamed: a menu by its title,
// a scroll bar by its direction.
void NameUnnamedParts(QWidget* widget) {
    if (!widget->accessibleName().isEmpty()) return;
    if (const auto* menu = qobject_cast<QMenu*>(widget); menu && !menu->title().isEmpty())
        widget->setAccessibleName(QString(menu->title()).remove(QLatin1Char('&')));
    if (const auto* bar = qobject_cast<QScrollBar*>(widget))
        widget->setAccessibleName(bar->orientation() == Qt::Horizontal
                                      ? QString::fromUtf8("Горизонтальная прокрутка")
                                      : QString::fromUtf8("Вертикальная прокрутка"));
}

// The widget's own colours over the designed ones. A palette that sets no colour of its own
// would resolve to nothing and leave the widget to the desktop's palette.
void KeepOwnColoursOverDesigned(QWidget* widget, const QPalette& designed) {
    const QPalette own = widget->palette();
    widget->setPalette(own.resolveMask() != 0 ? own.resolve(designed) : designed);
}

}  // namespace

void ApplyDesignedLook(QWidget* window) {
    const QPalette designed = DesignedPalette();
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // A control with a style sheet inherits no palette, and a menu, being a window of its
        // own, only when told to: both take the designed one as their own.
        if (child->testAttribute(Qt::WA_StyleSheet)) KeepOwnColoursOverDesigned(child, designed);
        if (qobject_cast<QMenu*>(child)) child->setAttribute(Qt::WA_WindowPropagation);
        NameUnnamedParts(child);
    }
    KeepOwnColoursOverDesigned(window, designed);
}

}  // namespace morx
