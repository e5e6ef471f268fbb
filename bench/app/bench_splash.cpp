// Whole-process start-up to the splash: the application object, then the splash exactly as
// the program shows it first (modal); exits 0 after its first paint. Run it under
// /usr/bin/time beside bench_floor.

#include "app/application.h"
#include "app/startup.h"
#include "docs/tform3_d.h"
#include "first_paint.h"

int main(int argc, char** argv) {
    morx::Application application(argc, argv);
    QuitAfterFirstPaint<morx::TForm3_d> quit;
    application.installEventFilter(&quit);
    morx::ShowSplash();  // the quit ends its modal loop
    return 0;
}
