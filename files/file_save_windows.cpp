#include <windows.h>

#include <QDir>
#include <QFileInfo>
#include <cstring>
#include <string>
#include <vector>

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

// How often a save tries the temporary file's name, waiting a step each time another save
// holds it: in all far longer than writing a settings record or a chart takes.
constexpr int kTemporaryNameAttempts = 200;
constexpr DWORD kWaitStepMilliseconds = 10;

// The temporary file, created where nothing of its name stands. A save opens it sharing
// nothing, not even its removal, and keeps it open until it has renamed it: so a temporary
// file that can be removed is a leftover of a killed save, whatever its age, and one that
// cannot is a save under way, which is waited for. The handle, or INVALID_HANDLE_VALUE with
// `error` set (ERROR_FILE_EXISTS for what is not a plain file, ERROR_BUSY for a save that
// kept the name all the while).
HANDLE CreateTemporary(const QString& temporary, DWORD& error) {
    const std::wstring name = Wide(temporary);
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const HANDLE created = CreateFileW(name.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created != INVALID_HANDLE_VALUE) return created;
        error = GetLastError();
        if (error != ERROR_FILE_EXISTS) return INVALID_HANDLE_VALUE;
        const QFileInfo info(temporary);
        if (!info.isFile() || info.isSymLink()) return INVALID_HANDLE_VALUE;
        if (DeleteFileW(name.c_str())) continue;
        const DWORD deleteError = GetLastError();
        if (deleteError == ERROR_SHARING_VIOLATION) {
            Sleep(kWaitStepMilliseconds);
        } else if (deleteError != ERROR_FILE_NOT_FOUND) {
            error = deleteError;
            return INVALID_HANDLE_VALUE;
        }
    }
    error = ERROR_BUSY;
    return INVALID_HANDLE_VALUE;
}

// Renames the open file to `target`, replacing it, through the file's own handle: the file is
// never closed while it has its temporary name, so no other save can take it for a leftover.
// The system takes the new name in its own form, "\??\C:\..." or "\??\UNC\server\...".
DWORD RenameOpenFile(HANDLE file, const QString& target) {
    QString native = QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath());
    native = native.startsWith(QStringLiteral("\\\\")) ? QStringLiteral("\\??\\UNC\\") + native.mid(2)
                                                       : QStringLiteral("\\??\\") + native;
    const std::wstring name = native.toStdWString();
    const DWORD nameBytes = static_cast<DWORD>(name.size() * sizeof(wchar_t));
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = nameBytes;
    std::memcpy(rename->FileName, name.data(), nameBytes);
    return SetFileInformationByHandle(file, FileRenameInfo, rename, static_cast<DWORD>(buffer.size()))
               ? 0
               : GetLastError();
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
    DWORD error = 0;
    Handle file{CreateTemporary(temporary, error)};
    if (file.handle == INVALID_HANDLE_VALUE) {
        if (error == ERROR_FILE_EXISTS || error == ERROR_BUSY) Fail(error, temporary);  // not ours, or held
        if (error == ERROR_ACCESS_DENIED && fallback == InPlaceFallback::whereFolderIsReadOnly &&
            kind == PathKind::regularFile) {
            SaveInPlace(target, bytes);
            return;
        }
        Fail(error, target);
    }
    error = WriteAllAndFlush(file.handle, bytes);
    if (!error) error = RenameOpenFile(file.handle, target);
    if (error) {
        // Removed as it is closed, by this save's own handle.
        FILE_DISPOSITION_INFO remove{TRUE};
        SetFileInformationByHandle(file.handle, FileDispositionInfo, &remove, sizeof remove);
        Fail(error, target);
    }
}

}  // namespace morx
