#pragma once
// What the main window's tests share: a shown window with its settings in a folder of its
// own, the next modal box and window, and the tooltip that the mouse brings up.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLocale>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <memory>

#include "app/tform1_d.h"
#include "calc/result_command.h"
#include "docs/program_title.h"

namespace morx::test_support {

inline const QString kTitle = QString::fromUtf8(kProgramTitle);

// A shown main window with its settings in a directory of its own, counting the runs of the
// real Result command.
struct Fixture {
    QTemporaryDir dir;
    int runs = 0;
    std::unique_ptr<TForm1_d> window;

    explicit Fixture(const QString& settingsName = QStringLiteral("MORX.CFG"),
                     const std::function<void(const QDir&)>& prepare = {}) {
        if (prepare) prepare(QDir(dir.path()));
        window = std::make_unique<TForm1_d>(dir.filePath(settingsName), [this](MainState& state) {
            ++runs;
            ResultCommand(state);
        });
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) qWarning("main window not active");
    }
    TForm1_d& w() { return *window; }
};

// What the next modal message box showed; the box is closed with its OK button.
struct SeenBox {
    bool shown = false;
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool fallbackFaces = false;  // its text may hold any character, such as one of a file name
};

inline void CloseNextBox(SeenBox& seen) {
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            CloseNextBox(seen);  // not up yet
            return;
        }
        seen = {true,
                box->text(),
                box->windowTitle(),
                box->icon(),
                box->standardButtons(),
                !(box->font().styleStrategy() & QFont::NoFontMerging)};
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
}

// The tooltip that resting the mouse on the widget shows; empty when none shows.
inline QString RestMouseOn(QWidget* widget) {
    for (QWidget* shown : QApplication::topLevelWidgets())  // the last tip goes at once
        if (shown->inherits("QTipLabel")) shown->hide();
    QWidget* target = widget;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) target = area->viewport();
    const QPoint at = target->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

inline QString Separator() { return QLocale::system().decimalPoint(); }

// Runs `user` on the next modal window of class T once it is up.
template <class T>
inline void OnNextModal(std::function<void(T*)> user) {
    QTimer::singleShot(0, [user] {
        if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
            user(window);
            return;
        }
        OnNextModal<T>(user);
    });
}

}  // namespace morx::test_support
