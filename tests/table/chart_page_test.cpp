// The drawing of a chart page, recorded text by text on a paint device of our own: what the
// page says, and that each fit's strip shows the table's pullers from left to right.
#include "chart_page.h"

#include <gtest/gtest.h>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "calc/catalogue.h"
#include "calc/result_texts.h"
#include "chart_data.h"
#include "table_rows.h"

namespace morx::table {
namespace {

struct DrawnText {
    QString text;
    QPointF at;  // the baseline start on the page
    bool rotated;
};

class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    // The toolkit hands over a line in runs of one script each ("n6 (", "Гп", ")"); runs that
    // continue one another on the same baseline are joined into the line again.
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const bool continues = !texts.empty() && transform_ == lastTransform_ &&
                               std::abs(at.y() - lastEnd_.y()) < 0.5 && std::abs(at.x() - lastEnd_.x()) < 0.5;
        if (continues)
            texts.back().text += item.text();
        else
            texts.push_back({item.text(), transform_.map(at), transform_.isRotating()});
        lastTransform_ = transform_;
        lastEnd_ = at + QPointF(item.width(), 0);
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<DrawnText> texts;

private:
    QTransform transform_, lastTransform_;
    QPointF lastEnd_;
};

// An A4 landscape sheet, at 600 dpi unless told.
class RecordingSheet : public QPaintDevice {
public:
    static constexpr int kDpi = 600;
    explicit RecordingSheet(int dpi = kDpi) : dpi_(dpi) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return static_cast<int>(297 / 25.4 * dpi_);
            case PdmHeight:
                return static_cast<int>(210 / 25.4 * dpi_);
            case PdmWidthMM:
                return 297;
            case PdmHeightMM:
                return 210;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return dpi_;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
            default:
                return QPaintDevice::metric(metric);
        }
    }
    mutable RecordingEngine engine;

private:
    int dpi_;
};

std::vector<DrawnText> DrawPage(const TableOptions& options, std::int32_t node,
                                int dpi = RecordingSheet::kDpi) {
    RecordingSheet sheet(dpi);
    QPainter painter(&sheet);
    DrawChartPage(painter, QRectF(0, 0, sheet.width(), sheet.height()), dpi / 25.4,
                  GatherChartData(options, node), options.separator);
    painter.end();
    return sheet.engine.texts;
}

bool Shows(const std::vector<DrawnText>& texts, const QString& text) {
    return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == text; });
}

// The texts on the baseline of a strip's label, right of it, from left to right.
QStringList StripTexts(const std::vector<DrawnText>& texts, const QString& label) {
    const auto found =
        std::find_if(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == label; });
    if (found == texts.end()) return {};
    const double tolerance = 1.0 / 25.4 * RecordingSheet::kDpi;  // 1 mm
    std::vector<DrawnText> row;
    for (const DrawnText& t : texts) {
        if (&t != &*found && !t.rotated && t.at.x() > found->at.x() &&
            std::abs(t.at.y() - found->at.y()) < tolerance)
            row.push_back(t);
    }
    std::sort(row.begin(), row.end(),
              [](const DrawnText& a, const DrawnText& b) { return a.at.x() < b.at.x(); });
    QStringList list;
    for (const DrawnText& t : row) list << t.text;
    return list;
}

// The table's puller column of a fit, as bands of equal lines: "2", "3", ..., "H" for the verdict.
QStringList TableBands(const TableOptions& options, std::int32_t node, Fit fit) {
    TableOptions one = options;
    one.all = false;
    one.node = node;
    QStringList bands;
    QString last;
    for (const TableRow& row : BuildRows(one)) {
        if (row.fit != fit) continue;
        QString band = QString::fromStdString(row.puller);
        if (row.puller == kHydraulicVerdict)
            band = "H";
        else if (row.puller == kPullerNotDetermined)
            band = "—";
        else
            band = band.mid(QString(kPullerPrefix).size()).chopped(QString(kTonnesSuffix).size());
        if (band != last) bands << band;
        last = band;
    }
    return bands;
}

TableOptions Options(std::int32_t node, const std::string& series = "") {
    std::vector<std::string> args = {"--chart", "x.pdf", "--node", std::to_string(node), "--separator", ","};
    if (!series.empty()) args.insert(args.end(), {"--series", series});
    return ParseTableOptions(args, ".");
}

