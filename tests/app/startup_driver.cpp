// Runs the program's own start-up sequence and plays the user: it leaves the splash with
// Esc ("exit") or starts with Enter ("start"), then closes the main window with Esc. It
// prints every window of class Qt::Window or Qt::Dialog in the order of creation, whether
// the settings file existed at that moment, and every showing of such a window; at the end
// (where the system shows it) which image plugins the run loaded.
// test_startup runs copies of it in empty directories.

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <vector>

#include "app/application.h"
#include "app/startup.h"
#include "app/tform1_d.h"
#include "docs/tform3_d.h"
#include "files/process_start.h"

namespace {

class Recorder : public QObject {
public:
    struct Window {
        QObject* object;
        QString className;  // known once the window's own constructor runs
        bool settingsExisted;
    };
    std::vector<Window> created;
    QStringList log;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !(widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog))
            return false;
        if (event->type() == QEvent::Create) {
            created.push_back({watched, QString(), QFile::exists(SettingsFile())});
            log << QString::number(created.size() - 1);
            return false;
        }
        Window* window = Find(watched);
        if (!window) return false;
        const QString name = QString::fromLatin1(watched->metaObject()->className());
        if (window->className.isEmpty() && !name.startsWith(QLatin1Char('Q'))) window->className = name;
        if (event->type() == QEvent::Show) log << QStringLiteral("shown ") + window->className;
        if (event->type() == QEvent::Destroy) window->object = nullptr;
        return false;
    }

    static QString SettingsFile() {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/MORX.CFG");
    }

    Window* Find(QObject* object) {
        for (auto it = created.rbegin(); it != created.rend(); ++it)
            if (it->object == object) return &*it;
        return nullptr;
    }
};

#ifndef _WIN32
// The toolkit's image plugins mapped into this process, by file name; "none" when there is none.
QString LoadedImagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList plugins;
    if (maps.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const int at = line.indexOf("/imageformats/");
            const QString name = QString::fromLocal8Bit(line.mid(at + 14));
            if (at >= 0 && !plugins.contains(name)) plugins << name;
        }
    }
    return plugins.isEmpty() ? QStringLiteral("none") : plugins.join(QLatin1Char(' '));
}
#endif

}  // namespace

int main(int argc, char** argv) {
    morx::PrepareProcess();  // as the program's own main
    morx::Application application(argc, argv);
    const bool leave = argc > 1 && qstrcmp(argv[1], "exit") == 0;
    Recorder recorder;
    application.installEventFilter(&recorder);

    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (auto* splash = qobject_cast<morx::TForm3_d*>(QApplication::activeModalWidget())) {
            QTest::keyClick(splash, leave ? Qt::Key_Escape : Qt::Key_Return);
            return;
        }
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<morx::TForm1_d*>(window); main && main->isVisible())
                QTest::keyClick(main, Qt::Key_Escape);
    });
    user.start(20);

    const int code = morx::RunProgram();
    for (const QString& line : recorder.log) {
        bool isIndex = false;
        const int index = line.toInt(&isIndex);
        const auto& window = recorder.created[isIndex ? index : 0];
        std::printf("%s\n", qPrintable(isIndex ? QStringLiteral("created %1, settings file %2")
                                                     .arg(window.className,
                                                          window.settingsExisted ? "present" : "absent")
                                               : line));
    }
    std::printf("exit %d\n", code);
#ifndef _WIN32
    std::printf("image plugins loaded: %s\n", qPrintable(LoadedImagePlugins()));
#endif
    return code;
}
