#include "chart_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace morx::table {

void AddFontsBesideProgram() {
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
}

}  // namespace morx::table
