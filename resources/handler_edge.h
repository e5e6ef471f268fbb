#pragma once
// The edge of an event handler that reports its failures by throwing (a settings file that
// cannot be written, a document that cannot be read or printed). The toolkit's event code is
// built without exception support: an exception unwinding through it skips the toolkit's own
// clean-up, which leaves its state undefined and leaks. So the handler's body runs inside
// this edge, which shows the failure and returns to the toolkit normally. Header-only, for the
// windows of every module; each passes the box it shows failures in.

#include <QString>
#include <exception>

namespace morx {

// Runs `body`; an exception it throws goes to `showError` with its text ("Непредвиденная
// ошибка" for one that is not a std::exception). True when the body ended normally.
template <typename Body, typename ShowError>
bool AtHandlerEdge(Body&& body, ShowError&& showError) noexcept {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        showError(QString::fromUtf8(error.what()));
    } catch (...) {
        showError(QString::fromUtf8("Непредвиденная ошибка"));
    }
    return false;
}

}  // namespace morx
