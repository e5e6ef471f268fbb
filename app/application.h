#pragma once
// The application object: the one place where an error that escapes an event handler is
// caught and reported, so that the program carries on with the next message.

#include <QApplication>
#include <QString>
#include <memory>

class QMessageBox;

#include "app/desktop_guard.h"

namespace morx {

// The standard error box: the text with a full stop appended when it has none, the
// program's title, the error icon and an OK button; at least as wide as its title needs in
// the title bar.
std::unique_ptr<QMessageBox> StandardErrorBox(const QString& text);

// Shows the standard error box modally; returns when the user closes it.
void ShowStandardError(const QString& text);

// The guard comes first, so that it sees the toolkit open the display.
class Application : private DesktopGuard, public QApplication {
public:
    Application(int& argc, char** argv);

    // Handlers report failures by throwing (a settings file that cannot be written, a document
    // that cannot be read or printed), and most of them run as slots of a menu item, a button
    // or a key. Such an exception leaves the slot and unwinds through the toolkit's signal
    // delivery and widget event handlers up to here. The toolkit calls that undefined in
    // general, since its widget code is built without exception support: it unwinds, but
    // runs none of its own clean-up on the way. It is sound here because each throwing
    // handler leaves the program's own state whole when it throws, and what the toolkit
    // might leave half-done is what the tests in app.main_window check:
    // errorEscapingAHandlerIsShown (both kinds of exception reach the error box) and
    // failedSaveIsShownAndTheWindowStaysUsable (a menu item's slot throws while its menu is
    // open; the tree, the field and the Result button work afterwards), also under the
    // sanitizers.
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace morx
