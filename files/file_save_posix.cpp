#include <fcntl.h>
#include <sys/file.h>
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

// The folder part of `path`, with its trailing '/'; empty for a name in the working folder.
QByteArray FolderPart(const QByteArray& path) { return path.left(path.lastIndexOf('/') + 1); }

// The rule the kernel keeps for links in shared folders (fs.protected_symlinks), kept here
// whatever the kernel's setting, since the save resolves links itself: in a folder that
// everyone may write to and that keeps its files to their owners (/tmp), a link is followed
// only when it belongs to this user or to the folder's owner. Anyone can plant a link there,
// pointing at a file of this user that the save would then overwrite.
void CheckLinkMayBeFollowed(const QByteArray& link, const struct stat& linkInfo) {
    const QByteArray folderPart = FolderPart(link);
    const QByteArray folder = folderPart.isEmpty() ? QByteArray(".") : folderPart;
    struct stat folderInfo;
    if (::stat(folder.constData(), &folderInfo) != 0) Fail(errno, link);
    const bool shared = (folderInfo.st_mode & S_ISVTX) && (folderInfo.st_mode & S_IWOTH);
    if (shared && linkInfo.st_uid != ::geteuid() && linkInfo.st_uid != folderInfo.st_uid)
        throw LinkRefused(ShownName(link));
}

// The path that the links at `path` lead to, one after another; `path` itself when it is no
// link. The link stays a link: the file it leads to is the one saved.
QByteArray LinkTarget(QByteArray path) {
    for (int followed = 0; followed < 40; ++followed) {  // the system's own limit on a chain of links
        struct stat info;
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        CheckLinkMayBeFollowed(path, info);
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length =
            ::readlink(path.constData(), target.data(), static_cast<size_t>(target.size()));
        if (length < 0) Fail(errno, path);
        target.truncate(length);
        if (!target.startsWith('/')) target.prepend(FolderPart(path));
        path = target;
    }
    Fail(ELOOP, path);
}

// The lock that a save holds on its temporary file from its creation to its rename. The
// system drops it with the file's last descriptor, also when the process is killed, so a
// temporary file that nobody holds locked is a leftover. An flock lock belongs to the open
// file, not to the process, so two saves in one process exclude each other too.
enum class Lock { taken, heldByAnother, unsupported };

Lock TryLock(int fd) {
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return Lock::taken;
    return errno == EWOULDBLOCK || errno == EAGAIN ? Lock::heldByAnother : Lock::unsupported;
}

// Whether the file open at `fd` is still the one at `path`: neither removed nor replaced since.
bool StillAtPath(int fd, const QByteArray& path) {
    struct stat open, named;
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// How often a save tries the temporary file's name, waiting a step each time another save
// holds it: in all far longer than writing and flushing a settings record or a chart takes,
// and short for a window that waits on it.
constexpr int kTemporaryNameAttempts = 200;
constexpr int kWaitStepMicroseconds = 10'000;

// What stands at the temporary file's name, which the exclusive creation found taken: this
// user's leftover of a killed save is removed, whatever its age; a save under way is waited
// for a step. 0 when the name may be tried again, else the errno that fails the save (EEXIST
// for anything but this user's plain file).
int ClearTemporaryName(const QByteArray& temporary) {
    const Descriptor file{
        ::open(temporary.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) return errno == ENOENT ? 0 : EEXIST;  // gone meanwhile; a link, or not ours
    struct stat info;
    if (::fstat(file.fd, &info) != 0) return errno;
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) return EEXIST;
    switch (TryLock(file.fd)) {
        case Lock::taken:
            // Nobody writes it. Removed only while it is still the file locked here: since it
            // was opened, its save may have renamed it and another save created a new one.
            if (StillAtPath(file.fd, temporary) && ::unlink(temporary.constData()) != 0 && errno != ENOENT)
                return errno;
            return 0;
        case Lock::heldByAnother:
            ::usleep(kWaitStepMicroseconds);
            return 0;
        case Lock::unsupported:
            break;
    }
    // A file system without locks: a save under way is younger than this.
    if (std::time(nullptr) - info.st_mtime <= kStaleTemporarySeconds) return EEXIST;
    return ::unlink(temporary.constData()) == 0 || errno == ENOENT ? 0 : errno;
}

// The temporary file, created where nothing of its name stands and locked before a byte goes
// into it: a descriptor, or -1 with errno set (EBUSY when another save kept the name all the
// while).
int CreateTemporary(const QByteArray& temporary, mode_t mode) {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const int fd =
            ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno != EEXIST) return -1;
            if (const int error = ClearTemporaryName(temporary)) {
                errno = error;
                return -1;
            }
            continue;
        }
        const Lock lock = TryLock(fd);
        // Between the creation and the lock another save may have taken the new file for a
        // leftover and removed it: then the name is tried again.
        if (lock == Lock::unsupported || (lock == Lock::taken && StillAtPath(fd, temporary))) return fd;
        ::close(fd);
    }
    errno = EBUSY;
    return -1;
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
    // The file keeps its permissions; a new one gets those the user's mask allows.
    const mode_t mode = previous ? previous->st_mode & 07777 : 0666;
    Descriptor file{CreateTemporary(temporary, mode)};
    if (file.fd < 0) {
        const int error = errno;
        if (previous && fallback == InPlaceFallback::whereFolderIsReadOnly &&
            (error == EACCES || error == EPERM || error == EROFS)) {
            SaveInPlace(target, bytes);
            return;
        }
        // What the user must look at: what stands in the temporary file's way, or else the
        // file itself.
        Fail(error, error == EEXIST || error == EBUSY ? temporary : target);
    }
    // The lock lives as long as any descriptor of the open file: this one keeps it past the
    // close, which is checked on its own, until the rename is done.
    const Descriptor lockHolder{::dup(file.fd)};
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
    const QByteArray folder = target.contains('/') ? FolderPart(target) : QByteArray(".");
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
