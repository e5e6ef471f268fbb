#include "app/program_style.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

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
        cut.text = CutHeading(*heading, *header, room);
        QProxyStyle::drawControl(element, &cut, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// A header draws all its headings again whenever a column's width changes, as the finder's do
// on many keys, and cutting a text shapes it whole; the same text in the same room and font is
// cut the same, so each is cut once. A heading in a font of its own (a model's, a highlighted
// section's bold) is cut as it comes.
QString ProgramStyle::CutHeading(const QStyleOptionHeader& heading, const QHeaderView& header,
                                 int room) const {
    const QFontMetrics& metrics = heading.fontMetrics;
    if (!(metrics == QFontMetrics(header.font())))
        return metrics.elidedText(heading.text, header.textElideMode(), room);
    const HeadingKey key{heading.text, room, header.textElideMode(), metrics.fontDpi(), header.font()};
    auto found = cutHeadings_.constFind(key);
    if (found == cutHeadings_.constEnd())
        found = cutHeadings_.insert(key, metrics.elidedText(heading.text, header.textElideMode(), room));
    return found.value();
}

size_t qHash(const ProgramStyle::HeadingKey& key, size_t seed) noexcept {
    return qHashMulti(seed, key.text, key.room, key.mode, key.dpi, key.font);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element == PE_PanelItemViewItem || element == PE_PanelItemViewRow || element == PE_PanelTipLabel) {
        QCommonStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element == PE_PanelLineEdit && frame && frame->lineWidth > 0 && DrawsSameEveryTime() &&
        frame->palette.brush(QPalette::Base).style() == Qt::SolidPattern) {
        const QString key = QStringLiteral("line edit %1 %2 %3 %4 %5")
                                .arg(CommonKey(*option))
                                .arg(frame->lineWidth)
                                .arg(frame->midLineWidth)
                                .arg(static_cast<int>(frame->features))
                                .arg(static_cast<int>(frame->frameShape));
        pictures_.Paint(key, option->rect, painter, [&](const QRect& area, QPainter* on) {
            QStyleOptionFrame panel = *frame;
            panel.rect = area;
            QProxyStyle::drawPrimitive(element, &panel, on, widget);
        });
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// The groove is drawn first, under the slider and the arrows. Only a scroll bar at the origin of
// its painter is copied, as a scroll bar paints itself: the style places the groove's edge
// from the origin whatever the rect, and the copy would move it with the rect.
void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control == CC_ScrollBar && bar && (bar->subControls & SC_ScrollBarGroove) &&
        bar->rect.topLeft().isNull() && DrawsSameEveryTime() &&
        !styleHint(SH_ScrollBar_Transient, option, widget)) {
        const QString key = QStringLiteral("scroll bar groove %1 %2")
                                .arg(CommonKey(*option))
                                .arg(static_cast<int>(bar->orientation));
        pictures_.Paint(key, option->rect, painter, [&](const QRect& area, QPainter* on) {
            QStyleOptionSlider groove = *bar;
            groove.rect = area;
            groove.subControls = SC_ScrollBarGroove;
            QProxyStyle::drawComplexControl(control, &groove, on, widget);
        });
        QStyleOptionSlider rest = *bar;
        rest.subControls &= ~SC_ScrollBarGroove;
        // In bands of fewer rows than the toolkit hands to its thread pool (it splits a fill of
        // 96 rows or more among its threads and waits for them, which for a slider's few pixels
        // takes longer than the fill): the same pixels, each drawn within one band. The first
        // and the last band reach as far as the style may draw past the bar's edges.
        constexpr int kInlineRows = 64;
        constexpr int kFar = 1 << 20;
        const int band = std::max(1, static_cast<int>(kInlineRows / painter->device()->devicePixelRatio()));
        const QRect& area = bar->rect;
        for (int top = area.top(); top <= area.bottom(); top += band) {
            const int from = top == area.top() ? -kFar : top;
            const int to = top + band > area.bottom() ? kFar : top + band - 1;
            painter->save();
            painter->setClipRect(QRect(QPoint(-kFar, from), QPoint(kFar, to)), Qt::IntersectClip);
            QProxyStyle::drawComplexControl(control, &rest, painter, widget);
            painter->restore();
        }
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

bool ProgramStyle::DrawsSameEveryTime() const {
    return baseStyle()->name().compare(u"fusion", Qt::CaseInsensitive) == 0;
}

QString ProgramStyle::CommonKey(const QStyleOption& option) {
    return QStringLiteral("state %1 direction %2 palette %3")
        .arg(static_cast<uint>(option.state))
        .arg(option.direction)
        .arg(option.palette.cacheKey());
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