TEST(ChartPage, StripsShowTheTablesPullersInOrder) {
    struct Case {
        std::int32_t node;
        const char* series;
    };
    for (const Case& c : {Case{10, ""}, Case{25, ""}, Case{68, ""}, Case{39, ""}, Case{10, "2,5 7,5"},
                          Case{47, "1 2 3 5 10 15 30 50"}}) {
        const TableOptions options = Options(c.node, c.series);
        const auto texts = DrawPage(options, c.node);
        const char* labels[] = {"n6 (Гп)", "m6 (Тп)", "k6 (Нп)"};
        for (std::size_t f = 0; f < 3; ++f) {
            EXPECT_EQ(StripTexts(texts, labels[f]), TableBands(options, c.node, kFits[f]))
                << "node " << c.node << ' ' << labels[f] << " series '" << c.series << "'";
        }
    }
}

TEST(ChartPage, NodeTenSaysWhatItShows) {
    const TableOptions options = Options(10);
    const auto texts = DrawPage(options, 10);
    for (const char* text :
         {"Легкая серия диаметров 2, ширин 0", "P, т", "d, мм", "n6 (Гп)", "m6 (Тп)", "k6 (Нп)",
          "Посадка n6 (Гп)", "1 т", "2 т", "3 т", "5 т", "10 т", "15 т", "30 т", "Обозначения"}) {
        EXPECT_TRUE(Shows(texts, QString::fromUtf8(text))) << text;
    }
    const auto contains = [&](const char* part) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const DrawnText& t) { return t.text.contains(QString::fromUtf8(part)); });
    };
    EXPECT_TRUE(contains("Радиальные однорядные"));
    EXPECT_TRUE(contains("ГОСТ  8338-75"));
    EXPECT_TRUE(contains("Гидропрессовый способ"));
    // Every designation of the series, each where its diameter is.
    const ChartData data = GatherChartData(options, 10);
    for (std::size_t i = 0; i < data.diameters.size(); ++i) {
        for (const std::string& designation : data.designations[i])
            EXPECT_TRUE(contains(designation.c_str())) << designation;
    }
}

// The glyphs' advances at a device's resolution differ from system to system (hinting,
// rounding to whole pixels), and so did the labelled steps of the d axis: every 20 mm on one
// system, every 25 mm on another. The labels must be those of the data and the page alone.
TEST(ChartPage, TheDAxisLabelsDoNotDependOnTheDevicesResolution) {
    // The d axis's labels are drawn after the P axis's title and before the d axis's own.
    const auto dLabels = [](const std::vector<DrawnText>& drawn) {
        QStringList labels;
        bool onDAxis = false;
        for (const DrawnText& t : drawn) {
            if (t.text == "d, мм") break;
            if (onDAxis) labels << t.text;
            onDAxis |= t.text == "P, т";
        }
        return labels.join(" ").toStdString();
    };
    for (std::int32_t node = 0; node < kCatalogueSize; ++node) {
        if (IsCategoryNode(node)) continue;
        const TableOptions options = Options(node);
        const std::string labels = dLabels(DrawPage(options, node));
        EXPECT_FALSE(labels.empty()) << "node " << node;
        for (int dpi : {96, 150, 200, 300, 1200})
            EXPECT_EQ(dLabels(DrawPage(options, node, dpi)), labels)
                << "node " << node << " at " << dpi << " dpi";
    }
}

TEST(ChartPage, DenseDesignationsStandRotatedAndComplete) {
    // Node 38 has five designations at d = 90 and four at many other diameters.
    const TableOptions options = Options(38);
    const auto texts = DrawPage(options, 38);
    const ChartData data = GatherChartData(options, 38);
    QString rotated;
    for (const DrawnText& t : texts)
        if (t.rotated) rotated += t.text + "|";
    for (const auto& list : data.designations)
        for (const std::string& designation : list)
            EXPECT_TRUE(rotated.contains(QString::fromStdString(designation))) << designation;
    EXPECT_FALSE(rotated.contains(QString::fromUtf8("…")));
}

}  // namespace
}  // namespace morx::table
