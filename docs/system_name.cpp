#include "docs/system_name.h"

#include <QSysInfo>

namespace morx {

QString SystemName() {
    const QString family = QSysInfo::productType();  // "windows", "debian", ...
    const QString release = QSysInfo::productVersion();
    if (family.isEmpty() || family == QLatin1String("unknown") || release == QLatin1String("unknown"))
        return QSysInfo::prettyProductName();
    return family.left(1).toUpper() + family.mid(1) + u' ' + release;
}

}  // namespace morx
