#include "settings_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include "settings_record.h"

namespace morx {

namespace {

[[noreturn]] void Fail(const QString& description) { throw SettingsError(description.toStdString()); }

SettingsRecord ReadRecord(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail(file.errorString());
    SettingsRecord record;
    const qint64 got = file.read(reinterpret_cast<char*>(record.data()), kSettingsRecordSize);
    if (got < 0) Fail(file.errorString());
    if (got < static_cast<qint64>(kSettingsRecordSize)) Fail(QStringLiteral("Read beyond end of file"));
    file.close();
    return record;
}

void WriteRecord(const QString& path, const SettingsRecord& record) {
    // Unbuffered, so that every write reports its own failure: a failed flush inside
    // commit() goes unnoticed by QSaveFile, which would then rename a truncated file over
    // the old one. A short write is followed by another, which names the cause.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) Fail(file.errorString());
    const char* data = reinterpret_cast<const char*>(record.data());
    for (qint64 left = kSettingsRecordSize; left > 0;) {
        const qint64 written = file.write(data, left);
        if (written <= 0) Fail(file.errorString());  // the temporary file goes with the QSaveFile
        data += written;
        left -= written;
    }
    if (!file.commit()) Fail(file.errorString());
}

}  // namespace

QString SettingsFilePath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/MORX.CFG"); }

void LoadSettings(MainState& state, const QString& path) {
    SettingsRecord record;
    if (QFile::exists(path)) {
        record = ReadRecord(path);
    } else {
        record = DefaultSettingsRecord();
        WriteRecord(path, record);
    }
    ApplyRecord(record, state);
}

void SaveSettings(const MainState& state, const QString& path) { WriteRecord(path, RecordFromState(state)); }

}  // namespace morx
