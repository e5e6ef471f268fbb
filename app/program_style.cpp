#include "app/program_style.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>

#include "resources/bundled_picture.h"

namespace morx {

// The toolkit's common drawing of these elements takes every colour from the option's
// palette; the platform's style is left the focus frame, check boxes and branch marks, which
// the common drawing asks the style for.
void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element == CE_ItemViewItem) {
        QCommonStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The menu bar has the focus only while the keyboard moves over it.
    const auto* title = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && title && (title->state & State_Selected) &&
        !(title->state & State_Sunken) && widget && widget->hasFocus()) {
        QStyleOptionMenuItem open = *title;
        open.state |= State_Sunken;
        QProxyStyle::drawControl(element, &open, painter, widget);
        return;
    }
    // A heading too long for its column ends in "…", as the cells do, where its header asks for
    // it: the toolkit's common drawing hands the label on without the header's elide mode, and
    // the text is clipped mid-letter at the column's edge.
    const auto* heading = qstyleoption_cast<const QStyleOptionHeader*>(option);
    const auto* header = qobject_cast<const QHeaderView*>(widget);
    if (element == CE_HeaderLabel && heading && header && header->textElideMode() != Qt::ElideNone) {
        QStyleOptionHeader cut = *heading;
        const int room = heading->rect.width() - 2 * pixelMetric(PM_HeaderMargin, option, widget);
        cut.text = heading->fontMetrics.elidedText(heading->text, header->textElideMode(), room);
        QProxyStyle::drawControl(element, &cut, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element == PE_PanelItemViewItem || element == PE_PanelItemViewRow || element == PE_PanelTipLabel) {
        QCommonStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ProgramStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // A hint takes the hints' palette over whatever the platform's style gave it.
    if (widget->inherits("QTipLabel")) widget->setPalette(QToolTip::palette());
}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
        // The direction as the toolkit's style takes it: the option's, else the application's.
        const bool rightToLeft =
            option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        const QString base =
            rightToLeft ? QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-")
                        : QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-");
        QIcon icon;
        for (int size : {8, 16, 32}) {
            const QPixmap picture = BundledPixmap(base + QString::number(size) + QStringLiteral(".png"));
            if (picture.isNull()) return QProxyStyle::standardIcon(standardIcon, option, widget);
            icon.addPixmap(picture);
        }
        return icon;
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

}  // namespace morx
