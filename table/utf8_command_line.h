#pragma once
// The command line in UTF-8 on every system, so that morx-table reads the same text on Windows
// as on Linux. Windows hands main() its arguments in the ANSI code page, which cannot hold
// every file name.

#include <string>
#include <vector>

namespace morx::table {

// argv[1..argc-1] in UTF-8; on Windows taken from the UTF-16 command line instead of argv.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

}  // namespace morx::table
