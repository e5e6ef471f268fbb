#include "files/system_error_text.h"

#include <QCoreApplication>
#include <cstring>

namespace morx {

QString SystemErrorText(int errorNumber) {
    // The toolkit translates the system's texts of its own error strings under this context.
    return QCoreApplication::translate("QIODevice", std::strerror(errorNumber));
}

}  // namespace morx
