#include "app/application.h"

#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QStyle>
#include <QTranslator>
#include <exception>

#include "app/program_style.h"
#include "docs/program_title.h"
#include "files/file_size_limit.h"
#include "resources/bundled_picture.h"
#include "resources/font_substitutions.h"
#include "resources/window_look.h"

namespace morx {

void ShowStandardError(const QString& text) {
    QString message = text;
    if (!message.endsWith(QLatin1Char('.'))) message += QLatin1Char('.');
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message, QMessageBox::Ok);
    // Unlike the program's own texts, an error's may hold any character: a file name, say.
    QFont font = box.font();
    font.setStyleStrategy(QFont::PreferDefault);
    box.setFont(font);
    box.exec();
}

namespace {

// The toolkit's own texts (context menus, standard dialogs, error descriptions) in Russian,
// whatever the user's locale; what the translation lacks stays as the toolkit has it.
void InstallToolkitTranslation(QApplication& application) {
    auto* toolkitTexts = new QTranslator(&application);
    if (toolkitTexts->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(toolkitTexts);
}

}  // namespace

Application::Application(int& argc, char** argv) : DesktopGuard(argc, argv), QApplication(argc, argv) {
    DesktopOpened();
    ReportFileSizeLimitAsAnError();  // a save beyond the limit shows its error box
    InstallToolkitTranslation(*this);
    setStyle(
        new ProgramStyle(style()->name()));  // on the style chosen for the platform; the application owns it
    InstallFontSubstitutions();
    setFont(ProgramFont());
    InstallDesignedPalette();
    setApplicationName(QString::fromUtf8(kProgramTitle));
    setWindowIcon(ProgramIcon());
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
