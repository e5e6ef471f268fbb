#include "app/application.h"

#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <exception>

#include "docs/program_title.h"
#include "resources/font_substitutions.h"
#include "settings/file_size_limit.h"

namespace morx {

void ShowStandardError(const QString& text) {
    QString message = text;
    if (!message.endsWith(QLatin1Char('.'))) message += QLatin1Char('.');
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message, QMessageBox::Ok);
    box.exec();
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    ReportFileSizeLimitAsAnError();  // a save beyond the limit shows its error box
    InstallFontSubstitutions();
    // The program's system font: menus, hints and boxes read like the windows, and one
    // font family serves the whole start-up.
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setApplicationName(QString::fromUtf8(kProgramTitle));
    setWindowIcon(QIcon(QStringLiteral(":/images/program.ico")));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowStandardError(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowStandardError(QString::fromUtf8("Непредвиденная ошибка"));
    }
    return false;
}

}  // namespace morx
