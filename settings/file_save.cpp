#include "settings/file_save.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace morx {

PathKind KindAtPath(const QString& path) {
#ifndef _WIN32
    struct stat info;
    // A path that cannot be examined counts as missing: the save then names the cause.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return PathKind::missing;
    if (S_ISREG(info.st_mode)) return PathKind::regularFile;
    if (S_ISDIR(info.st_mode)) return PathKind::directory;
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return PathKind::device;
    if (S_ISFIFO(info.st_mode)) return PathKind::fifo;
    if (S_ISSOCK(info.st_mode)) return PathKind::socket;
    return PathKind::other;
#else
    const QFileInfo info(path);
    if (!info.exists()) return PathKind::missing;
    if (info.isDir()) return PathKind::directory;
    return info.isFile() ? PathKind::regularFile : PathKind::other;
#endif
}

void SaveWholeFile(const QString& path, const QByteArray& bytes, InPlaceFallback fallback) {
    if (const PathKind kind = KindAtPath(path); kind != PathKind::missing && kind != PathKind::regularFile)
        throw SaveTargetRefused(kind);
    // QSaveFile follows a symbolic link to the file it names, so the link stays a link.
    // Unbuffered, so that every write reports its own failure: a failed flush inside
    // commit() goes unnoticed by QSaveFile, which would then rename a truncated file over
    // the old one. A short write is followed by another, which names the cause.
    QSaveFile file(path);
    file.setDirectWriteFallback(fallback == InPlaceFallback::whereFolderIsReadOnly);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileSaveError(file.errorString().toStdString());
    const char* data = bytes.constData();
    for (qint64 left = bytes.size(); left > 0;) {
        const qint64 written = file.write(data, left);
        if (written <= 0) {
            const std::string cause = file.errorString().toStdString();
            // Ends the save here: cancelling makes commit() drop a temporary file, and in
            // place commit() only closes the file, where destroying the QSaveFile unfinished
            // would remove the file itself.
            file.cancelWriting();
            file.commit();
            throw FileSaveError(cause);
        }
        data += written;
        left -= written;
    }
    if (!file.commit()) throw FileSaveError(file.errorString().toStdString());
}

}  // namespace morx
