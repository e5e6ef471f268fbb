#include "app/startup.h"

#include <QApplication>
#include <memory>

#include "app/tform1_d.h"
#include "docs/tform2.h"
#include "docs/tform3_d.h"
#include "docs/tform4.h"
#include "resources/window_placement.h"
#include "settings/tform5.h"

namespace morx {

namespace {

// The windows the application owns from start-up to exit. Members are destroyed in reverse
// order, so the series editor, which works on the main window's state, goes first.
struct WindowSet {
    std::unique_ptr<TForm1_d> main = std::make_unique<TForm1_d>();
    std::unique_ptr<TForm2> about = std::make_unique<TForm2>();
    std::unique_ptr<TForm4> viewer = std::make_unique<TForm4>();
    std::unique_ptr<TForm5> editor = std::make_unique<TForm5>(main->State(), [this] { main->bbOkClick(); });
};

}  // namespace

bool ShowSplash() {
    const auto splash = std::make_unique<TForm3_d>();
    splash->exec();
    return !ExitRequested;
}

int RunWindowSet() {
    WindowSet windows;
    TForm1_d& main = *windows.main;
    main.SetViewer(windows.viewer.get());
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
