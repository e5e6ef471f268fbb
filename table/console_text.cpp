#include "console_text.h"

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <iostream>
#include <streambuf>
#include <string>

#include "output_encoding.h"
#endif

namespace morx::table {

#ifdef _WIN32

namespace {

HANDLE ConsoleOf(int fd) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

// std::cerr's text, sent to the console as characters each time the stream flushes (after
// every insertion: std::cerr is unit-buffered). A character cut between two insertions waits.
class ConsoleErrors : public std::streambuf {
private:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) pending_ += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* data, std::streamsize size) override {
        pending_.append(data, static_cast<std::size_t>(size));
        return size;
    }
    int sync() override {
        const std::size_t whole = WholeCharacters(pending_);
        const int error = WriteToConsole(2, std::string_view(pending_).substr(0, whole));
        pending_.erase(0, whole);
        return error == 0 ? 0 : -1;
    }

    std::string pending_;
};

}  // namespace

bool IsWindowsConsole(int fd) { return ConsoleOf(fd) != nullptr; }

int WriteToConsole(int fd, std::string_view utf8) {
    const HANDLE console = ConsoleOf(fd);
    if (!console) return EBADF;
    if (utf8.empty()) return 0;
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), units);
    for (std::size_t at = 0; at < text.size();) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - at, 16 * 1024));
        if (!WriteConsoleW(console, text.data() + at, chunk, &written, nullptr) || written == 0) return EIO;
        at += written;
    }
    return 0;
}

void WriteErrorsAsCharacters() {
    if (!IsWindowsConsole(2)) return;
    // Never destroyed: std::cerr may still flush into it while the process ends.
    static auto* const errors = new ConsoleErrors;
    std::cerr.rdbuf(errors);
}

#else

bool IsWindowsConsole(int) { return false; }

int WriteToConsole(int, std::string_view) { return EBADF; }

void WriteErrorsAsCharacters() {}

#endif

}  // namespace morx::table
