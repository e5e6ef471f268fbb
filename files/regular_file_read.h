#pragma once
// Reading a file that the user may have replaced by anything: a pipe, a device, a link to
// /dev/zero, a folder, a file of many gigabytes. Only a regular file (or a link to one) is read,
// its kind checked on the open descriptor, which never blocks, and no more than the caller
// needs is ever read.

#include <QByteArray>
#include <QString>
#include <stdexcept>

#include "files/file_kind.h"

namespace morx {

// A read that did not happen; what() is the description of the cause, in Russian for the
// common system errors (SystemErrorText).
class FileReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit FileReadError(int errorNumber);
};

// What stands at the path is not a regular file; nothing was read from it.
class FileReadRefused : public FileReadError {
public:
    explicit FileReadRefused(PathKind kind) : FileReadError("not a regular file"), kind(kind) {}
    PathKind kind;
};

// The file is larger than the caller takes; nothing of it was read.
class FileTooLarge : public FileReadError {
public:
    explicit FileTooLarge(qint64 size) : FileReadError("file too large"), size(size) {}
    qint64 size;
};

// The whole file, in one pass. Throws FileTooLarge before reading when it holds more than
// maxBytes (also when it grows past them while being read).
QByteArray ReadRegularFile(const QString& path, qint64 maxBytes);

// The first maxBytes of the file, or all of a shorter one; the rest is never read.
QByteArray ReadRegularFileStart(const QString& path, qint64 maxBytes);

}  // namespace morx
