#include "chart_formula_band.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "chart_data.h"

namespace morx::table {

bool HasFormulaBand(const ChartData& data) { return FormulaBandTop(data) > 0; }

double FormulaBandTop(const ChartData& data) {
    double top = 0;
    for (const FitColumn& column : data.fits) {
        for (const std::optional<fitforce::Band>& value : column.formulaT) {
            if (value) top = std::max(top, value->max);
        }
    }
    return top;
}

QColor FormulaFill(const QColor& fitColour) {
    // A quarter of the colour: light enough on the white sheet that the table's line stays in
    // front, and where two fits' bands overlap both still show.
    QColor fill = fitColour;
    fill.setAlpha(64);
    return fill;
}

void DrawFormulaBand(QPainter& painter, const QRectF& plot, const std::vector<std::int32_t>& diameters,
                     const std::vector<std::optional<fitforce::Band>>& band, const QColor& fill,
                     const std::function<QPointF(double, double)>& at, double barWidth) {
    painter.save();
    painter.setClipRect(plot);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    const std::size_t count = std::min(diameters.size(), band.size());
    for (std::size_t first = 0; first < count;) {
        if (!band[first]) {
            ++first;
            continue;
        }
        std::size_t last = first;
        while (last + 1 < count && band[last + 1]) ++last;
        QPainterPath area;
        if (first == last) {
            const QPointF low = at(diameters[first], band[first]->min),
                          high = at(diameters[first], band[first]->max);
            area.addRect(
                QRectF(QPointF(low.x() - barWidth / 2, high.y()), QPointF(low.x() + barWidth / 2, low.y())));
        } else {
            area.moveTo(at(diameters[first], band[first]->max));
            for (std::size_t i = first + 1; i <= last; ++i) area.lineTo(at(diameters[i], band[i]->max));
            for (std::size_t i = last + 1; i-- > first;) area.lineTo(at(diameters[i], band[i]->min));
            area.closeSubpath();
        }
        painter.drawPath(area);
        first = last + 1;
    }
    painter.restore();
}

}  // namespace morx::table
