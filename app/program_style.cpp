#include "app/program_style.h"

#include <QGuiApplication>
#include <QStyleOption>

#include "resources/bundled_picture.h"

namespace morx {

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
        // The direction as the toolkit's style takes it: the option's, else the application's.
        const bool rightToLeft =
            option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        const QString base =
            rightToLeft ? QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-")
                        : QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-");
        QIcon icon;
        for (int size : {8, 16, 32}) {
            const QPixmap picture = BundledPixmap(base + QString::number(size) + QStringLiteral(".png"));
            if (picture.isNull()) return QProxyStyle::standardIcon(standardIcon, option, widget);
            icon.addPixmap(picture);
        }
        return icon;
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

}  // namespace morx
