#pragma once
// The program's first step: it needs a graphical desktop. Where none can be opened it says so
// in one line and exits with code 1, instead of the toolkit aborting with its own advice.

namespace morx {

class DesktopGuard {
protected:
    // Exits at once when no display is named at all. Otherwise it holds back the toolkit's
    // messages until the display is open, so that a display that cannot be opened also ends
    // in the one line and code 1.
    DesktopGuard();
    // The display is open: the messages held back go out as the toolkit wrote them.
    void DesktopOpened();
};

}  // namespace morx
