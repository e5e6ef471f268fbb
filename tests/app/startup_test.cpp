// The start-up sequence as the program runs it: a copy of the start-up driver in an empty
// directory, which is then the program's own directory for the settings file.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void windowsInOrder_data();
    void windowsInOrder();
};

void StartupTest::windowsInOrder_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("settingsFile");
    // Every picture of the splash and the main window is decoded by a built-in handler: no
    // image plugin is loaded for them.
#ifndef _WIN32
    const QStringList plugins = {QStringLiteral("image plugins loaded: none")};
#else
    const QStringList plugins;
#endif
    QTest::newRow("leaving at the splash creates nothing else and touches no file")
        << "exit"
        << QStringList{"created morx::TForm3_d, settings file absent", "shown morx::TForm3_d", "exit 0"} +
               plugins
        << false;
    // The main window loads the settings (creating the file) while hidden and is shown
    // after its creation; no other window is built before the user asks for one.
    QTest::newRow("starting creates the main window alone")
        << "start"
        << QStringList{"created morx::TForm3_d, settings file absent", "shown morx::TForm3_d",
                       "created morx::TForm1_d, settings file absent", "shown morx::TForm1_d", "exit 0"} +
               plugins
        << true;
}

void StartupTest::windowsInOrder() {
    QFETCH(QString, user);
    QFETCH(QStringList, lines);
    QFETCH(bool, settingsFile);
    QTemporaryDir dir;
    const QString program = dir.filePath(QFileInfo(QStringLiteral(STARTUP_DRIVER)).fileName());
    QVERIFY(QFile::copy(QStringLiteral(STARTUP_DRIVER), program));
    QProcess run;
    run.setProgram(program);
    run.setArguments({user});
    run.setWorkingDirectory(QDir::tempPath());  // not the program's directory
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(environment);
    run.start(QIODevice::ReadOnly | QIODevice::Text);  // one line end whatever the system
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
    const QStringList printed =
        QString::fromUtf8(run.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(printed, lines);
    QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("MORX.CFG"))), settingsFile);
    if (settingsFile) QCOMPARE(QFile(dir.filePath(QStringLiteral("MORX.CFG"))).size(), 68);
}

QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
