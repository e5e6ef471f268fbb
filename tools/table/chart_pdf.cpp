#include "chart_pdf.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "chart_data.h"
#include "chart_page.h"
#include "docs/program_title.h"

namespace morx::table {

namespace {

constexpr int kDotsPerInch = 600;

ChartError WriteError(const TableOptions& options, const QString& cause) {
    return ChartError("--chart: cannot write '" + *options.chartFile + "': " + cause.toStdString());
}

}  // namespace

void WriteChartPdf(const TableOptions& options) {
    // Written beside the target and renamed at the end, so that a failed run leaves no torn
    // file; where the folder takes no new files but the file itself is writable, written in place.
    QSaveFile file(QString::fromStdString(*options.chartFile));
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) throw WriteError(options, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setCreator("morx-table");
        writer.setTitle(kProgramTitle);
        writer.setResolution(kDotsPerInch);
        // The drawing keeps its own margins, which every printer can reach.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer)) throw WriteError(options, "the PDF cannot be started");
        const QRectF page(0, 0, writer.width(), writer.height());
        bool first = true;
        for (std::int32_t node : ChartNodes(options)) {
            if (!first) writer.newPage();
            first = false;
            DrawChartPage(painter, page, kDotsPerInch / 25.4, GatherChartData(options, node),
                          options.separator);
        }
        painter.end();
    }
    if (!file.commit()) throw WriteError(options, file.errorString());
}

}  // namespace morx::table
