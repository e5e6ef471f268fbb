#include "files/regular_file_read.h"

#include <QFile>

#include "files/system_error_text.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace morx {

FileReadError::FileReadError(int errorNumber)
    : std::runtime_error(SystemErrorText(errorNumber).toStdString()) {}

namespace {

// Reads at most `wanted` bytes, and when `refuseLarger`, throws FileTooLarge for a file of
// more than `wanted`.
QByteArray ReadAtMost(const QString& path, qint64 wanted, bool refuseLarger) {
    // What is plainly not a file is refused before anything is opened: opening a device may
    // itself do something.
    if (const PathKind kind = KindAtPath(path); kind != PathKind::regularFile && kind != PathKind::missing)
        throw FileReadRefused(kind);
    // A file that grows while it is read is caught by asking for one byte more than it may hold.
    const qint64 asked = refuseLarger ? wanted + 1 : wanted;
#ifndef _WIN32
    // Non-blocking, so that a pipe put in the file's place after the check above cannot stop
    // the program in open(); the kind is then checked again on what was really opened.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw FileReadError(errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info;
    if (::fstat(fd, &info) != 0) throw FileReadError(errno);
    if (!S_ISREG(info.st_mode)) throw FileReadRefused(KindOfMode(info.st_mode));
    if (refuseLarger && info.st_size > wanted) throw FileTooLarge(info.st_size);
    QByteArray bytes(static_cast<qsizetype>(std::min<qint64>(asked, info.st_size + 1)), Qt::Uninitialized);
    qint64 got = 0;
    while (got < asked) {
        if (got == bytes.size())
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(asked, 2 * got + 4096)));
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw FileReadError(errno);
        if (n == 0) break;
        got += n;
    }
#else
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw FileReadError(file.errorString().toStdString());
    if (refuseLarger && file.size() > wanted) throw FileTooLarge(file.size());
    QByteArray bytes = file.read(asked);
    if (file.error() != QFileDevice::NoError) throw FileReadError(file.errorString().toStdString());
    const qint64 got = bytes.size();
#endif
    if (refuseLarger && got > wanted) throw FileTooLarge(got);
    bytes.resize(static_cast<qsizetype>(got));
    return bytes;
}

}  // namespace

QByteArray ReadRegularFile(const QString& path, qint64 maxBytes) { return ReadAtMost(path, maxBytes, true); }

QByteArray ReadRegularFileStart(const QString& path, qint64 maxBytes) {
    return ReadAtMost(path, maxBytes, false);
}

}  // namespace morx
