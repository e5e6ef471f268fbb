#pragma once
// Saving a whole file so that no save destroys anything: the new content goes to a temporary
// file beside the target, which replaces the target only once it is complete. Only a missing
// target or a regular file is written (a symbolic link to one is written through and stays a
// link); anything else that stands at the path is refused and left as it is.
//
// The temporary file has one fixed name, the target's followed by kSaveTemporarySuffix, and
// is created only where nothing of that name stands, so a save never writes over another
// file. The save holds a lock on it from its creation to its rename; a save killed half-way
// leaves it behind unlocked, and the next save removes it, whatever its age, while a save
// that finds it locked waits for the other save to end. Two saves at once thus write one
// after the other. Where the file system has no locks, a leftover is removed once it is
// older than kStaleTemporarySeconds. Nothing else is ever removed.
//
// Links are followed as the kernel's protection of shared folders does: in a folder that
// everyone may write to and whose files only their owners may remove (/tmp), only a link of
// this user or of the folder's owner, whatever the kernel's own setting.

#include <QByteArray>
#include <QString>
#include <stdexcept>
#include <string>

#include "files/file_kind.h"
#include "files/native_file_name.h"

namespace morx {

inline constexpr const char* kSaveTemporarySuffix = ".saving";
inline constexpr int kStaleTemporarySeconds = 60;

// A save that did not happen: the target is as it was and no temporary file of this save is
// left. what() is the system's description of the cause, in English.
class FileSaveError : public std::runtime_error {
public:
    FileSaveError(const std::string& systemText, int errorNumber, const QString& file)
        : std::runtime_error(systemText), errorNumber(errorNumber), file(file) {}
    int errorNumber;  // the errno of the failed step; 0 where the system gave only a text
    QString file;     // the file to look at: the target, or a leftover temporary file in the way
};

// The save was not tried, because what stands at the path is not a file to write.
class SaveTargetRefused : public FileSaveError {
public:
    SaveTargetRefused(PathKind kind, const QString& file)
        : FileSaveError("not a regular file", 0, file), kind(kind) {}
    PathKind kind;
};

// The save was not tried, because it would follow a link that another user planted in a
// shared folder; `file` is the link.
class LinkRefused : public FileSaveError {
public:
    explicit LinkRefused(const QString& link)
        : FileSaveError("another user's link in a sticky world-writable folder", 0, link) {}
};

enum class InPlaceFallback {
    never,
    // Where the folder takes no new file but the file itself may be written, the file is
    // rewritten in place: the new content goes over the old in one write at its start, after
    // which the file is cut to the new length and flushed to the disk. Before that write the
    // file-size limit and the free space are checked, so that a write that could stop
    // part-way is never begun. A process killed at any moment leaves the old content or the
    // new one at the file's start. Only this case is not atomic against a power failure.
    whereFolderIsReadOnly,
};

// Replaces the content of the file at `path` with `bytes`, or creates it, and flushes it to
// the disk. Throws SaveTargetRefused for a target of another kind, LinkRefused for a link
// not to be followed, FileSaveError when a step fails.
void SaveWholeFile(const NativeFileName& path, const QByteArray& bytes, InPlaceFallback fallback);

}  // namespace morx
