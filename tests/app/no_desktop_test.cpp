// Started where no graphical desktop can be opened, the program says so in one Russian line
// and exits with code 1; it touches no file. The command-line companion needs no desktop.

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The environment of a session without any desktop: nothing names a display or a platform.
QProcessEnvironment WithoutDesktop() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

struct Run {
    int exitCode = -1;
    QString out, err;
};

Run RunProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

class NoDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void programSaysItNeedsADesktop_data() {
        QTest::addColumn<QString>("display");  // empty: not set at all
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");  // what the line names
        QTest::newRow("no display named") << QString() << QStringList() << QStringLiteral("DISPLAY");
        // A display number no server listens on.
        QTest::newRow("a display that cannot be opened")
            << QStringLiteral(":4093") << QStringList() << QString::fromUtf8("«:4093»");
        // The program takes nothing from its command line, and the toolkit sees none of it:
        // its own -platform option drew the windows offscreen, where nobody saw them, or
        // opened a VNC server on the network.
        for (const char* platform : {"offscreen", "vnc"}) {
            QTest::addRow("-platform %s on the command line", platform)
                << QString() << QStringList{QStringLiteral("-platform"), QString::fromLatin1(platform)}
                << QStringLiteral("DISPLAY");
        }
        QTest::newRow("-stylesheet /dev/zero on the command line")
            << QStringLiteral(":4093")
            << QStringList{QStringLiteral("-stylesheet"), QStringLiteral("/dev/zero")}
            << QString::fromUtf8("«:4093»");
    }

    void programSaysItNeedsADesktop() {
        QFETCH(QString, display);
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        QTemporaryDir dir;  // a copy of its own, so that a settings file it wrote would show
        const QString program = dir.filePath(QStringLiteral("morx"));
        QVERIFY(QFile::copy(QStringLiteral(MORX_PROGRAM), program));
        QProcessEnvironment environment = WithoutDesktop();
        if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), display);
        const Run run = RunProgram(program, arguments, environment);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);  // one line, and nothing of the toolkit's
        QVERIFY2(run.err.endsWith(QLatin1Char('\n')), qPrintable(run.err));
        QVERIFY2(run.err.contains(QString::fromUtf8("графический рабочий стол")), qPrintable(run.err));
        QVERIFY2(run.err.contains(named), qPrintable(run.err));
        QVERIFY(!run.err.contains(QRegularExpression(QStringLiteral("[Pp]lugin|Reinstalling|xcb"))));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("morx")});
    }

    void tableNeedsNoDesktop() {
        const Run table = RunProgram(QStringLiteral(MORX_TABLE),
                                     {QStringLiteral("--node"), QStringLiteral("10")}, WithoutDesktop());
        QCOMPARE(table.exitCode, 0);
        QVERIFY(table.out.count(QLatin1Char('\n')) > 100);

        QTemporaryDir dir;
        const QString chart = dir.filePath(QStringLiteral("node10.pdf"));
        const Run drawn =
            RunProgram(QStringLiteral(MORX_TABLE),
                       {QStringLiteral("--chart"), chart, QStringLiteral("--node"), QStringLiteral("10")},
                       WithoutDesktop());
        QCOMPARE(drawn.exitCode, 0);
        QVERIFY(QFile(chart).size() > 0);
    }

    // Under a file-size limit smaller than its line, with standard error going to a file, the
    // program was ended by the signal of the limit at its first write: it ignored the signal
    // only once the toolkit had started. It now ignores it first thing, and exits as it says.
    void fileSizeLimitEndsNoProgramBySignal() {
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("morx"));
        QVERIFY(QFile::copy(QStringLiteral(MORX_PROGRAM), program));
        QProcess process;
        process.setProcessEnvironment(WithoutDesktop());
        process.setStandardErrorFile(dir.filePath(QStringLiteral("err")));
        process.setChildProcessModifier([] {
            const rlimit limit{8, 8};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        process.start(program, {});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(QFile(dir.filePath(QStringLiteral("err"))).size(), 8);  // the line, cut at the limit
    }
};

QTEST_GUILESS_MAIN(NoDesktopTest)
#include "no_desktop_test.moc"
