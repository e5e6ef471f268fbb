// morx-table-chart: draws the wall chart for morx-table --chart, which runs it with its own
// command line. Kept apart because only the drawing needs the graphics toolkit.

#include <QGuiApplication>
#include <clocale>
#include <iostream>
#include <string>

#include "chart_fonts.h"
#include "chart_pdf.h"
#include "files/process_start.h"
#include "table_options.h"

namespace {

// The toolkit's notes and warnings (such as a missing runtime folder it falls back from) are
// no business of the user: a chart that cannot be written is reported in one line of ours.
// Its critical and fatal messages still go out as the toolkit would print them.
QtMessageHandler toolkitHandler = nullptr;

void DropToolkitWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) toolkitHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace morx::table;
    morx::PrepareProcess();
    const auto options = ReadCommandLine(argc, argv);
    if (!options) return 2;
    if (!options->chartFile) {
        std::cerr << "morx-table: the chart program draws only for --chart FILE.pdf\n";
        return 2;
    }

    // The chart needs the toolkit's fonts, hence a GUI application, but no display: without a
    // platform of the user's choosing it draws offscreen. Windows always has its desktop, whose
    // platform brings the system's fonts. The toolkit sees no arguments of ours.
    toolkitHandler = qInstallMessageHandler(DropToolkitWarnings);
#ifndef _WIN32
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    QGuiApplication application(toolkitArgc, toolkitArgv);
    std::setlocale(LC_NUMERIC, "C");  // the toolkit took the user's locale; numbers stay as elsewhere
    AddFontsBesideProgram();
    try {
        WriteChartPdf(*options);
    } catch (const ChartError& error) {
        if (*error.what()) std::cerr << "morx-table: " << error.what() << '\n';
        return error.exitCode;
    }
    return 0;
}
