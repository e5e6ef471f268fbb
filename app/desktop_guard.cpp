#include "app/desktop_guard.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace morx {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

[[noreturn]] void NoDesktop(const QString& reason) {
    const QString line = QString::fromUtf8("Для работы программы нужен графический рабочий стол: ") + reason;
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);  // the toolkit is half set up: nothing of it is to be torn down
}

// The only fatal message while the toolkit starts is the one that no display could be opened.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        QByteArray display = qgetenv("DISPLAY");
        if (display.isEmpty()) display = qgetenv("WAYLAND_DISPLAY");
        if (display.isEmpty()) display = qgetenv("QT_QPA_PLATFORM");
        NoDesktop(QString::fromUtf8("не удалось открыть дисплей «%1».").arg(QString::fromLocal8Bit(display)));
    }
    const auto copy = [](const char* s) { return std::string(s ? s : ""); };
    heldMessages.push_back(
        {type, copy(context.file), copy(context.function), copy(context.category), context.line, text});
}

}  // namespace

DesktopGuard::DesktopGuard() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without any of these the toolkit has nothing to connect to.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        NoDesktop(QString::fromUtf8("переменная DISPLAY не задана."));
#endif
    previousHandler = qInstallMessageHandler(HoldMessage);
}

void DesktopGuard::DesktopOpened() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(held.file.c_str(), held.line, held.function.c_str(),
                                         held.category.c_str());
        previousHandler(held.type, context, held.text);
    }
    heldMessages.clear();
}

}  // namespace morx
