#include <windows.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <string>

#include "files/file_save.h"

// Windows: the save in the system's own calls on the file's UTF-16 name, each checked as it
// returns, with the same temporary file and in-place rules as on the other systems.
namespace morx {

namespace {

std::wstring Wide(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

// The system's text for the error of the step that failed.
[[noreturn]] void Fail(DWORD error, const QString& file) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString message = length ? QString::fromWCharArray(text, static_cast<qsizetype>(length)).trimmed()
                             : QStringLiteral("Windows error %1").arg(error);
    if (text) LocalFree(text);
    if (message.endsWith(QLatin1Char('.'))) message.chop(1);
    throw FileSaveError(message.toStdString(), 0, file);
}

struct Handle {
    HANDLE handle;
    ~Handle() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
};

// Writes all of `bytes` at the handle's position and flushes them to the disk; 0 or the error.
DWORD WriteAllAndFlush(HANDLE handle, const QByteArray& bytes) {
    const char* data = bytes.constData();
    for (qsizetype left = bytes.size(); left > 0;) {
        DWORD written = 0;
        if (!WriteFile(handle, data, static_cast<DWORD>(left), &written, nullptr)) return GetLastError();
        if (written == 0) return ERROR_WRITE_FAULT;
        data += written;
        left -= written;
    }
    return FlushFileBuffers(handle) ? 0 : GetLastError();
}

// The file that a symbolic link at `path` leads to; the link stays a link.
QString LinkTarget(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() ? info.canonicalFilePath() : path;
}

// A temporary file of a save that was killed half-way; one a save is still writing is far
// younger, and anything but a plain file is left to fail the exclusive creation.
void RemoveStaleTemporary(const QString& temporary) {
    const QFileInfo info(temporary);
    if (info.isFile() && !info.isSymLink() &&
        info.lastModified().secsTo(QDateTime::currentDateTime()) > kStaleTemporarySeconds) {
        DeleteFileW(Wide(temporary).c_str());
    }
}

// The new content over the old at the file's start, then the file cut to its length: a
// process killed at any moment leaves the old content or the new one there. The free space
// is checked first, so that a write that could stop part-way is never begun.
void SaveInPlace(const QString& target, const QByteArray& bytes) {
    Handle file{CreateFileW(Wide(target).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (file.handle == INVALID_HANDLE_VALUE) Fail(GetLastError(), target);
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.handle, &size)) Fail(GetLastError(), target);
    ULARGE_INTEGER free;
    const std::wstring folder = Wide(QFileInfo(target).absolutePath());
    if (!GetDiskFreeSpaceExW(folder.c_str(), &free, nullptr, nullptr)) Fail(GetLastError(), target);
    if (bytes.size() > size.QuadPart && static_cast<ULONGLONG>(bytes.size() - size.QuadPart) > free.QuadPart)
        Fail(ERROR_DISK_FULL, target);
    if (const DWORD error = WriteAllAndFlush(file.handle, bytes)) Fail(error, target);
    if (size.QuadPart > bytes.size() && !SetEndOfFile(file.handle)) Fail(GetLastError(), target);
    if (!FlushFileBuffers(file.handle)) Fail(GetLastError(), target);
}

}  // namespace

void SaveWholeFile(const NativeFileName& path, const QByteArray& bytes, InPlaceFallback fallback) {
    const PathKind kind = KindAtPath(path);
    if (kind != PathKind::missing && kind != PathKind::regularFile) throw SaveTargetRefused(kind, path);
    const QString target = LinkTarget(path);
    const QString temporary = target + QString::fromLatin1(kSaveTemporarySuffix);
    RemoveStaleTemporary(temporary);
    HANDLE created = CreateFileW(Wide(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS) Fail(error, temporary);  // a save under way, or not ours
        if (error == ERROR_ACCESS_DENIED && fallback == InPlaceFallback::whereFolderIsReadOnly &&
            kind == PathKind::regularFile) {
            SaveInPlace(target, bytes);
            return;
        }
        Fail(error, target);
    }
    {
        Handle file{created};
        if (const DWORD error = WriteAllAndFlush(file.handle, bytes)) {
            CloseHandle(file.handle);
            file.handle = INVALID_HANDLE_VALUE;
            DeleteFileW(Wide(temporary).c_str());
            Fail(error, target);
        }
    }
    if (!MoveFileExW(Wide(temporary).c_str(), Wide(target).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        DeleteFileW(Wide(temporary).c_str());
        Fail(error, target);
    }
}

}  // namespace morx
