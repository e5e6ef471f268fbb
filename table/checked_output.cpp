#include "checked_output.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>

#include "console_text.h"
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

CheckedStandardOutput::CheckedStandardOutput(OutputEncoding encoding)
    : buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)),
      encoding_(encoding),
      console_(IsWindowsConsole(1)),
      lead_(EncodingLead(encoding)) {
    setp(buffer_.get(), buffer_.get() + kBufferSize);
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

bool CheckedStandardOutput::Drain(bool whole) {
    const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // Bytes go out as they are; anything else converts characters, which must be whole.
    const std::size_t ready = whole && !AsBytes() ? WholeCharacters(pending) : pending.size();
    // After a failure nothing more is written: the output is incomplete anyway.
    if (error_ == 0 && ready > 0) error_ = WriteText(pending.substr(0, ready));
    const std::size_t rest = pending.size() - ready;
    std::memmove(buffer_.get(), buffer_.get() + ready, rest);
    setp(buffer_.get(), buffer_.get() + kBufferSize);
    pbump(static_cast<int>(rest));
    return error_ == 0;
}

int CheckedStandardOutput::WriteText(std::string_view utf8) {
    if (console_) return WriteToConsole(1, utf8);
    if (!lead_.empty()) {
        if (const int error = WriteToStandardOutput(lead_.data(), lead_.size())) return error;
        lead_ = {};
    }
    if (encoding_ == OutputEncoding::Utf8 || encoding_ == OutputEncoding::Utf8Bom)
        return WriteToStandardOutput(utf8.data(), utf8.size());
    const std::string bytes = Encoded(utf8, encoding_);
    return WriteToStandardOutput(bytes.data(), bytes.size());
}

CheckedStandardOutput::int_type CheckedStandardOutput::overflow(int_type c) {
    if (!Drain(true)) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

bool CheckedStandardOutput::AsBytes() const {
    return !console_ && encoding_ != OutputEncoding::Cp1251 && encoding_ != OutputEncoding::Cp866;
}

std::streamsize CheckedStandardOutput::xsputn(const char* data, std::streamsize size) {
    // A large piece of bytes that go out as they are is written from where it is, after what
    // is buffered, instead of being copied through the buffer.
    if (AsBytes() && static_cast<std::size_t>(size) >= kBufferSize / 4) {
        if (!Drain()) return 0;
        error_ = WriteText({data, static_cast<std::size_t>(size)});
        return error_ == 0 ? size : 0;
    }
    for (std::streamsize left = size; left > 0;) {
        if (pptr() == epptr() && !Drain(true)) return size - left;
        const std::streamsize room = std::min<std::streamsize>(left, epptr() - pptr());
        std::memcpy(pptr(), data, static_cast<std::size_t>(room));
        pbump(static_cast<int>(room));
        data += room;
        left -= room;
    }
    return size;
}

int CheckedStandardOutput::sync() { return Drain(true) ? 0 : -1; }

int OutputExitCode(int error, const std::string& what) {
    if (error == 0) return 0;
    // The reader has all it wanted, as when `| head` has read its lines.
    if (error != EPIPE)
        std::cerr << "morx-table: cannot write " << what << ": " << std::strerror(error) << '\n';
    return 1;
}

}  // namespace morx::table
