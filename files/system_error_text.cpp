#include "files/system_error_text.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace morx {

namespace {

struct RussianCause {
    int errorNumber;
    const char* text;
};

// The causes a user meets when a file cannot be read or saved. The system gives them in the
// user's locale, which is English or C on many a machine; where the toolkit's Russian
// translation words one, it is worded so here too.
const RussianCause kRussianCauses[] = {
    {EACCES, "Доступ запрещён"},
    {EEXIST, "Файл существует"},
    {EFBIG, "Файл слишком велик"},
    {EIO, "Ошибка ввода-вывода"},
    {EISDIR, "Это папка"},
    {ELOOP, "Слишком много уровней символических ссылок"},
    {ENAMETOOLONG, "Слишком длинное имя файла"},
    {ENOENT, "Файл или каталог не существует"},
    {ENOSPC, "Нет свободного места на устройстве"},
    {ENOTDIR, "Часть пути — не папка"},
    {EROFS, "Файловая система только для чтения"},
#ifdef EDQUOT
    {EDQUOT, "Превышена дисковая квота"},
#endif
    {EINVAL, "Недопустимый аргумент"},
};

}  // namespace

QString SystemErrorText(int errorNumber) {
    for (const RussianCause& cause : kRussianCauses)
        if (cause.errorNumber == errorNumber) return QString::fromUtf8(cause.text);
    // The toolkit translates the system's texts of its own error strings under this context.
    return QCoreApplication::translate("QIODevice", std::strerror(errorNumber));
}

}  // namespace morx
