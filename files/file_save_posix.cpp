#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>

#include "files/file_save.h"

// Linux and the other POSIX systems: the save in system calls on the file's own bytes of
// name, each checked as it returns.
namespace morx {

namespace {

[[noreturn]] void Fail(int error, const QByteArray& file) {
    throw FileSaveError(std::strerror(error), error, ShownName(file));
}

struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    // Closing is a step of its own: on some file systems it reports a failed write.
    int Close() {
        const int result = ::close(fd);
        fd = -1;
        return result;
    }
};

// 0, or the errno of the write that failed; a short write is followed by another, which
// then names the cause.
int WriteAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return EIO;
        data += written;
        size -= written;
    }
    return 0;
}

// The path that the links at `path` lead to, one after another; `path` itself when it is no
// link. The link stays a link: the file it leads to is the one saved.
QByteArray LinkTarget(QByteArray path) {
    for (int followed = 0; followed < 40; ++followed) {  // the system's own limit on a chain of links
        struct stat info;
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length =
            ::readlink(path.constData(), target.data(), static_cast<size_t>(target.size()));
        if (length < 0) Fail(errno, path);
        target.truncate(length);
        if (!target.startsWith('/')) target.prepend(path.left(path.lastIndexOf('/') + 1));
        path = target;
    }
    Fail(ELOOP, path);
}

// A temporary file of a save that was killed half-way. One a save is still writing is far
// younger; anything that is not a plain file of that name is left to fail the exclusive
// creation.
void RemoveStaleTemporary(const QByteArray& temporary) {
    struct stat info;
    if (::lstat(temporary.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
        std::time(nullptr) - info.st_mtime > kStaleTemporarySeconds) {
        ::unlink(temporary.constData());
    }
}

// Whether the write of `size` bytes at the start of the open file can run to its end: within
// the file-size limit, and with the blocks it needs beyond those the file has. 0 or the
// errno of the write that would fail.
int RoomToWriteInPlace(int fd, const struct stat& file, qsizetype size) {
    rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        limit.rlim_cur < static_cast<rlim_t>(size)) {
        return EFBIG;
    }
    const long long allocated = static_cast<long long>(file.st_blocks) * 512;
    if (allocated >= size) return 0;  // the write goes into blocks the file already holds
    struct statvfs disk;
    if (::fstatvfs(fd, &disk) != 0) return errno;
    const unsigned long long freeBlocks = ::geteuid() == 0 ? disk.f_bfree : disk.f_bavail;
    const unsigned long long blockSize = disk.f_frsize ? disk.f_frsize : disk.f_bsize;
    return freeBlocks * blockSize >= static_cast<unsigned long long>(size - allocated) ? 0 : ENOSPC;
}

void SaveInPlace(const QByteArray& target, const QByteArray& bytes) {
    Descriptor file{::open(target.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) Fail(errno, target);
    struct stat info;
    if (::fstat(file.fd, &info) != 0) Fail(errno, target);
    if (!S_ISREG(info.st_mode)) throw SaveTargetRefused(KindOfMode(info.st_mode), ShownName(target));
    if (const int error = RoomToWriteInPlace(file.fd, info, bytes.size())) Fail(error, target);
    // One write over the old content, never a truncation first: killed before it, the file
    // holds the old record; after it, the new one.
    ssize_t written;
    do {
        written = ::pwrite(file.fd, bytes.constData(), static_cast<size_t>(bytes.size()), 0);
    } while (written < 0 && errno == EINTR);
    if (written < 0) Fail(errno, target);
    if (written != bytes.size()) Fail(EIO, target);
    if (info.st_size > bytes.size() && ::ftruncate(file.fd, bytes.size()) != 0) Fail(errno, target);
    if (::fsync(file.fd) != 0) Fail(errno, target);
    if (file.Close() != 0) Fail(errno, target);
}

// The new content in the temporary file, flushed, then renamed over the target.
void SaveThroughTemporary(const QByteArray& target, const QByteArray& bytes, const struct stat* previous,
                          InPlaceFallback fallback) {
    const QByteArray temporary = target + kSaveTemporarySuffix;
    RemoveStaleTemporary(temporary);
    // The file keeps its permissions; a new one gets those the user's mask allows.
    const mode_t mode = previous ? previous->st_mode & 07777 : 0666;
    Descriptor file{::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode)};
    if (file.fd < 0) {
        const int error = errno;
        if (previous && fallback == InPlaceFallback::whereFolderIsReadOnly &&
            (error == EACCES || error == EPERM || error == EROFS)) {
            SaveInPlace(target, bytes);
            return;
        }
        // What the user must look at: the leftover of another save, or else the file itself.
        Fail(error, error == EEXIST ? temporary : target);
    }
    // From here on the temporary file is this save's own, and the target is what failed.
    auto fail = [&](int error, const QByteArray& file) {
        ::unlink(temporary.constData());
        Fail(error, file);
    };
    if (previous && ::fchmod(file.fd, mode) != 0) fail(errno, target);
    if (const int error = WriteAll(file.fd, bytes.constData(), bytes.size())) fail(error, target);
    if (::fsync(file.fd) != 0) fail(errno, target);
    if (file.Close() != 0) fail(errno, target);
    if (::rename(temporary.constData(), target.constData()) != 0) fail(errno, target);
    // The new name reaches the disk with the folder; the file is in place already, so a
    // folder that cannot be flushed fails nothing.
    const QByteArray folder =
        target.contains('/') ? target.left(target.lastIndexOf('/') + 1) : QByteArray(".");
    if (const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

void SaveWholeFile(const NativeFileName& path, const QByteArray& bytes, InPlaceFallback fallback) {
    const QByteArray target = LinkTarget(path);
    struct stat previous;
    const bool exists = ::stat(target.constData(), &previous) == 0;
    if (!exists && errno != ENOENT) Fail(errno, target);
    if (exists && !S_ISREG(previous.st_mode))
        throw SaveTargetRefused(KindOfMode(previous.st_mode), ShownName(path));
    SaveThroughTemporary(target, bytes, exists ? &previous : nullptr, fallback);
}

}  // namespace morx
