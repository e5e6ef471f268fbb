// The interference-fit band on the chart page, checked on decoded pixels: where it lies, its
// shade, and that pages without it are drawn as before.
#include "chart_formula_band.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "chart_data.h"
#include "chart_page.h"

namespace morx::table {
namespace {

constexpr double kDotsPerMm = 4;  // an A4 page of 1188 x 840 pixels

QImage Render(const ChartData& data, const char* name) {
    QImage image(static_cast<int>(297 * kDotsPerMm), static_cast<int>(210 * kDotsPerMm),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawChartPage(painter, QRectF(0, 0, image.width(), image.height()), kDotsPerMm, data, ",");
    painter.end();
    if (const char* folder = std::getenv("MORX_CHART_PNG_DIR"))  // to look at the page oneself
        image.save(QString("%1/chart-%2-%3.png").arg(folder).arg(data.node).arg(name));
    return image;
}

ChartData Gathered(std::int32_t node) {
    return GatherChartData(ParseTableOptions({"--chart", "x.pdf", "--node", std::to_string(node)}, ","),
                           node);
}

ChartData WithoutBands(ChartData data) {
    for (FitColumn& column : data.fits)
        for (auto& value : column.formulaT) value.reset();
    return data;
}

// The band's fill over the white sheet, as the eye sees it.
QRgb OverWhite(const QColor& fill) {
    auto mix = [&](int channel) { return qRound(255 - (255 - channel) * fill.alphaF()); };
    return qRgb(mix(fill.red()), mix(fill.green()), mix(fill.blue()));
}

bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The n6 line's colour on the page; the band lies below the table's line of 208's series.
const QColor kN6(0x1b, 0x4f, 0x9c);

TEST(ChartFormulaBand, LightSeriesPageShowsTheBandBelowTheTablesLine) {
    const ChartData data = Gathered(10);
    ASSERT_TRUE(HasFormulaBand(data));
    ASSERT_EQ(data.fits[0].formulaT.size(), data.diameters.size());
    const QImage with = Render(data, "band"), without = Render(WithoutBands(data), "plain");
    // The band's own shade, where it stands alone on white: the n6 band alone covers some
    // thousands of pixels at this resolution (measured 2 100); the fill's edges are
    // anti-aliased, hence 4 levels of tolerance.
    const QRgb n6Shade = OverWhite(FormulaFill(kN6));
    int n6Band = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            n6Band += Near(with.pixel(x, y), n6Shade, 4) && without.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_GT(n6Band, 1000);
    // Below the header, where the legend line widened the legend, every pixel that changed
    // got darker: a translucent fill laid over what was there.
    int changed = 0;
    for (int y = static_cast<int>(35 * kDotsPerMm); y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
            if (a == b) continue;
            ++changed;
            EXPECT_LE(qGray(a), qGray(b) + 2) << x << ',' << y;
        }
    }
    EXPECT_GT(changed, 2000);
}

// A series whose type has no raceway rule (cylindrical roller bearings) has no band, and its
// page is drawn pixel for pixel as the same data without bands: no legend line, same scale.
TEST(ChartFormulaBand, PagesWithoutEstimateStayAsTheyWere) {
    for (std::int32_t node : {38, 47, 62}) {
        SCOPED_TRACE(node);
        const ChartData data = Gathered(node);
        EXPECT_FALSE(HasFormulaBand(data));
        EXPECT_EQ(Render(data, "band"), Render(WithoutBands(data), "plain"));
    }
}

// The band's values are the table's --formula columns, fit by fit.
TEST(ChartFormulaBand, ValuesAreTheEstimatesOfTheLine) {
    const ChartData data = Gathered(10);
    for (std::size_t i = 0; i < data.diameters.size(); ++i) {
        if (data.diameters[i] != 40) continue;
        ASSERT_TRUE(data.fits[0].formulaT[i]);
        EXPECT_NEAR(data.fits[0].formulaT[i]->min, 0.4783, 5e-5);
        EXPECT_NEAR(data.fits[0].formulaT[i]->max, 1.4513, 5e-5);
    }
}

}  // namespace
}  // namespace morx::table
