#include "app/startup.h"

#include <QApplication>
#include <memory>

#include "app/tform1_d.h"
#include "docs/tform3_d.h"
#include "resources/window_placement.h"

namespace morx {

bool ShowSplash() {
    const auto splash = std::make_unique<TForm3_d>();
    splash->exec();
    return !ExitRequested;
}

int RunWindowSet() {
    // The main window alone: the About box and the series editor are built afresh at each
    // opening and the viewer at the first document, so hidden instances made here would
    // never be used.
    TForm1_d main;
    // Closing the main window ends the program, whatever other window is still open.
    QObject::connect(&main, &TForm1_d::Closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    CentreOnScreen(&main);
    main.show();
    return QApplication::exec();
}

int RunProgram() {
    if (!ShowSplash()) return 0;  // no window created, no file touched
    return RunWindowSet();
}

}  // namespace morx
