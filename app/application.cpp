#include "app/application.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QTranslator>
#include <algorithm>

#include "app/program_style.h"
#include "docs/program_title.h"
#include "resources/bundled_picture.h"
#include "resources/font_substitutions.h"
#include "resources/pop_up_menus_accessible.h"
#include "resources/window_look.h"

namespace morx {

namespace {

// What the box's title needs of a window manager's title bar, which the toolkit cannot ask
// for: the title set in the bold of the desktop's font, as title bars commonly set it (wider
// than the program's own face), beside the bar's icon and its three buttons, each about as
// wide as the bar is high. The toolkit allows the title only its own face's width and 50
// pixels, and a window manager then cuts it short.
int TitleBarWidth(const QString& title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int button = metrics.height() + 10;
    return metrics.horizontalAdvance(title) + 4 * button;
}

}  // namespace

std::unique_ptr<QMessageBox> StandardErrorBox(const QString& text) {
    QString message = text;
    if (!message.endsWith(QLatin1Char('.'))) message += QLatin1Char('.');
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QApplication::applicationName(), message,
                                             QMessageBox::Ok);
    // Unlike the program's own texts, an error's may hold any character: a file name, say.
    box->setFont(WithFallbackFaces(box->font()));
    if (auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        icon->setAccessibleName(QString::fromUtf8("Ошибка"));
    // The box sizes itself to its layout whenever it shows, so the title's width goes into the
    // layout, as a row of its own, and not onto the box.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        const QScreen* screen = box->screen();
        const int most = screen ? screen->availableGeometry().width() * 9 / 10 : QWIDGETSIZE_MAX;
        const QMargins margins = grid->contentsMargins();
        const int width =
            std::min(TitleBarWidth(box->windowTitle()), most) - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
    return box;
}

void ShowStandardError(const QString& text) { StandardErrorBox(text)->exec(); }

namespace {

// The toolkit's own texts (context menus, standard dialogs, error descriptions) in Russian,
// whatever the user's locale; what the translation lacks stays as the toolkit has it.
void InstallToolkitTranslation(QApplication& application) {
    auto* toolkitTexts = new QTranslator(&application);
    if (toolkitTexts->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(toolkitTexts);
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    DesktopOpened();
    ExposeOpenPopUpMenus();  // before a screen reader first asks for the application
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
    bool handled = false;
    ShowingErrors([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace morx
