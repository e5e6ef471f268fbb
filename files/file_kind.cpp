#include "files/file_kind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef _WIN32
#include <sys/stat.h>

#include <cerrno>
#endif

namespace morx {

#ifndef _WIN32
PathKind KindOfMode(unsigned mode) {
    if (S_ISREG(mode)) return PathKind::regularFile;
    if (S_ISDIR(mode)) return PathKind::directory;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return PathKind::device;
    if (S_ISFIFO(mode)) return PathKind::fifo;
    if (S_ISSOCK(mode)) return PathKind::socket;
    return PathKind::other;
}
#endif

PathKind KindAtPath(const QString& path) {
#ifndef _WIN32
    struct stat info;
    // A path that cannot be examined counts as missing: the operation then names the cause.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return PathKind::missing;
    return KindOfMode(info.st_mode);
#else
    const QFileInfo info(path);
    if (!info.exists()) return PathKind::missing;
    if (info.isDir()) return PathKind::directory;
    return info.isFile() ? PathKind::regularFile : PathKind::other;
#endif
}

bool NothingAtPath(const QString& path) {
#ifndef _WIN32
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) != 0 && errno == ENOENT;
#else
    return !QFileInfo::exists(path);
#endif
}

const char* PathKindNoun(PathKind kind) {
    switch (kind) {
        case PathKind::directory:
            return "папка";
        case PathKind::device:
            return "устройство";
        case PathKind::fifo:
            return "именованный канал";
        case PathKind::socket:
            return "сокет";
        case PathKind::missing:
        case PathKind::regularFile:
        case PathKind::other:
            break;
    }
    return nullptr;
}

QString NotARegularFileText(const QString& path, PathKind kind) {
    const char* what = PathKindNoun(kind);
    const QString text = QStringLiteral("«%1» — не обычный файл").arg(QDir::toNativeSeparators(path));
    return what ? text + QStringLiteral(", а ") + QString::fromUtf8(what) : text;
}

}  // namespace morx
