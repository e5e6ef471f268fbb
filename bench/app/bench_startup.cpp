// Whole-process start-up: the application object, then the window set exactly as the program
// creates it after the splash (the main window loads its settings), the main window shown;
// exits 0 after its first paint. Run it under /usr/bin/time beside bench_floor.

#include "app/application.h"
#include "app/startup.h"
#include "app/tform1_d.h"
#include "first_paint.h"

int main(int argc, char** argv) {
    morx::Application application(argc, argv);
    QuitAfterFirstPaint<morx::TForm1_d> quit;
    application.installEventFilter(&quit);
    return morx::RunWindowSet();
}
