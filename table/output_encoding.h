#pragma once
// The encodings morx-table writes its text in. The program's text is UTF-8; a Russian Windows
// PC also reads its console's OEM code page (866) in `more` and `findstr`, and its ANSI code
// page (1251) in older spreadsheet and editor setups.

#include <optional>
#include <string>
#include <string_view>

namespace morx::table {

enum class OutputEncoding {
    Utf8,
    Utf8Bom,  // UTF-8 led by a byte-order mark, by which Excel opens a file as UTF-8
    Cp1251,
    Cp866,
};

// The encoding of the --encoding name ("utf-8", "utf-8-bom", "cp1251", "cp866").
std::optional<OutputEncoding> OutputEncodingNamed(std::string_view name);

// What leads the text in the encoding: the byte-order mark for utf-8-bom, else nothing.
std::string_view EncodingLead(OutputEncoding encoding);

// The number of bytes of `utf8` that end on a whole character: a character cut at the end of
// a piece of output waits for the rest of its bytes.
std::size_t WholeCharacters(std::string_view utf8);

// `utf8` in the encoding. A character the code page lacks becomes its ASCII look-alike ("×" "x",
// "−" "-"), or "?" where it has none, as does a byte that is not UTF-8.
std::string Encoded(std::string_view utf8, OutputEncoding encoding);

}  // namespace morx::table
