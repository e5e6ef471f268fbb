#include <QSaveFile>

#include "files/file_save.h"

// Windows: the toolkit's save file, which renames a complete temporary file over the target.
namespace morx {

void SaveWholeFile(const NativeFileName& path, const QByteArray& bytes, InPlaceFallback fallback) {
    if (const PathKind kind = KindAtPath(path); kind != PathKind::missing && kind != PathKind::regularFile)
        throw SaveTargetRefused(kind, path);
    // Unbuffered, so that every write reports its own failure: a failed flush inside
    // commit() goes unnoticed by QSaveFile, which would then rename a truncated file over
    // the old one. A short write is followed by another, which names the cause.
    QSaveFile file(path);
    file.setDirectWriteFallback(fallback == InPlaceFallback::whereFolderIsReadOnly);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileSaveError(file.errorString().toStdString(), 0, path);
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
            throw FileSaveError(cause, 0, path);
        }
        data += written;
        left -= written;
    }
    if (!file.commit()) throw FileSaveError(file.errorString().toStdString(), 0, path);
}

}  // namespace morx
