#pragma once
// The application object, with the last guard against an error that escapes an event
// handler, so that the program carries on with the next message.

#include <QApplication>
#include <QString>
#include <memory>

class QMessageBox;

#include "app/desktop_guard.h"
#include "resources/handler_edge.h"

namespace morx {

// The standard error box: the text with a full stop appended when it has none, the
// program's title, the error icon and an OK button; at least as wide as its title needs in
// the title bar.
std::unique_ptr<QMessageBox> StandardErrorBox(const QString& text);

// Shows the standard error box modally; returns when the user closes it.
void ShowStandardError(const QString& text);

// The edge of every handler of the program's windows that can fail: runs `body` and shows
// what it throws in the standard error box, so that nothing propagates into the toolkit's
// event code. True when the body ended normally.
template <typename Body>
bool ShowingErrors(Body&& body) noexcept {
    return AtHandlerEdge(body, ShowStandardError);
}

// The guard comes first, so that it sees the toolkit open the display.
class Application : private DesktopGuard, public QApplication {
public:
    Application(int& argc, char** argv);

    // Every handler that can fail catches at its own edge (ShowingErrors); this is the last
    // guard, for an exception that a handler lets out by mistake, shown in the same box.
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace morx
