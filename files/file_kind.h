#pragma once
// What stands at a path: the programs read and write regular files only, and say what else
// they found there.

#include <QString>

namespace morx {

// What stands at a path, after following symbolic links.
enum class PathKind { missing, regularFile, directory, device, fifo, socket, other };

PathKind KindAtPath(const QString& path);

// True when nothing stands at the path: neither a file nor a link that leads to one. A loop of
// links or a folder on the way that cannot be searched is something, whose read then names
// the cause, where KindAtPath says "missing".
bool NothingAtPath(const QString& path);

#ifndef _WIN32
// The kind that a file mode (st_mode of stat) describes.
PathKind KindOfMode(unsigned mode);
#endif

// The Russian noun for what stands at the path ("папка", "именованный канал" ...), or null
// for a regular file, a missing path and a kind without a common name.
const char* PathKindNoun(PathKind kind);

// "«path» — не обычный файл, а папка" and the like, for the error boxes.
QString NotARegularFileText(const QString& path, PathKind kind);

}  // namespace morx
