#pragma once
// Standard output that knows why it failed: a full disk, a file-size limit or an I/O error
// is reported with its cause, a reader that went away (a closed pipe) ends the program
// quietly. Qt-free, for the table's own text path.

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

#include "output_encoding.h"

namespace morx::table {

// Writes the bytes whole to standard output, unchanged on every system, repeating short
// writes; 0 or the errno of the failure.
int WriteToStandardOutput(const char* data, std::size_t size);

// Standard output through a buffer that keeps the errno of its first failed write. While it
// lives, std::cout writes through it: its UTF-8 text goes out in `encoding`, or to a Windows
// console as characters.
class CheckedStandardOutput : private std::streambuf {
public:
    explicit CheckedStandardOutput(OutputEncoding encoding = OutputEncoding::Utf8);
    ~CheckedStandardOutput() override;
    CheckedStandardOutput(const CheckedStandardOutput&) = delete;
    CheckedStandardOutput& operator=(const CheckedStandardOutput&) = delete;

    // Flushes; 0 when everything reached standard output, else the errno of the first failure.
    int Finish();

private:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int sync() override;
    // True when the text goes out as its bytes, unconverted.
    bool AsBytes() const;
    // Writes what is buffered; with `whole`, a character cut at the end waits for its rest.
    bool Drain(bool whole = false);
    int WriteText(std::string_view utf8);

    // Left unset until written: most of it is never written when large pieces go past it.
    std::unique_ptr<char[]> buffer_;
    OutputEncoding encoding_;
    bool console_;
    std::string_view lead_;  // written before the first text
    int error_ = 0;
    std::streambuf* previous_;
};

// The exit code for output that ended with `error` (an errno, or 0), after one line
// "morx-table: cannot write WHAT: CAUSE" on standard error; a closed pipe ends quietly.
int OutputExitCode(int error, const std::string& what);

}  // namespace morx::table
