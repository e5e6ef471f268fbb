#pragma once
// Draws one wall-chart page: the dismounting force of the three fits against the bore
// diameter, the capacities of the puller series, the hydraulic zone, a strip per fit with
// the puller for each diameter, and the designations of the bores along the d axis.

#include <QRectF>
#include <string>

class QPainter;

namespace morx::table {

struct ChartData;

// `page` is the whole sheet in device units, `dotsPerMm` the device's resolution; the
// drawing keeps its own margins for the printer. Numbers use `separator`.
void DrawChartPage(QPainter& painter, const QRectF& page, double dotsPerMm, const ChartData& data,
                   const std::string& separator);

}  // namespace morx::table
