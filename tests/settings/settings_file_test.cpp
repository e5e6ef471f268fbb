#include "settings/settings_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "settings/settings_record.h"
#include "tests/settings/scrambled_state.h"

namespace morx {
namespace {

using test_support::Scrambled;

using Bytes = std::vector<std::uint8_t>;

Bytes ReadBytes(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const QString& path, const Bytes& bytes) {
    std::ofstream out(path.toStdString(), std::ios::binary);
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
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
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

TEST_F(SettingsFile, SaveOntoADirectoryFailsAndLeavesIt) {
    ASSERT_TRUE(QDir().mkpath(Path() + "/inside"));
    EXPECT_THROW(SaveSettings(Scrambled(), Path()), SettingsError);
    EXPECT_TRUE(QDir(Path() + "/inside").exists());
    EXPECT_EQ(Entries(), QStringList{"MORX.CFG"});
}

// The test runs as root, where permissions stop no write; a file-size limit makes the
// write itself fail, as a full disk would. The limit applies to a child process only.
TEST_F(SettingsFile, FailedSaveLeavesThePreviousFileByteForByte) {
    const Bytes previous = ToBytes(RecordFromState(Scrambled()));
    WriteBytes(Path(), previous);
    const std::string path = Path().toStdString();

    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16, 16};  // the record is 68 bytes: the write stops part-way
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string outcome = "saved";
        try {
            SaveSettings(MainState{}, QString::fromStdString(path));
        } catch (const SettingsError& e) {
            outcome = e.what();
        }
        [[maybe_unused]] auto written = write(pipeFds[1], outcome.data(), outcome.size());
        _exit(0);
    }
    close(pipeFds[1]);
    std::string outcome;
    char buffer[256];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        outcome.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_EQ(outcome, std::strerror(EFBIG));
    EXPECT_EQ(ReadBytes(Path()), previous);
    EXPECT_EQ(Entries(), QStringList{"MORX.CFG"});
}

TEST(SettingsFilePath, IsTheExecutablesDirectory) {
    int argc = 1;
    char name[] = "settings_file_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const auto exeDir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(SettingsFilePath().toStdString(), (exeDir / "MORX.CFG").string());
}

}  // namespace
}  // namespace morx
