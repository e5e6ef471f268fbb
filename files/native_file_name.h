#pragma once
// A file name as the system takes it. On Linux a name is a string of bytes that need not be
// UTF-8: a name from the command line is kept as those bytes, never decoded and encoded
// again, which would turn what is not UTF-8 into U+FFFD and write another file. Windows
// names files in UTF-16, which a QString holds as it is.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>

namespace morx {

#ifdef _WIN32
using NativeFileName = QString;
inline NativeFileName NativeName(const QString& path) { return path; }
// The command line reaches the programs in UTF-8 on Windows (see table/utf8_command_line.h).
inline NativeFileName NativeNameOfArgument(const std::string& argument) {
    return QString::fromStdString(argument);
}
inline QString ShownName(const NativeFileName& name) { return name; }
#else
using NativeFileName = QByteArray;
inline NativeFileName NativeName(const QString& path) { return QFile::encodeName(path); }
inline NativeFileName NativeNameOfArgument(const std::string& argument) {
    return QByteArray::fromStdString(argument);
}
// For a message only: bytes that are not UTF-8 show as U+FFFD.
inline QString ShownName(const NativeFileName& name) { return QFile::decodeName(name); }
#endif

}  // namespace morx
