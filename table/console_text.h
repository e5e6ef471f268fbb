#pragma once
// Text for a Windows console, written as its characters (UTF-16) rather than as bytes, so that
// the console shows it right whatever its code page, and a program that shares the console
// (as `more` does after a pipe) keeps reading that code page. Elsewhere no descriptor is a
// console in this sense: terminals read UTF-8 bytes.

#include <string_view>

namespace morx::table {

// True when the descriptor (1 or 2) is a Windows console.
bool IsWindowsConsole(int fd);

// Writes the UTF-8 text to the console of descriptor `fd` as its characters; 0 or an errno.
int WriteToConsole(int fd, std::string_view utf8);

// While the process runs, std::cerr writes to a Windows console as its characters.
void WriteErrorsAsCharacters();

}  // namespace morx::table
