// The whole-file save under the faults a user's machine has: a file-size limit, a full disk,
// a process killed at any moment, leftovers of such a process, names that are not UTF-8.
// Root passes every permission check, so the in-place save (a folder that takes no new file)
// runs as another user; the full disk is a small file system mounted in a mount namespace of
// the test's own child, which no other process sees.

#include "files/file_save.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/support/in_child.h"

namespace morx {
namespace {

constexpr uid_t kOtherUser = 65534;  // nobody

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A record of the settings file's length, each byte `fill`.
std::string Record(char fill) { return std::string(68, fill); }

QByteArray Bytes(const std::string& text) { return QByteArray::fromStdString(text); }

std::string Saved(const std::string& path, const std::string& bytes, InPlaceFallback fallback) {
    try {
        SaveWholeFile(QByteArray::fromStdString(path), Bytes(bytes), fallback);
        return "saved";
    } catch (const FileSaveError& error) {
        return error.what();
    }
}

using test_support::InChild;

// In the child: become the other user, when running as root.
bool BecomeOtherUser() { return geteuid() != 0 || (setgid(kOtherUser) == 0 && setuid(kOtherUser) == 0); }

// In the child: a file system of `kilobytes` at `folder`, seen by this process alone.
bool MountSmallDisk(const std::string& folder, int kilobytes) {
    if (unshare(CLONE_NEWNS) != 0) return false;
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0777";
    return mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

// In the child: fills the disk at `folder` to its last block.
void FillDisk(const std::string& folder) {
    std::ofstream fill(folder + "/fill", std::ios::binary);
    const std::string block(1024, 'x');
    while (fill.write(block.data(), static_cast<std::streamsize>(block.size()))) fill.flush();
    fill.close();
    for (int i = 0;; ++i) {  // what the last partial block leaves
        std::ofstream more(folder + "/more" + std::to_string(i), std::ios::binary);
        if (!(more << 'x') || !more.flush()) break;
    }
}

class FileSave : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path().toStdString();
        chmod(folder_.c_str(), 0755);  // the other user may enter
    }
    void TearDown() override { chmod(folder_.c_str(), 0700); }
    std::string Path() const { return folder_ + "/MORX.CFG"; }
    QStringList Entries() const {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // The file owned by the other user in a folder that takes no new file: the in-place case.
    void MakeInPlaceCase(const std::string& content) {
        WriteBytes(Path(), content);
        ASSERT_EQ(chown(Path().c_str(), kOtherUser, kOtherUser), 0);
        ASSERT_EQ(chmod(Path().c_str(), 0644), 0);
        ASSERT_EQ(chmod(folder_.c_str(), 0555), 0);
    }
    ino_t Inode() const {
        struct stat info;
        return stat(Path().c_str(), &info) == 0 ? info.st_ino : 0;
    }
    QTemporaryDir dir_;
    std::string folder_;
};

// The in-place save truncated first and then wrote: a limit below the record's length left
// an empty file. It now refuses before writing anything, whatever the old file held.
TEST_F(FileSave, InPlaceBeyondTheFileSizeLimitLeavesTheFileUntouched) {
    struct Case {
        const char* name;
        std::string previous;
        rlim_t limit;
    };
    const Case cases[] = {
        {"limit below the record", Record('A'), 16},
        {"limit one byte short", Record('A'), 67},
        {"a short file, limit below the record", "short", 40},
        {"a longer file, limit below the record", Record('A') + std::string(100, 'z'), 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chmod(folder_.c_str(), 0755);
        unlink(Path().c_str());
        MakeInPlaceCase(c.previous);
        const ino_t before = Inode();
        const std::string outcome = InChild([&]() -> std::string {
            std::signal(SIGXFSZ, SIG_IGN);
            if (!BecomeOtherUser()) return "cannot change user";
            const rlimit limit{c.limit, c.limit};
            setrlimit(RLIMIT_FSIZE, &limit);
            return Saved(Path(), Record('B'), InPlaceFallback::whereFolderIsReadOnly);
        });
        EXPECT_EQ(outcome, std::strerror(EFBIG));
        EXPECT_EQ(ReadBytes(Path()), c.previous);
        EXPECT_EQ(Inode(), before);
        EXPECT_EQ(Entries(), QStringList{"MORX.CFG"});
    }
}

// Written over the old content and cut to the new length: the same file, nothing of the old.
TEST_F(FileSave, InPlaceWritesOverTheOldContentAndCutsTheRest) {
    for (const std::string& previous :
         {std::string(), std::string("short"), Record('A'), Record('A') + "tail"}) {
        SCOPED_TRACE(previous.size());
        chmod(folder_.c_str(), 0755);
        unlink(Path().c_str());
        MakeInPlaceCase(previous);
        const ino_t before = Inode();
        const std::string outcome = InChild([&]() -> std::string {
            if (!BecomeOtherUser()) return "cannot change user";
            return Saved(Path(), Record('B'), InPlaceFallback::whereFolderIsReadOnly);
        });
        EXPECT_EQ(outcome, "saved");
        EXPECT_EQ(ReadBytes(Path()), Record('B'));
        EXPECT_EQ(Inode(), before);
        EXPECT_EQ(Entries(), QStringList{"MORX.CFG"});
    }
}

// A full disk: the in-place save writes where the file already holds its blocks and refuses,
// untouched, where it would need a block the disk no longer has; the save through a
// temporary file fails in its write and leaves the previous file and no temporary file.
TEST_F(FileSave, FullDiskSavesOnlyWhatFitsAndKeepsThePreviousFile) {
    struct Case {
        const char* name;
        std::string previous;
        InPlaceFallback fallback;
        bool inPlace;
        std::string outcome;
        std::string after;
    };
    const Case cases[] = {
        {"in place over a whole record", Record('A'), InPlaceFallback::whereFolderIsReadOnly, true, "saved",
         Record('B')},
        {"in place over an empty file", "", InPlaceFallback::whereFolderIsReadOnly, true,
         std::strerror(ENOSPC), ""},
        {"through a temporary file", Record('A'), InPlaceFallback::never, false, std::strerror(ENOSPC),
         Record('A')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string outcome = InChild([&]() -> std::string {
            if (!MountSmallDisk(folder_, 64)) return "no small disk";
            WriteBytes(Path(), c.previous);
            FillDisk(folder_);
            if (c.inPlace) {
                if (chown(Path().c_str(), kOtherUser, kOtherUser) != 0 || chmod(folder_.c_str(), 0555) != 0)
                    return "cannot set up";
                if (!BecomeOtherUser()) return "cannot change user";
            }
            std::string result = Saved(Path(), Record('B'), c.fallback);
            if (ReadBytes(Path()) != c.after) result += "; the file changed";
            for (const char* leftover : {"/MORX.CFG.saving"}) {
                if (access((folder_ + leftover).c_str(), F_OK) == 0) result += "; a temporary file is left";
            }
            return result;
        });
        if (outcome == "no small disk") GTEST_SKIP() << "no mount namespace for this user";
        EXPECT_EQ(outcome, c.outcome);
    }
}

// Killed at any moment while saving over and over, the save leaves the old record or the new
// one, never an empty or mixed file, and the next save goes on past what the kill left.
// Returns how many kills were tried with every save going on.
int KillWhileSaving(const std::string& path, InPlaceFallback fallback, bool asOtherUser, int kills,
                    const std::function<void(const std::string&)>& check) {
    std::mt19937 random(12345);
    int tried = 0;
    for (int i = 0; i < kills; ++i) {
        const pid_t child = fork();
        if (child == 0) {
            if (asOtherUser && !BecomeOtherUser()) _exit(3);
            for (long n = 0;; ++n) {
                try {
                    SaveWholeFile(QByteArray::fromStdString(path), Bytes(Record(n % 2 ? 'A' : 'B')),
                                  fallback);
                } catch (const FileSaveError&) {
                    _exit(4);  // the leftover of the previous kill stood in the way
                }
            }
        }
        usleep(static_cast<useconds_t>(random() % 3000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) ++tried;
        check(ReadBytes(path));
    }
    return tried;
}

TEST_F(FileSave, KilledWhileSavingLeavesTheOldRecordOrTheNew) {
    for (const bool inPlace : {true, false}) {
        SCOPED_TRACE(inPlace ? "in place" : "through a temporary file");
        chmod(folder_.c_str(), 0755);
        unlink(Path().c_str());
        if (inPlace) {
            MakeInPlaceCase(Record('A'));
        } else {
            WriteBytes(Path(), Record('A'));
        }
        int torn = 0;
        const int tried =
            KillWhileSaving(Path(), inPlace ? InPlaceFallback::whereFolderIsReadOnly : InPlaceFallback::never,
                            inPlace, 150, [&](const std::string& content) {
                                if (content != Record('A') && content != Record('B')) ++torn;
                            });
        EXPECT_EQ(tried, 150);  // every save after a kill went on past its leftover
        EXPECT_EQ(torn, 0);
        // The leftover of the last kill goes with the next save.
        EXPECT_EQ(Saved(Path(), Record('A'), InPlaceFallback::never), "saved");
        EXPECT_EQ(Entries(), QStringList{"MORX.CFG"});
    }
}

// One fixed temporary name. A leftover of a killed save blocked every save for a minute; the
// save now holds a lock on its temporary file, so one that nobody holds is removed whatever
// its age, and one that a save under way holds is waited for and left to it. Every other
// file beside the target stays as it is.
TEST_F(FileSave, OnlyALeftoverTemporaryFileOfTheExactNameIsRemoved) {
    const std::string temporary = Path() + kSaveTemporarySuffix;
    const std::string others[] = {Path() + ".Ab12Cd", Path() + kSaveTemporarySuffix + "2", Path() + "~",
                                  folder_ + "/saving"};
    struct Case {
        const char* name;
        int ageSeconds;
        bool heldBySave;
    };
    const Case cases[] = {{"left two minutes ago", 120, false},
                          {"left a second ago", 1, false},
                          {"held by a save under way", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Path(), Record('A'));
        WriteBytes(temporary, "left by a killed save");
        for (const std::string& other : others) {
            WriteBytes(other, "someone's");
            const utimbuf old{time(nullptr) - 3600, time(nullptr) - 3600};
            utime(other.c_str(), &old);
        }
        const utimbuf age{time(nullptr) - c.ageSeconds, time(nullptr) - c.ageSeconds};
        ASSERT_EQ(utime(temporary.c_str(), &age), 0);
        const int held = c.heldBySave ? open(temporary.c_str(), O_RDONLY) : -1;
        if (c.heldBySave) ASSERT_EQ(flock(held, LOCK_EX), 0);

        try {
            SaveWholeFile(QByteArray::fromStdString(Path()), Bytes(Record('B')), InPlaceFallback::never);
            EXPECT_FALSE(c.heldBySave) << "saved over a save under way";
            EXPECT_EQ(ReadBytes(Path()), Record('B'));
            EXPECT_NE(access(temporary.c_str(), F_OK), 0);
        } catch (const FileSaveError& error) {
            EXPECT_TRUE(c.heldBySave) << error.what();
            EXPECT_EQ(error.errorNumber, EBUSY);
            EXPECT_EQ(error.file.toStdString(), temporary);  // the file in the way is the one named
            EXPECT_EQ(ReadBytes(Path()), Record('A'));
            EXPECT_EQ(ReadBytes(temporary), "left by a killed save");
        }
        for (const std::string& other : others) EXPECT_EQ(ReadBytes(other), "someone's") << other;
        if (held >= 0) close(held);
        unlink(temporary.c_str());
    }
}

// Saves of the same file at once, from several processes, each write the whole file one
// after the other: none fails, none tears the file, and no temporary file is left.
TEST_F(FileSave, SavesAtOnceWriteOneAfterTheOther) {
    WriteBytes(Path(), Record('A'));
    constexpr int kSavers = 4;
    constexpr int kSavesEach = 200;
    std::vector<pid_t> savers;
    for (int i = 0; i < kSavers; ++i) {
        const pid_t child = fork();
        if (child == 0) {
            int failed = 0;
            for (int n = 0; n < kSavesEach; ++n) {
                if (Saved(Path(), Record(static_cast<char>('B' + i)), InPlaceFallback::never) != "saved")
                    ++failed;
            }
            _exit(failed == 0 ? 0 : 1);
        }
        savers.push_back(child);
    }
    int torn = 0;
    for (int look = 0; look < 2000; ++look) {
        const std::string content = ReadBytes(Path());
        if (content.size() != 68 || content != std::string(68, content[0])) ++torn;
    }
    for (const pid_t saver : savers) {
        int status = 0;
        waitpid(saver, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(Entries(), QStringList{"MORX.CFG"});
}

// The failure names the file to look at: what stands in the temporary file's way when it is
// not this user's leftover (here a link), the target for every other cause.
TEST_F(FileSave, FailureNamesTheFileItConcerns) {
    ASSERT_EQ(symlink("elsewhere", (Path() + kSaveTemporarySuffix).c_str()), 0);
    try {
        SaveWholeFile(QByteArray::fromStdString(Path()), Bytes(Record('B')), InPlaceFallback::never);
        ADD_FAILURE() << "saved";
    } catch (const FileSaveError& error) {
        EXPECT_EQ(error.errorNumber, EEXIST);
        EXPECT_EQ(error.file.toStdString(), Path() + kSaveTemporarySuffix);
    }
    const std::string missingFolder = folder_ + "/absent/MORX.CFG";
    try {
        SaveWholeFile(QByteArray::fromStdString(missingFolder), Bytes(Record('B')), InPlaceFallback::never);
        ADD_FAILURE() << "saved";
    } catch (const FileSaveError& error) {
        EXPECT_EQ(error.errorNumber, ENOENT);
        EXPECT_EQ(error.file.toStdString(), missingFolder);
    }
}

// A save through a link that another user planted in /tmp overwrote the file the link named,
// whatever the kernel's protection of such links says, because the save resolves links
// itself. It now keeps the kernel's rule: in a folder that everyone may write to and that has
// the sticky bit, only a link of this user or of the folder's owner is followed; any other is
// refused, named, and nothing is written.
TEST_F(FileSave, AnotherUsersLinkInASharedFolderIsNotFollowed) {
    struct Case {
        const char* name;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool followed;
    };
    const uid_t me = geteuid();
    const Case cases[] = {
        {"another user's link in a sticky world-writable folder", 01777, me, kOtherUser, false},
        {"my own link there", 01777, me, me, true},
        {"a link of the folder's owner", 01777, kOtherUser, kOtherUser, true},
        {"another user's link in a world-writable folder without the sticky bit", 0777, me, kOtherUser, true},
        {"another user's link in a sticky folder that only its owner writes", 01755, me, kOtherUser, true},
    };
    const std::string victim = folder_ + "/victim";
    const std::string shared = folder_ + "/shared";
    for (const bool chained : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (chained ? ", reached through my own link" : ""));
            WriteBytes(victim, "mine");
            ASSERT_EQ(mkdir(shared.c_str(), 0700), 0);
            const std::string link = shared + "/chart.pdf";
            ASSERT_EQ(symlink(victim.c_str(), link.c_str()), 0);
            ASSERT_EQ(lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
            ASSERT_EQ(chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
            ASSERT_EQ(chmod(shared.c_str(), c.folderMode), 0);
            const std::string saved = chained ? folder_ + "/mine.pdf" : link;
            if (chained) ASSERT_EQ(symlink(link.c_str(), saved.c_str()), 0);
            try {
                SaveWholeFile(QByteArray::fromStdString(saved), Bytes("chart"), InPlaceFallback::never);
                EXPECT_TRUE(c.followed) << "followed";
                EXPECT_EQ(ReadBytes(victim), "chart");
            } catch (const LinkRefused& refused) {
                EXPECT_FALSE(c.followed);
                EXPECT_EQ(refused.file.toStdString(), link);
                EXPECT_EQ(ReadBytes(victim), "mine");
            }
            std::error_code ignored;
            EXPECT_EQ(std::filesystem::symlink_status(link).type(), std::filesystem::file_type::symlink);
            std::vector<std::string> entries;
            for (const auto& entry : std::filesystem::directory_iterator(shared))
                entries.push_back(entry.path().filename().string());
            EXPECT_EQ(entries, std::vector<std::string>{"chart.pdf"});
            std::filesystem::remove_all(shared, ignored);
            if (chained) unlink(saved.c_str());
        }
    }
}

// A name is bytes: one that is not UTF-8 is written under exactly those bytes.
TEST_F(FileSave, NameThatIsNotUtf8IsWrittenUnderItsOwnBytes) {
    const std::string name = folder_ + "/chart\xff\xfe.pdf";
    EXPECT_EQ(Saved(name, "content", InPlaceFallback::never), "saved");
    EXPECT_EQ(ReadBytes(name), "content");
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        entries.push_back(entry.path().native());
    EXPECT_EQ(entries, std::vector<std::string>{name});
}

}  // namespace
}  // namespace morx
