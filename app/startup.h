#pragma once
// The start-up sequence: the splash first; only when the user starts the program are the
// working windows created, in their order, and the settings file touched.

namespace morx {

// Shows the splash modally and destroys it; true unless the user left with its exit command.
bool ShowSplash();

// Creates the main window (it loads the settings while hidden), the About box, the
// document viewer and the series editor, in this order; shows the main window centred and
// runs the event loop until the main window closes. The windows live until it returns.
int RunWindowSet();

// The whole sequence; the process exit code.
int RunProgram();

}  // namespace morx
