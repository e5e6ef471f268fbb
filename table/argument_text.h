#pragma once
// The text of a command-line argument: its UTF-8 characters, and how an error line quotes it.
// An argument is whatever bytes the user typed, also control characters and bytes that are
// not UTF-8 at all.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace morx::table {

// How much of an argument an error line quotes: enough to see which one it is, while an
// argument of a megabyte stays a line a terminal shows.
inline constexpr std::size_t kMostQuotedCharacters = 200;

// The argument in single quotes for one line on a terminal: control characters (C0, DEL,
// C1) and bytes that are not UTF-8 stand as escapes (\t, \n, \r, \x1b, \xff, \u009b), a
// backslash as "\\" except on Windows, where it is a path's separator and stays as typed;
// everything else as it is. One error stays one line, and no escape sequence reaches the
// terminal. Past its first kMostQuotedCharacters characters (a byte that is not UTF-8 counts
// as one) the argument is cut, and "…" follows the closing quote.
std::string Quoted(std::string_view argument);

// The one character the text holds, when it is exactly one well-formed UTF-8 character.
std::optional<char32_t> OnlyCharacter(std::string_view text);

// A character that may separate decimals: printable and not blank, neither a digit, a sign
// nor a letter of any script, so that no number and no TSV column can be misread.
bool CanSeparateDecimals(char32_t character);

}  // namespace morx::table
