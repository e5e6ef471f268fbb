#pragma once
// Saving a whole file so that no save destroys anything: the new content goes to a temporary
// file beside the target, which replaces the target only once it is complete. Only a missing
// target or a regular file is written (a symbolic link to one is written through and stays a
// link); anything else that stands at the path is refused and left as it is.

#include <QByteArray>
#include <QString>
#include <stdexcept>

#include "files/file_kind.h"

namespace morx {

// A save that did not happen: the target is as it was and no temporary file is left.
// what() is the system's description of the cause.
class FileSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The save was not tried, because what stands at the path is not a file to write.
class SaveTargetRefused : public FileSaveError {
public:
    explicit SaveTargetRefused(PathKind kind) : FileSaveError("not a regular file"), kind(kind) {}
    PathKind kind;
};

enum class InPlaceFallback {
    never,
    // Where the folder takes no new file but the file itself may be written, the file is
    // rewritten in place with a single write. Only this case is not atomic.
    whereFolderIsReadOnly,
};

// Replaces the content of the file at `path` with `bytes`, or creates it. Throws
// SaveTargetRefused for a target of another kind, FileSaveError when a step fails.
void SaveWholeFile(const QString& path, const QByteArray& bytes, InPlaceFallback fallback);

}  // namespace morx
