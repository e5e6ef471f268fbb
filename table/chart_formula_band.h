#pragma once
// The interference-fit estimate on the wall chart: for each fit a band from the smallest to
// the largest interference's force, in a lighter shade of the fit's colour, where the
// bearing's dimensions are known.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "calc/fit_force.h"

class QPainter;

namespace morx::table {

struct ChartData;

// Whether any fit of the page has a band value.
bool HasFormulaBand(const ChartData& data);

// The largest band value of the page, t; 0 without bands.
double FormulaBandTop(const ChartData& data);

// The band's fill: the fit's colour, translucent.
QColor FormulaFill(const QColor& fitColour);

// Fills the band of one fit inside `plot`: one area for each run of diameters that have a
// value, a bar of `barWidth` for a diameter that stands alone. `at` maps (d, tonnes) to the page.
void DrawFormulaBand(QPainter& painter, const QRectF& plot, const std::vector<std::int32_t>& diameters,
                     const std::vector<std::optional<fitforce::Band>>& band, const QColor& fill,
                     const std::function<QPointF(double, double)>& at, double barWidth);

}  // namespace morx::table
