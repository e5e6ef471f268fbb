#include "settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "settings/file_save.h"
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

// What stands at the path in place of the settings file, for the error box.
QString NotAFile(const QString& path, PathKind kind) {
    const char* what = nullptr;
    switch (kind) {
        case PathKind::directory:
            what = "папка";
            break;
        case PathKind::device:
            what = "устройство";
            break;
        case PathKind::fifo:
            what = "именованный канал";
            break;
        case PathKind::socket:
            what = "сокет";
            break;
        case PathKind::missing:
        case PathKind::regularFile:
        case PathKind::other:
            break;
    }
    const QString text = QStringLiteral("«%1» — не обычный файл").arg(QDir::toNativeSeparators(path));
    return what ? text + QStringLiteral(", а ") + QString::fromUtf8(what) : text;
}

// Only a regular file (or a link to one) is read: a device or a pipe would hand over
// whatever it holds, or never answer.
void ExpectRegularFile(const QString& path) {
    if (const PathKind kind = KindAtPath(path); kind != PathKind::regularFile) Fail(NotAFile(path, kind));
}

void WriteRecord(const QString& path, const SettingsRecord& record) {
    // Where the folder takes no new file but MORX.CFG itself may be written, the record is
    // written in place, as the plain save would.
    try {
        SaveWholeFile(path, QByteArray(reinterpret_cast<const char*>(record.data()), kSettingsRecordSize),
                      InPlaceFallback::whereFolderIsReadOnly);
    } catch (const SaveTargetRefused& refused) {
        Fail(NotAFile(path, refused.kind));
    } catch (const FileSaveError& error) {
        Fail(QString::fromStdString(error.what()));
    }
}

}  // namespace

QString SettingsFilePath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/MORX.CFG"); }

void LoadSettings(MainState& state, const QString& path) {
    SettingsRecord record;
    if (QFile::exists(path)) {
        ExpectRegularFile(path);
        record = ReadRecord(path);
    } else {
        record = DefaultSettingsRecord();
        WriteRecord(path, record);
    }
    ApplyRecord(record, state);
}

void SaveSettings(const MainState& state, const QString& path) { WriteRecord(path, RecordFromState(state)); }

}  // namespace morx
