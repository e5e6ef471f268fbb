#pragma once
// The start-up sequence: the splash first; only when the user starts the program is the
// main window created and the settings file touched.

namespace morx {

// Shows the splash modally and destroys it; true unless the user left with its exit command.
bool ShowSplash();

// Creates the main window (it loads the settings while hidden), shows it centred and runs
// the event loop until the main window closes. The window lives until it returns; the
// viewer, the About box and the series editor are built when the user first needs them.
int RunWindowSet();

// The whole sequence; the process exit code.
int RunProgram();

}  // namespace morx
