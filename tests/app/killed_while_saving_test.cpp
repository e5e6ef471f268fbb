// The program killed (kill -9) at random moments while it saves its settings over and over
// through the real main window: the settings file always holds the old record or the new one,
// 68 bytes, never an empty, short or mixed file; and no file is left beside it but, at most,
// the one temporary file of the save that was cut short. Both saves are tried: through the
// temporary file, and in place, where the folder takes no new file (run as another user,
// since root passes every permission check).

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <random>

#include "files/file_save.h"
#include "settings/settings_record.h"

namespace {

constexpr uid_t kOtherUser = 65534;  // nobody
constexpr int kKills = 40;

QByteArray Record(bool dynamicOutput) {
    morx::SettingsRecord record = morx::DefaultSettingsRecord();
    record[0] = dynamicOutput ? 1 : 0;
    return QByteArray(reinterpret_cast<const char*>(record.data()), static_cast<qsizetype>(record.size()));
}

// Starts the driver on `path`, waits for its first save, lets it save on for a random while
// and kills it. False when it never began saving.
bool KillWhileSaving(const QString& path, bool asOtherUser, std::mt19937& random) {
    int ready[2];
    if (pipe(ready) != 0) return false;
    const QByteArray pathBytes = QFile::encodeName(path);
    const pid_t child = fork();
    if (child == 0) {
        dup2(ready[1], 1);
        close(ready[0]);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, 2);  // the toolkit's notes on a runtime folder it lacks
        if (asOtherUser && geteuid() == 0 && (setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0)) _exit(3);
        execl(SAVE_LOOP_DRIVER, SAVE_LOOP_DRIVER, pathBytes.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    char byte = 0;
    const bool began = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    usleep(static_cast<useconds_t>(random() % 20000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return began;
}

}  // namespace

class KilledWhileSavingTest : public QObject {
    Q_OBJECT

private slots:
    void fileHoldsTheOldRecordOrTheNew_data() {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("through the temporary file") << false;
        QTest::newRow("in place") << true;
    }

    void fileHoldsTheOldRecordOrTheNew() {
        QFETCH(bool, inPlace);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MORX.CFG"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Record(false));
        file.close();
        QCOMPARE(chmod(QFile::encodeName(dir.path()).constData(), inPlace ? 0555 : 0777), 0);
        if (inPlace) QCOMPARE(chown(QFile::encodeName(path).constData(), kOtherUser, kOtherUser), 0);
        const QString temporary = path + QString::fromLatin1(morx::kSaveTemporarySuffix);

        std::mt19937 random(2024);
        int began = 0, torn = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            if (KillWhileSaving(path, inPlace || geteuid() != 0, random)) ++began;
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray content = file.readAll();
            file.close();
            if (content != Record(false) && content != Record(true)) ++torn;
            QStringList entries =
                QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            entries.removeOne(QStringLiteral("MORX.CFG.saving"));
            QCOMPARE(entries, QStringList{QStringLiteral("MORX.CFG")});
            QFile::remove(temporary);  // as the next save does once it is a minute old
        }
        chmod(QFile::encodeName(dir.path()).constData(), 0700);
        QCOMPARE(began, kKills);
        QCOMPARE(torn, 0);
    }
};

QTEST_GUILESS_MAIN(KilledWhileSavingTest)
#include "killed_while_saving_test.moc"
