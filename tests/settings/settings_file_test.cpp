#include "settings/settings_file.h"

#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <clocale>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "settings/settings_record.h"
#include "tests/settings/scrambled_state.h"
#ifndef _WIN32
#include "tests/support/in_child.h"
#endif

namespace morx {
namespace {

using test_support::Scrambled;

using Bytes = std::vector<std::uint8_t>;

// Wide on Windows, where a narrow path goes through the ANSI code page.
std::filesystem::path NativePath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

Bytes ReadBytes(const QString& path) {
    std::ifstream in(NativePath(path), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const QString& path, const Bytes& bytes) {
    std::ofstream out(NativePath(path), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ToBytes(const SettingsRecord& record) { return Bytes(record.begin(), record.end()); }

void ExpectSameSettings(const MainState& actual, const MainState& expected) {
    EXPECT_EQ(actual.DynamicOutput, expected.DynamicOutput);
    EXPECT_EQ(actual.N7Checked, expected.N7Checked);
    EXPECT_EQ(actual.N15Checked, expected.N15Checked);
    EXPECT_EQ(actual.N16Checked, expected.N16Checked);
    EXPECT_EQ(actual.StandardSeries, expected.StandardSeries);
    ASSERT_EQ(actual.PullerCount, expected.PullerCount);
    for (int k = 0; k < expected.PullerCount; ++k)
        EXPECT_EQ(actual.PullerSeries[k].bytes(), expected.PullerSeries[k].bytes()) << "element " << k + 1;
}

class SettingsFile : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path() const { return dir_.filePath("MORX.CFG"); }
    QStringList Entries() const {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    QTemporaryDir dir_;
};

TEST_F(SettingsFile, MissingFileIsCreatedWithTheDefaultsWhichThenApply) {
    MainState state = Scrambled();
    LoadSettings(state, Path());
    EXPECT_EQ(ReadBytes(Path()), ToBytes(DefaultSettingsRecord()));
    ExpectSameSettings(state, MainState{});
    EXPECT_EQ(Entries(), QStringList{"MORX.CFG"});
}

TEST_F(SettingsFile, FileThatCannotBeReadAppliesNothing) {
    struct Case {
        const char* name;
        Bytes content;  // empty with makeDirectory
        bool makeDirectory;
        QString message;
    };
    const Bytes record = ToBytes(DefaultSettingsRecord());
    const Case cases[] = {
        {"empty", {}, false, "Read beyond end of file"},
        {"one byte", {0x01}, false, "Read beyond end of file"},
        {"67 bytes", Bytes(record.begin(), record.end() - 1), false, "Read beyond end of file"},
        {"a directory in its place", {}, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dir_.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir_.path()));
        if (c.makeDirectory) {
            ASSERT_TRUE(QDir().mkpath(Path()));
        } else {
            WriteBytes(Path(), c.content);
        }

        MainState state = Scrambled();
        try {
            LoadSettings(state, Path());
            ADD_FAILURE() << "no error";
        } catch (const SettingsError& e) {
            if (c.message.isEmpty()) {
                EXPECT_STRNE(e.what(), "");  // the system's own words
            } else {
                EXPECT_EQ(QString(e.what()), c.message);
            }
        }
        ExpectSameSettings(state, Scrambled());
        if (!c.makeDirectory) {
            EXPECT_EQ(ReadBytes(Path()), c.content);  // a bad file is not repaired
        }
        EXPECT_EQ(Entries(), QStringList{"MORX.CFG"});
    }
}

TEST_F(SettingsFile, FileThatCannotBeCreatedAppliesNothing) {
    const QString path = dir_.filePath("absent/MORX.CFG");
    MainState state = Scrambled();
    EXPECT_THROW(LoadSettings(state, path), SettingsError);
    ExpectSameSettings(state, Scrambled());
}

TEST_F(SettingsFile, StoredRecordsLoadByTheirRules) {
    MainState force;
    force.N15Checked = false;
    force.N16Checked = true;
    MainState neither;
    neither.N15Checked = false;
    MainState threeUser;
    threeUser.StandardSeries = false;
    threeUser.PullerCount = 3;
    threeUser.PullerSeries = {Real6::Nearest(2.5), Real6::Nearest(7), Real6::Nearest(12)};

    SettingsRecord bothModes = DefaultSettingsRecord(), noMode = bothModes;
    bothModes[2] = bothModes[3] = 1;
    noMode[2] = noMode[3] = 0;
    SettingsRecord descending = RecordFromState(threeUser);
    std::swap_ranges(descending.begin() + 6, descending.begin() + 12, descending.begin() + 18);
    struct Case {
        const char* name;
        Bytes content;
        MainState expected;
    };
    auto withCount = [](std::uint8_t count) {
        SettingsRecord r = RecordFromState(Scrambled());
        r[4] = count;
        return ToBytes(r);
    };
    MainState scrambledSwitchesStandardSeries = Scrambled();
    scrambledSwitchesStandardSeries.PullerCount = kStandardPullerCount;
    scrambledSwitchesStandardSeries.PullerSeries = StandardPullerSeries();
    scrambledSwitchesStandardSeries.StandardSeries = true;
    MainState descendingFallback;
    Bytes longer = ToBytes(RecordFromState(threeUser));
    longer.insert(longer.end(), 100, 0xFF);
    const Case cases[] = {
        {"both mode bytes set", ToBytes(bothModes), force},
        {"both mode bytes clear", ToBytes(noMode), neither},
        {"count 0", withCount(0), scrambledSwitchesStandardSeries},
        {"count 11", withCount(11), scrambledSwitchesStandardSeries},
        {"count 255", withCount(255), scrambledSwitchesStandardSeries},
        {"descending user series", ToBytes(descending), descendingFallback},
        {"longer file: its first 68 bytes", longer, threeUser},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Path(), c.content);
        MainState state = c.expected.StandardSeries ? Scrambled() : MainState{};
        LoadSettings(state, Path());
        ExpectSameSettings(state, c.expected);
        EXPECT_EQ(ReadBytes(Path()), c.content);  // loading never writes an existing file
    }
}

TEST_F(SettingsFile, SaveThenLoadRestoresEverySwitchAndTheSeries) {
    MainState userTen;
    userTen.DynamicOutput = true;
    userTen.N7Checked = false;
    userTen.StandardSeries = false;
    userTen.PullerCount = 10;
    for (int k = 0; k < 10; ++k) userTen.PullerSeries[k] = Real6::Nearest(0.25L * (k + 1));
    MainState standardAsUser;
    standardAsUser.StandardSeries = false;
    MainState neither;
    neither.N15Checked = false;
    for (const MainState& saved : {Scrambled(), userTen, standardAsUser, neither, MainState{}}) {
        SaveSettings(saved, Path());
        EXPECT_EQ(ReadBytes(Path()), ToBytes(RecordFromState(saved)));
        MainState loaded = saved.StandardSeries ? Scrambled() : MainState{};
        LoadSettings(loaded, Path());
        ExpectSameSettings(loaded, saved);
        EXPECT_EQ(Entries(), QStringList{"MORX.CFG"});  // no temporary file left behind
    }
}

TEST_F(SettingsFile, FolderWithACyrillicNameHoldsTheFile) {
    const QString folder = dir_.filePath(QStringLiteral("Программы/Подбор съемников"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/MORX.CFG");
    MainState state;
    LoadSettings(state, path);
    EXPECT_EQ(ReadBytes(path), ToBytes(DefaultSettingsRecord()));
    SaveSettings(Scrambled(), path);
    EXPECT_EQ(ReadBytes(path), ToBytes(RecordFromState(Scrambled())));
    MainState loaded;
    LoadSettings(loaded, path);
    ExpectSameSettings(loaded, Scrambled());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"MORX.CFG"});
}

TEST_F(SettingsFile, SaveOntoADirectoryFailsAndLeavesIt) {
    ASSERT_TRUE(QDir().mkpath(Path() + "/inside"));
    EXPECT_THROW(SaveSettings(Scrambled(), Path()), SettingsError);
    EXPECT_TRUE(QDir(Path() + "/inside").exists());
    EXPECT_EQ(Entries(), QStringList{"MORX.CFG"});
}

#ifndef _WIN32
using test_support::InChild;

std::string SaveOutcome(const QString& path) {
    try {
        SaveSettings(MainState{}, path);
        return "saved";
    } catch (const SettingsError& e) {
        return e.what();
    }
}

// The test runs as root, where permissions stop no write; a file-size limit makes the
// write itself fail, as a full disk would. The limit applies to a child process only.
TEST_F(SettingsFile, FailedSaveLeavesThePreviousFileByteForByte) {
    const Bytes previous = ToBytes(RecordFromState(Scrambled()));
    WriteBytes(Path(), previous);

    const std::string outcome = InChild([&]() -> std::string {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16, 16};  // the record is 68 bytes: the write stops part-way
        setrlimit(RLIMIT_FSIZE, &limit);
        return SaveOutcome(Path());
    });

    EXPECT_EQ(QString::fromStdString(outcome),
              QString::fromUtf8("Настройки не сохранены: «%1»: Файл слишком велик").arg(Path()));
    EXPECT_EQ(ReadBytes(Path()), previous);
    EXPECT_EQ(Entries(), QStringList{"MORX.CFG"});
}

// Some failures were told in English, some in Russian, and none said that the settings were
// not saved. Each now says so first, then names the file and gives the system's cause, in
// the toolkit's Russian where its translation has the text, as the program loads it.
TEST_F(SettingsFile, FailedSaveSaysInRussianThatTheSettingsWereNotSaved) {
    struct Case {
        const char* name;
        QString path;
        rlim_t fileSizeLimit;  // RLIM_INFINITY: none
        uid_t user;            // 0: as the test runs
        QString cause;
    };
    const QString readOnly = dir_.filePath("read-only");
    ASSERT_TRUE(QDir().mkpath(readOnly));
    ASSERT_EQ(chmod(readOnly.toStdString().c_str(), 0555), 0);
    const Case cases[] = {
        {"folder missing", dir_.filePath("absent/MORX.CFG"), RLIM_INFINITY, 0,
         QString::fromUtf8("Файл или каталог не существует")},
        {"folder read-only", readOnly + "/MORX.CFG", RLIM_INFINITY, 65534,
         QString::fromUtf8("Доступ запрещён")},
        {"file-size limit", Path(), 10, 0, QString::fromUtf8("Файл слишком велик")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string outcome = InChild([&]() -> std::string {
            int argc = 1;
            char name[] = "settings_file_test";
            char* argv[] = {name, nullptr};
            QCoreApplication application(argc, argv);
            QTranslator toolkitTexts;
            if (!toolkitTexts.load(QStringLiteral("qtbase_ru"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                return "no Russian translation of the toolkit";
            QCoreApplication::installTranslator(&toolkitTexts);
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{c.fileSizeLimit, c.fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
            if (c.user != 0 && geteuid() == 0 && setuid(c.user) != 0) return "cannot change user";
            return SaveOutcome(c.path);
        });
        EXPECT_EQ(QString::fromStdString(outcome),
                  QString::fromUtf8("Настройки не сохранены: «%1»: %2").arg(c.path, c.cause));
    }
    chmod(readOnly.toStdString().c_str(), 0700);
}

// Under a C or English locale the causes came in English: the common ones are now in Russian
// whatever the locale, and whether the toolkit's translation is loaded or not.
TEST_F(SettingsFile, CommonCausesAreInRussianUnderAnyLocale) {
    struct Case {
        const char* name;
        rlim_t fileSizeLimit;
        const char* cause;
    };
    const Case cases[] = {{"file-size limit", 10, "Файл слишком велик"}};
    for (const char* locale : {"C", "C.UTF-8"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " under " + locale);
            const std::string outcome = InChild([&]() -> std::string {
                setlocale(LC_ALL, locale);
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{c.fileSizeLimit, c.fileSizeLimit};
                setrlimit(RLIMIT_FSIZE, &limit);
                return SaveOutcome(Path());
            });
            EXPECT_EQ(QString::fromStdString(outcome), QString::fromUtf8("Настройки не сохранены: «%1»: %2")
                                                           .arg(Path(), QString::fromUtf8(c.cause)));
        }
    }
}

// A link that loops was taken for a missing file: the load tried to create it and said that
// the settings were not saved, in English. It now says what is wrong, and the link stays.
TEST_F(SettingsFile, LinkThatLoopsIsReportedAndLeftAsItIs) {
    ASSERT_EQ(symlink("MORX.CFG", Path().toStdString().c_str()), 0);
    MainState state = Scrambled();
    try {
        LoadSettings(state, Path());
        ADD_FAILURE() << "loaded";
    } catch (const SettingsError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  QString::fromUtf8("Слишком много уровней символических ссылок"));
    }
    ExpectSameSettings(state, Scrambled());
    EXPECT_EQ(SaveOutcome(Path()),
              QString::fromUtf8("Настройки не сохранены: «%1»: Слишком много уровней символических ссылок")
                  .arg(Path())
                  .toStdString());
    EXPECT_EQ(std::filesystem::read_symlink(Path().toStdString()), "MORX.CFG");
}

// Another user's link planted as MORX.CFG in a folder that everyone may write to (the program
// unpacked in /tmp) had the save overwrite whatever the link named.
TEST_F(SettingsFile, SaveThroughAnotherUsersLinkInASharedFolderIsRefused) {
    const QString shared = dir_.filePath("shared");
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_EQ(chmod(shared.toStdString().c_str(), 01777), 0);
    const QString victim = dir_.filePath("victim");
    WriteBytes(victim, {1, 2, 3});
    const QString link = shared + "/MORX.CFG";
    ASSERT_EQ(symlink(victim.toStdString().c_str(), link.toStdString().c_str()), 0);
    ASSERT_EQ(lchown(link.toStdString().c_str(), 65534, 65534), 0);
    EXPECT_EQ(
        SaveOutcome(link),
        QString::fromUtf8("Настройки не сохранены: «%1» — ссылка другого пользователя в общей папке, по ней "
                          "программа не пишет")
            .arg(link)
            .toStdString());
    EXPECT_EQ(ReadBytes(victim), (Bytes{1, 2, 3}));
    EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"MORX.CFG"});
}

// How a path looks without following it: its type, and for a link where it points.
std::string Look(const QString& path) {
    struct stat info;
    const std::string name = path.toStdString();
    if (lstat(name.c_str(), &info) != 0) return "missing";
    if (S_ISLNK(info.st_mode)) return "link to " + std::filesystem::read_symlink(name).string();
    if (S_ISREG(info.st_mode)) return "file of " + std::to_string(info.st_size) + " bytes";
    if (S_ISDIR(info.st_mode)) return "directory";
    if (S_ISCHR(info.st_mode)) return "character device";
    if (S_ISFIFO(info.st_mode)) return "fifo";
    if (S_ISSOCK(info.st_mode)) return "socket";
    return "other";
}

// Makes each kind of thing that can stand where MORX.CFG is expected; false when the
// system does not let this user make it.
bool MakeNonFile(const std::string& kind, const std::string& at) {
    if (kind == "directory") return mkdir(at.c_str(), 0755) == 0;
    if (kind == "fifo") return mkfifo(at.c_str(), 0644) == 0;
    if (kind == "device") return mknod(at.c_str(), S_IFCHR | 0644, makedev(1, 5)) == 0;  // reads zeros
    if (kind == "socket") {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, at.c_str(), sizeof address.sun_path - 1);
        const bool made = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(fd);
        return made;
    }
    return false;
}

// Saving replaced whatever stood at the path with a 68-byte file. Now anything but a
// regular file, or a link to anything but one, is refused and stays as it was.
TEST_F(SettingsFile, SaveRefusesWhatIsNotARegularFileAndTouchesNothing) {
    for (const std::string kind : {"directory", "fifo", "device", "socket"}) {
        for (const bool throughLink : {false, true}) {
            SCOPED_TRACE(kind + (throughLink ? " behind a link" : ""));
            QDir(dir_.path()).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(dir_.path()));
            const QString target = throughLink ? dir_.filePath("elsewhere") : Path();
            if (!MakeNonFile(kind, target.toStdString())) {
                ASSERT_NE(geteuid(), 0u);  // only a device may need privileges
                continue;
            }
            if (throughLink) {
                ASSERT_EQ(symlink("elsewhere", Path().toStdString().c_str()), 0);
            }
            const std::string before = Look(Path()), targetBefore = Look(target);
            const QStringList entries = Entries();

            const std::string outcome = InChild([&] { return SaveOutcome(Path()); });
            EXPECT_NE(outcome, "saved");
            EXPECT_NE(QString::fromStdString(outcome).indexOf(QString::fromUtf8("не обычный файл")), -1)
                << outcome;
            EXPECT_NE(outcome.find(Path().toStdString()), std::string::npos) << outcome;
            EXPECT_EQ(Look(Path()), before);
            EXPECT_EQ(Look(target), targetBefore);
            EXPECT_EQ(Entries(), entries);  // no temporary file either
        }
    }
}

// A FIFO would keep the program waiting at start for a writer; a device hands over
// whatever it holds. Neither is read as settings. The load runs in a child with an alarm,
// so that a reader that waits fails the test instead of hanging it.
TEST_F(SettingsFile, LoadRefusesWhatIsNotARegularFile) {
    for (const std::string kind : {"fifo", "device"}) {
        SCOPED_TRACE(kind);
        QDir(dir_.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir_.path()));
        if (!MakeNonFile(kind, Path().toStdString())) {
            ASSERT_NE(geteuid(), 0u);
            continue;
        }
        const std::string outcome = InChild([&]() -> std::string {
            alarm(5);
            MainState state;
            try {
                LoadSettings(state, Path());
                return "loaded";
            } catch (const SettingsError& e) {
                return state.PullerCount == MainState{}.PullerCount ? e.what() : "applied";
            }
        });
        EXPECT_NE(QString::fromStdString(outcome).indexOf(QString::fromUtf8("не обычный файл")), -1)
            << outcome;
        EXPECT_EQ(Look(Path()), kind == "fifo" ? "fifo" : "character device");
    }
}

