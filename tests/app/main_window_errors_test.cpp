// The main window's standard error box: its text, title, icon and button, every handler's
// failure shown there, failed saves that keep the previous file, and failed loads that apply
// nothing.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <stdexcept>
#ifndef _WIN32
#include <sys/resource.h>

#include <cerrno>
#endif

#include "app/application.h"
#include "app/tform1_d.h"
#include "docs/tform4.h"
#include "main_window_fixture.h"
#include "tests/support/window_test_main.h"
#include "window_driver.h"

using namespace morx;
using namespace morx::test_support;

class MainWindowErrorsTest : public QObject {
    Q_OBJECT

private slots:
    void standardErrorBoxText_data();
    void standardErrorBoxText();
    void errorEscapingAHandlerIsShown_data();
    void errorEscapingAHandlerIsShown();
    void failedSaveIsShownAndTheWindowStaysUsable();
    void failingHandlersCatchAtTheirOwnEdge_data();
    void failingHandlersCatchAtTheirOwnEdge();
#ifndef _WIN32
    void failedPrintIsShownAtTheViewersEdge();
    void saveBeyondTheFileSizeLimitIsShownAndKeepsTheFile();
#endif
    void failedLoadAppliesNothing_data();
    void failedLoadAppliesNothing();
};

void MainWindowErrorsTest::standardErrorBoxText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("full stop appended") << "Disk full"
                                        << "Disk full.";
    QTest::newRow("full stop kept") << QString::fromUtf8("Файл не найден.")
                                    << QString::fromUtf8("Файл не найден.");
}

void MainWindowErrorsTest::standardErrorBoxText() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    SeenBox seen;
    CloseNextBox(seen);
    ShowStandardError(text);
    QVERIFY(seen.shown);
    QCOMPARE(seen.text, shown);
    QCOMPARE(seen.title, kTitle);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QVERIFY(seen.fallbackFaces);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

namespace {
// A receiver whose handler fails the way the row says.
class Failing : public QObject {
public:
    explicit Failing(std::function<void()> fail) : fail_(std::move(fail)) {}
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) fail_();
        return QObject::event(e);
    }

private:
    std::function<void()> fail_;
};
}  // namespace

void MainWindowErrorsTest::errorEscapingAHandlerIsShown_data() {
    QTest::addColumn<std::function<void()>>("fail");
    QTest::addColumn<QString>("shown");
    QTest::newRow("std::exception") << std::function<void()>([] { throw std::runtime_error("I/O error 5"); })
                                    << "I/O error 5.";
    QTest::newRow("anything else") << std::function<void()>([] { throw 42; })
                                   << QString::fromUtf8("Непредвиденная ошибка.");
}

void MainWindowErrorsTest::errorEscapingAHandlerIsShown() {
    QFETCH(std::function<void()>, fail);
    QFETCH(QString, shown);
    Failing receiver(fail);
    SeenBox seen;
    CloseNextBox(seen);
    QEvent event(QEvent::User);
    QApplication::sendEvent(&receiver, &event);
    QVERIFY(seen.shown);
    QCOMPARE(seen.text, shown);
    QCOMPARE(seen.title, kTitle);
    QCOMPARE(seen.icon, QMessageBox::Critical);
}

void MainWindowErrorsTest::failedSaveIsShownAndTheWindowStaysUsable() {
    // The settings live in a directory that disappears after the start.
    Fixture f(QStringLiteral("gone/MORX.CFG"), [](const QDir& dir) { dir.mkpath(QStringLiteral("gone")); });
    TForm1_d& w = f.w();
    QVERIFY(QFile::exists(f.dir.filePath("gone/MORX.CFG")));
    QVERIFY(QDir(f.dir.filePath("gone")).removeRecursively());
    SeenBox seen;
    CloseNextBox(seen);
    Choose(w.N25);
    QVERIFY(seen.shown);
    QVERIFY(seen.text.size() > 1);
    QVERIFY(seen.text.endsWith(QLatin1Char('.')));
    QCOMPARE(seen.title, kTitle);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    ClickNode(w, 10);
    TypeDiameter(w, QStringLiteral("40"));
    QTest::mouseClick(w.bbOk, Qt::LeftButton);
    QCOMPARE(w.Label1->text(), QString::fromUtf8("Необходим съемник 3 т."));
}

// A failing handler's exception went on through the toolkit's signal delivery and event
// code, to be caught only by the application object: triggered here without it, the
// exception reached the caller. Each handler now shows its failure at its own edge and
// returns normally.
void MainWindowErrorsTest::failingHandlersCatchAtTheirOwnEdge_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("shown");
    QTest::newRow("save into a folder that is gone")
        << "N25" << QString::fromUtf8("Настройки не сохранены: «");
    QTest::newRow("help that is a folder")
        << "F11" << QString::fromUtf8("«Help.rtf»: это папка, а не документ.");
    QTest::newRow("method that is not RTF") << "N20" << QString::fromUtf8("«Metod.rtf»: ");
}

