#include "chart_pdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cerrno>
#include <cstring>

#include "argument_text.h"
#include "chart_data.h"
#include "chart_page.h"
#include "checked_output.h"
#include "docs/program_title.h"
#include "files/file_save.h"

namespace morx::table {

namespace {

constexpr int kDotsPerInch = 600;

// The whole document in memory: the file is then written in one piece, and every failure
// of that write is seen.
QByteArray DrawChartPdf(const TableOptions& options) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setCreator("morx-table");
    writer.setTitle(kProgramTitle);
    writer.setResolution(kDotsPerInch);
    // The drawing keeps its own margins, which every printer can reach.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer)) throw ChartError("--chart: the PDF cannot be started", 1);
    const QRectF page(0, 0, writer.width(), writer.height());
    bool first = true;
    for (std::int32_t node : ChartNodes(options)) {
        if (!first) writer.newPage();
        first = false;
        DrawChartPage(painter, page, kDotsPerInch / 25.4, GatherChartData(options, node), options.separator);
    }
    painter.end();
    return pdf.data();
}

const char* Described(PathKind kind) {
    switch (kind) {
        case PathKind::directory:
            return "a directory";
        case PathKind::device:
            return "a device";
        case PathKind::fifo:
            return "a FIFO";
        case PathKind::socket:
            return "a socket";
        case PathKind::missing:
        case PathKind::regularFile:
        case PathKind::other:
            break;
    }
    return "something";
}

}  // namespace

void WriteChartPdf(const TableOptions& options) {
    const QByteArray pdf = DrawChartPdf(options);
    const std::string& path = *options.chartFile;
    if (path == "-") {
        const int error = WriteToStandardOutput(pdf.constData(), static_cast<std::size_t>(pdf.size()));
        if (error == EPIPE) throw ChartError("", 1);
        if (error)
            throw ChartError(
                "--chart: cannot write the chart to standard output: " + std::string(std::strerror(error)),
                1);
        return;
    }
    try {
        SaveWholeFile(NativeNameOfArgument(path), pdf, InPlaceFallback::never);
    } catch (const SaveTargetRefused& refused) {
        throw ChartError("--chart: will not write " + Quoted(path) + ": it is " + Described(refused.kind) +
                             ", not a regular file",
                         2);
    } catch (const LinkRefused& refused) {
        throw ChartError("--chart: will not write " + Quoted(path) + ": " +
                             Quoted(refused.file.toStdString()) +
                             " is another user's link in a shared folder with the sticky bit",
                         1);
    } catch (const FileSaveError& error) {
        // The file in the way, when it is not the chart itself: a temporary file of another save.
        const std::string file = error.file.toStdString();
        const std::string inTheWay =
            file == ShownName(NativeNameOfArgument(path)).toStdString() ? "" : Quoted(file) + ": ";
        throw ChartError("--chart: cannot write " + Quoted(path) + ": " + inTheWay + error.what(), 1);
    }
}

}  // namespace morx::table
