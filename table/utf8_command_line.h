#pragma once
// The command line and the console in UTF-8 on every system, so that morx-table reads and
// prints the same bytes on Windows as on Linux. Windows hands main() its arguments in the ANSI
// code page, which cannot hold every file name, and its console shows another code page.

#include <string>
#include <vector>

namespace morx::table {

// argv[1..argc-1] in UTF-8; on Windows taken from the UTF-16 command line instead of argv.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// On Windows, a console that shows this process's output reads it as UTF-8 until the process
// ends, when the console's own code page comes back. Elsewhere nothing is to be done.
void UseUtf8Console();

}  // namespace morx::table