void MainWindowErrorsTest::failingHandlersCatchAtTheirOwnEdge() {
    QFETCH(QString, item);
    QFETCH(QString, shown);
    Fixture f(QStringLiteral("gone/MORX.CFG"), [](const QDir& dir) {
        dir.mkpath(QStringLiteral("gone/Help.rtf"));
        QFile method(dir.filePath(QStringLiteral("gone/Metod.rtf")));
        if (method.open(QIODevice::WriteOnly)) method.write("not a document");
    });
    TForm1_d& w = f.w();
    if (item == "N25") QVERIFY(QDir(f.dir.filePath("gone")).removeRecursively());
    QAction* action = item == "N25" ? w.N25 : item == "F11" ? w.F11 : w.N20;
    SeenBox seen;
    CloseNextBox(seen);
    bool escaped = false;
    try {
        action->trigger();  // the slot runs at once, outside any event handler
    } catch (...) {
        escaped = true;
    }
    QVERIFY(!escaped);
    QVERIFY(seen.shown);
    QVERIFY2(seen.text.startsWith(shown), qPrintable(seen.text));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QVERIFY(w.isEnabled());
}

#ifndef _WIN32
// The viewer's print handler let the failed job's exception out into the toolkit; it now shows
// it in the program's error box. The toolkit's own print dialog is accepted as a user would.
void MainWindowErrorsTest::failedPrintIsShownAtTheViewersEdge() {
    Fixture f(QStringLiteral("MORX.CFG"), [](const QDir& dir) {
        QFile help(dir.filePath(QStringLiteral("Help.rtf")));
        if (help.open(QIODevice::WriteOnly)) help.write("{\\rtf1\\ansi Help text\\par}");
    });
    TForm1_d& w = f.w();
    Choose(w.F11);
    TForm4* viewer = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<TForm4*>(window); shown && shown->isVisible()) viewer = shown;
    QVERIFY(viewer);
    viewer->Printer().setOutputFormat(QPrinter::PdfFormat);
    viewer->Printer().setOutputFileName(f.dir.filePath(QStringLiteral("no such folder/out.pdf")));
    bool dialogShown = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialogShown = true;
            dialog->accept();
        }
    });
    SeenBox seen;
    CloseNextBox(seen);
    bool escaped = false;
    try {
        viewer->N3->trigger();
    } catch (...) {
        escaped = true;
    }
    QVERIFY(dialogShown);
    QVERIFY(!escaped);
    QVERIFY(seen.shown);
    QCOMPARE(seen.text, QString::fromUtf8("Не удалось напечатать документ."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    viewer->close();
    QVERIFY(w.isEnabled());
}
#endif

#ifndef _WIN32
// The file-size limit ended the program with a signal in the middle of the save, and no
// box showed. The program ignores that signal first thing in main, as this test's main does,
// so the write fails with its cause. The limit is this process's own soft limit, lifted again right after.
void MainWindowErrorsTest::saveBeyondTheFileSizeLimitIsShownAndKeepsTheFile() {
    Fixture f;
    TForm1_d& w = f.w();
    QFile settings(f.dir.filePath("MORX.CFG"));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray previous = settings.readAll();
    settings.close();
    QCOMPARE(previous.size(), 68);
    Choose(w.N6);  // a record that differs from the stored one

    rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = 40;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    SeenBox seen;
    CloseNextBox(seen);
    Choose(w.N25);
    setrlimit(RLIMIT_FSIZE, &saved);

    QVERIFY(seen.shown);
    QCOMPARE(seen.text, QString::fromUtf8("Настройки не сохранены: «%1»: Файл слишком велик.")
                            .arg(QDir::toNativeSeparators(settings.fileName())));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), previous);
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"MORX.CFG"});
}

#endif

void MainWindowErrorsTest::failedLoadAppliesNothing_data() {
    QTest::addColumn<QString>("settingsName");
    QTest::addColumn<QByteArray>("content");  // written before the start; empty: no file
    // A record that would switch dynamic output on, hints off and force mode on, cut short.
    QTest::newRow("directory missing") << "missing/MORX.CFG" << QByteArray();
    QTest::newRow("file too short") << "MORX.CFG" << QByteArray("\x01\x00\x01\x00\x07", 5);
}

void MainWindowErrorsTest::failedLoadAppliesNothing() {
    QFETCH(QString, settingsName);
    QFETCH(QByteArray, content);
    SeenBox seen;
    CloseNextBox(seen);
    Fixture f(settingsName, [&](const QDir& dir) {
        if (content.isEmpty()) return;
        QFile file(dir.filePath(settingsName));
        if (file.open(QIODevice::WriteOnly)) file.write(content);
    });
    TForm1_d& w = f.w();
    QVERIFY(seen.shown);
    QVERIFY(seen.text.endsWith(QLatin1Char('.')));
    QCOMPARE(seen.title, kTitle);
    QVERIFY(w.isVisible());
    QVERIFY(!w.N6->isChecked());
    QVERIFY(w.N7->isChecked());
    QVERIFY(w.N15->isChecked());
    QVERIFY(!w.N16->isChecked());
    for (QRadioButton* fit : {w.RadioButton1, w.RadioButton2, w.RadioButton3})
        QCOMPARE(fit->toolTip(), QString());
    // Dynamic output stayed off: a change of the field recomputes nothing.
    TypeDiameter(w, QStringLiteral("40"));
    QCOMPARE(f.runs, 0);
    QCOMPARE(w.RadioButton1->toolTip(), QStringLiteral("+0,033; +0,017"));
}

MORX_WINDOW_TEST_MAIN(Application, MainWindowErrorsTest)

#include "main_window_errors_test.moc"
