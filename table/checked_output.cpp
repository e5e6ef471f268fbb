#include "checked_output.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>

#include "files/process_start.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace morx::table {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

long WriteSome(int fd, const char* data, std::size_t size) {
#ifdef _WIN32
    return _write(fd, data, static_cast<unsigned>(size));
#else
    return ::write(fd, data, size);
#endif
}

}  // namespace

int WriteToStandardOutput(const char* data, std::size_t size) {
    // What stands there now is /dev/null, put in the closed descriptor's place.
    if (morx::StandardDescriptorWasClosed(1)) return EBADF;
#ifdef _WIN32
    _setmode(1, _O_BINARY);  // no line-end translation: the same bytes as on every other system
#endif
    while (size > 0) {
        const long written = WriteSome(1, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? errno : EIO;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

CheckedStandardOutput::CheckedStandardOutput() : buffer_(kBufferSize) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    previous_ = std::cout.rdbuf(this);
}

CheckedStandardOutput::~CheckedStandardOutput() {
    Drain();
    std::cout.rdbuf(previous_);
}

int CheckedStandardOutput::Finish() {
    std::cout.flush();
    Drain();
    return error_;
}

bool CheckedStandardOutput::Drain() {
    const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    // After a failure nothing more is written: the output is incomplete anyway.
    if (error_ == 0 && pending > 0) error_ = WriteToStandardOutput(buffer_.data(), pending);
    return error_ == 0;
}

CheckedStandardOutput::int_type CheckedStandardOutput::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

std::streamsize CheckedStandardOutput::xsputn(const char* data, std::streamsize size) {
    for (std::streamsize left = size; left > 0;) {
        if (pptr() == epptr() && !Drain()) return size - left;
        const std::streamsize room = std::min<std::streamsize>(left, epptr() - pptr());
        std::memcpy(pptr(), data, static_cast<std::size_t>(room));
        pbump(static_cast<int>(room));
        data += room;
        left -= room;
    }
    return size;
}

int CheckedStandardOutput::sync() { return Drain() ? 0 : -1; }

int OutputExitCode(int error, const std::string& what) {
    if (error == 0) return 0;
    // The reader has all it wanted, as when `| head` has read its lines.
    if (error != EPIPE)
        std::cerr << "morx-table: cannot write " << what << ": " << std::strerror(error) << '\n';
    return 1;
}

}  // namespace morx::table
