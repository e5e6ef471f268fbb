// Saves the settings through the real main window over and over, as a user who keeps
// choosing "&Сохранить настройки": each round switches dynamic output with its menu item and
// saves with N25. After the first save it writes one byte to standard output, so that
// app.killed_while_saving knows the loop has begun; it then runs until it is killed.
//   app_save_loop_driver SETTINGS_PATH

#include <unistd.h>

#include <QApplication>
#include <QTimer>

#include "app/application.h"
#include "app/tform1_d.h"
#include "files/process_start.h"

int main(int argc, char** argv) {
    morx::PrepareProcess();
    morx::Application application(argc, argv);
    if (argc < 2) return 2;
    morx::TForm1_d window(QString::fromLocal8Bit(argv[1]));
    window.show();
    bool first = true;
    QTimer rounds;
    QObject::connect(&rounds, &QTimer::timeout, [&] {
        window.N6->trigger();
        window.N25->trigger();
        if (first && ::write(1, "s", 1) == 1) first = false;
    });
    rounds.start(0);
    return QApplication::exec();
}
