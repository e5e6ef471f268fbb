// The whole-file save on Windows: one fixed temporary name beside the target, a leftover of a
// killed save removed only when no save holds it and of exactly that name, the target replaced
// only by a complete file, and what is not a file left alone.

#include <gtest/gtest.h>
#include <windows.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "files/file_save.h"

namespace morx {
namespace {

QByteArray Record(char fill) { return QByteArray(68, fill); }

void Write(const QString& path, const QByteArray& bytes, int ageSeconds = 0) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                 QFileDevice::FileModificationTime));
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

class FileSaveOnWindows : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    QString Path() const { return dir_.filePath("MORX.CFG"); }
    QString Temporary() const { return Path() + QString::fromLatin1(kSaveTemporarySuffix); }
};

TEST_F(FileSaveOnWindows, ReplacesTheFileAndLeavesNoTemporaryFile) {
    Write(Path(), Record('A'));
    SaveWholeFile(Path(), Record('B'), InPlaceFallback::whereFolderIsReadOnly);
    EXPECT_EQ(Read(Path()), Record('B'));
    SaveWholeFile(dir_.filePath("NEW.CFG"), Record('C'), InPlaceFallback::never);
    EXPECT_EQ(Read(dir_.filePath("NEW.CFG")), Record('C'));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"MORX.CFG", "NEW.CFG"}));
}

// A leftover of a killed save blocked every save for a minute. A save holds its temporary file
// open without letting anyone remove it, so one that can be removed is a leftover, whatever
// its age; one that a save under way holds is left to it. No other file is touched.
TEST_F(FileSaveOnWindows, OnlyALeftoverTemporaryFileOfTheExactNameIsRemoved) {
    const QStringList others = {Path() + ".Ab12Cd", Temporary() + "2", Path() + "~"};
    struct Case {
        const char* name;
        int ageSeconds;
        bool heldBySave;
    };
    for (const Case& c : {Case{"left two minutes ago", 120, false}, Case{"left a second ago", 1, false},
                          Case{"held by a save under way", 1, true}}) {
        SCOPED_TRACE(c.name);
        Write(Path(), Record('A'));
        Write(Temporary(), "left by a killed save", c.ageSeconds);
        for (const QString& other : others) Write(other, "someone's", 3600);
        // As a save holds it: open for writing, shared with nobody.
        const HANDLE held =
            c.heldBySave ? CreateFileW(reinterpret_cast<const wchar_t*>(Temporary().utf16()), GENERIC_WRITE,
                                       0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)
                         : INVALID_HANDLE_VALUE;
        if (c.heldBySave) ASSERT_NE(held, INVALID_HANDLE_VALUE);
        try {
            SaveWholeFile(Path(), Record('B'), InPlaceFallback::never);
            EXPECT_FALSE(c.heldBySave) << "saved over a save under way";
            EXPECT_EQ(Read(Path()), Record('B'));
            EXPECT_FALSE(QFile::exists(Temporary()));
        } catch (const FileSaveError& error) {
            EXPECT_TRUE(c.heldBySave) << error.what();
            EXPECT_EQ(error.file, Temporary());  // the file in the way is the one named
            EXPECT_EQ(Read(Path()), Record('A'));
        }
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
        EXPECT_TRUE(!c.heldBySave || Read(Temporary()) == "left by a killed save");
        for (const QString& other : others) EXPECT_EQ(Read(other), "someone's") << other.toStdString();
        QFile::remove(Temporary());
    }
}

TEST_F(FileSaveOnWindows, AFolderInTheFilesPlaceIsRefusedAndLeftAsItIs) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("MORX.CFG"));
    EXPECT_THROW(SaveWholeFile(Path(), Record('B'), InPlaceFallback::whereFolderIsReadOnly),
                 SaveTargetRefused);
    EXPECT_TRUE(QFileInfo(Path()).isDir());
    EXPECT_FALSE(QFile::exists(Temporary()));
}

}  // namespace
}  // namespace morx
