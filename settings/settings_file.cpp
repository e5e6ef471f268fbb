#include "settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>

#include "files/file_save.h"
#include "files/regular_file_read.h"
#include "files/system_error_text.h"
#include "settings_record.h"

namespace morx {

namespace {

[[noreturn]] void Fail(const QString& description) { throw SettingsError(description.toStdString()); }

SettingsRecord ReadRecord(const QString& path) {
    SettingsRecord record;
    QByteArray bytes;
    try {
        // Only the first record counts; whatever follows it is never read.
        bytes = ReadRegularFileStart(path, kSettingsRecordSize);
    } catch (const FileReadRefused& refused) {
        Fail(NotARegularFileText(path, refused.kind));
    } catch (const FileReadError& error) {
        Fail(QString::fromStdString(error.what()));
    }
    if (bytes.size() < static_cast<qsizetype>(kSettingsRecordSize))
        Fail(QStringLiteral("Read beyond end of file"));
    std::copy(bytes.cbegin(), bytes.cend(), reinterpret_cast<char*>(record.data()));
    return record;
}

// Every failed save says first that the settings were not saved, then which file failed
// and why.
[[noreturn]] void FailSave(const QString& fileAndCause) {
    Fail(QStringLiteral("Настройки не сохранены: ") + fileAndCause);
}

void WriteRecord(const QString& path, const SettingsRecord& record) {
    // Where the folder takes no new file but MORX.CFG itself may be written, the record is
    // written in place, as the plain save would.
    try {
        SaveWholeFile(NativeName(path),
                      QByteArray(reinterpret_cast<const char*>(record.data()), kSettingsRecordSize),
                      InPlaceFallback::whereFolderIsReadOnly);
    } catch (const SaveTargetRefused& refused) {
        FailSave(NotARegularFileText(path, refused.kind));
    } catch (const LinkRefused& refused) {
        FailSave(QStringLiteral("«%1» — ссылка другого пользователя в общей папке, по ней программа не пишет")
                     .arg(QDir::toNativeSeparators(refused.file)));
    } catch (const FileSaveError& error) {
        const QString cause =
            error.errorNumber ? SystemErrorText(error.errorNumber) : QString::fromStdString(error.what());
        FailSave(QStringLiteral("«%1»: %2").arg(QDir::toNativeSeparators(error.file), cause));
    }
}

}  // namespace

QString SettingsFilePath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/MORX.CFG"); }

void LoadSettings(MainState& state, const QString& path) {
    SettingsRecord record;
    if (!NothingAtPath(path)) {
        record = ReadRecord(path);
    } else {
        record = DefaultSettingsRecord();
        WriteRecord(path, record);
    }
    ApplyRecord(record, state);
}

void SaveSettings(const MainState& state, const QString& path) { WriteRecord(path, RecordFromState(state)); }

}  // namespace morx
