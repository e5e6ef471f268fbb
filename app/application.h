#pragma once
// The application object: the one place where an error that escapes an event handler is
// caught and reported, so that the program carries on with the next message.

#include <QApplication>
#include <QString>

namespace morx {

// The standard error box: the text with a full stop appended when it has none, the
// program's title, the error icon and an OK button. Returns when the user closes it.
void ShowStandardError(const QString& text);

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace morx
