#pragma once
// Standard output that knows why it failed: a full disk, a file-size limit or an I/O error
// is reported with its cause, a reader that went away (a closed pipe) ends the program
// quietly. Qt-free, for the table's own text path.

#include <cstddef>
#include <iosfwd>
#include <streambuf>
#include <string>
#include <vector>

namespace morx::table {

// Writes the bytes whole to standard output, unchanged on every system, repeating short
// writes; 0 or the errno of the failure.
int WriteToStandardOutput(const char* data, std::size_t size);

// Standard output through a buffer that keeps the errno of its first failed write. While it
// lives, std::cout writes through it.
class CheckedStandardOutput : private std::streambuf {
public:
    CheckedStandardOutput();
    ~CheckedStandardOutput() override;
    CheckedStandardOutput(const CheckedStandardOutput&) = delete;
    CheckedStandardOutput& operator=(const CheckedStandardOutput&) = delete;

    // Flushes; 0 when everything reached standard output, else the errno of the first failure.
    int Finish();

private:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int sync() override;
    bool Drain();

    std::vector<char> buffer_;
    int error_ = 0;
    std::streambuf* previous_;
};

// The exit code for output that ended with `error` (an errno, or 0), after one line
// "morx-table: cannot write WHAT: CAUSE" on standard error; a closed pipe ends quietly.
int OutputExitCode(int error, const std::string& what);

}  // namespace morx::table
