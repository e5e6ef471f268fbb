// The whole-file save on Windows: one fixed temporary name beside the target, a leftover of a
// killed save removed only when it is stale and of exactly that name, the target replaced
// only by a complete file, and what is not a file left alone.

#include <gtest/gtest.h>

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

TEST_F(FileSaveOnWindows, OnlyAStaleTemporaryFileOfTheExactNameIsRemoved) {
    const QStringList others = {Path() + ".Ab12Cd", Temporary() + "2", Path() + "~"};
    struct Case {
        const char* name;
        int ageSeconds;
        bool removed;
    };
    for (const Case& c : {Case{"two minutes old", 120, true}, Case{"a second old", 1, false}}) {
        SCOPED_TRACE(c.name);
        Write(Path(), Record('A'));
        Write(Temporary(), "left by a killed save", c.ageSeconds);
        for (const QString& other : others) Write(other, "someone's", 3600);
        try {
            SaveWholeFile(Path(), Record('B'), InPlaceFallback::never);
            EXPECT_TRUE(c.removed) << "saved over a save under way";
            EXPECT_EQ(Read(Path()), Record('B'));
            EXPECT_FALSE(QFile::exists(Temporary()));
        } catch (const FileSaveError& error) {
            EXPECT_FALSE(c.removed) << error.what();
            EXPECT_EQ(error.file, Temporary());  // the file in the way is the one named
            EXPECT_EQ(Read(Path()), Record('A'));
            EXPECT_EQ(Read(Temporary()), "left by a killed save");
        }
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