TEST_F(SettingsFile, SaveThroughALinkWritesTheFileAndKeepsTheLink) {
    ASSERT_TRUE(QDir().mkpath(dir_.filePath("kept")));
    WriteBytes(dir_.filePath("kept/settings"), ToBytes(DefaultSettingsRecord()));
    ASSERT_EQ(symlink("kept/settings", Path().toStdString().c_str()), 0);
    SaveSettings(Scrambled(), Path());
    EXPECT_EQ(Look(Path()), "link to kept/settings");
    EXPECT_EQ(ReadBytes(dir_.filePath("kept/settings")), ToBytes(RecordFromState(Scrambled())));
    EXPECT_EQ(QDir(dir_.filePath("kept")).entryList(QDir::Files | QDir::Hidden), QStringList{"settings"});
    MainState loaded;
    LoadSettings(loaded, Path());
    ExpectSameSettings(loaded, Scrambled());
}

// The plain save (create anew, write, close) works where the folder takes no new file but
// the file itself may be written; so must this one. Root passes every permission check, so
// the save then runs as another user, who owns the file.
TEST_F(SettingsFile, ReadOnlyFolderWithAWritableFileIsSavedInPlace) {
    const uid_t user = geteuid() == 0 ? 65534 : geteuid();  // nobody, when run as root
    const gid_t group = geteuid() == 0 ? 65534 : getegid();
    WriteBytes(Path(), ToBytes(DefaultSettingsRecord()));
    ASSERT_EQ(chown(Path().toStdString().c_str(), user, group), 0);
    ASSERT_EQ(chmod(Path().toStdString().c_str(), 0644), 0);
    ASSERT_EQ(chmod(dir_.path().toStdString().c_str(), 0555), 0);
    struct stat before;
    ASSERT_EQ(stat(Path().toStdString().c_str(), &before), 0);

    const std::string outcome = InChild([&]() -> std::string {
        if (geteuid() == 0 && (setgid(group) != 0 || setuid(user) != 0)) return "cannot change user";
        try {
            SaveSettings(Scrambled(), Path());
            return "saved";
        } catch (const SettingsError& e) {
            return e.what();
        }
    });
    chmod(dir_.path().toStdString().c_str(), 0700);
    EXPECT_EQ(outcome, "saved");
    EXPECT_EQ(ReadBytes(Path()), ToBytes(RecordFromState(Scrambled())));
    struct stat after;
    ASSERT_EQ(stat(Path().toStdString().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);  // the same file, written in place
    EXPECT_EQ(Entries(), QStringList{"MORX.CFG"});
}

// Where neither the folder nor the file may be written, the save fails and the file stays.
TEST_F(SettingsFile, ReadOnlyFolderWithAReadOnlyFileKeepsTheFile) {
    const uid_t user = geteuid() == 0 ? 65534 : geteuid();
    const gid_t group = geteuid() == 0 ? 65534 : getegid();
    const Bytes previous = ToBytes(DefaultSettingsRecord());
    WriteBytes(Path(), previous);
    ASSERT_EQ(chmod(Path().toStdString().c_str(), 0444), 0);
    ASSERT_EQ(chmod(dir_.path().toStdString().c_str(), 0555), 0);
    const std::string outcome = InChild([&]() -> std::string {
        if (geteuid() == 0 && (setgid(group) != 0 || setuid(user) != 0)) return "cannot change user";
        return SaveOutcome(Path());
    });
    chmod(dir_.path().toStdString().c_str(), 0700);
    EXPECT_NE(outcome, "saved");
    EXPECT_NE(outcome, "cannot change user");
    EXPECT_EQ(ReadBytes(Path()), previous);
    EXPECT_EQ(Entries(), QStringList{"MORX.CFG"});
}
#endif

std::filesystem::path ExecutablePath() {
#ifdef _WIN32
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
#else
    return std::filesystem::read_symlink("/proc/self/exe");
#endif
}

TEST(SettingsFilePath, IsTheExecutablesDirectory) {
    int argc = 1;
    char name[] = "settings_file_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const auto expected = ExecutablePath().parent_path() / "MORX.CFG";
    EXPECT_EQ(SettingsFilePath(),
              QDir::fromNativeSeparators(QString::fromStdU16String(expected.u16string())));
}

}  // namespace
}  // namespace morx
