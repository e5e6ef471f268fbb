#include "program_beside.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#ifdef _WIN32
// clang-format off
#include <windows.h>
#include <shellapi.h>
#include <process.h>
// clang-format on
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

extern char** environ;
#endif

namespace morx::table {

#ifdef _WIN32

namespace {

// One argument as the C runtime of the started program splits its command line again:
// quoted when it holds a blank or a quote, a quote and the backslashes before it escaped.
std::wstring QuotedArgument(const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out.push_back(c);
    }
    out.append(backslashes * 2, L'\\');  // they stand before the closing quote
    out.push_back(L'"');
    return out;
}

}  // namespace

int RunProgramBeside(const char* name, int, char**, std::string& failure, int& endingSignal) {
    endingSignal = 0;
    std::wstring self(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()))) ==
           self.size()) {
        self.resize(self.size() * 2);
    }
    if (length == 0) {
        failure = "the folder of the running program is unknown";
        return -1;
    }
    self.resize(length);
    std::wstring path = self.substr(0, self.find_last_of(L"\\/") + 1);
    for (const char* c = name; *c; ++c) path.push_back(static_cast<wchar_t>(*c));
    path += L".exe";

    // The arguments as the user gave them, in UTF-16: the narrow argv of main has passed
    // through the ANSI code page, which can alter a file name.
    int count = 0;
    wchar_t** given = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!given) {
        failure = "the command line cannot be read";
        return -1;
    }
    std::vector<std::wstring> quoted = {QuotedArgument(path)};
    for (int i = 1; i < count; ++i) quoted.push_back(QuotedArgument(given[i]));
    LocalFree(given);
    std::vector<const wchar_t*> args;
    for (const std::wstring& a : quoted) args.push_back(a.c_str());
    args.push_back(nullptr);
    const intptr_t status = _wspawnv(_P_WAIT, path.c_str(), args.data());
    if (status == -1) {
        failure = std::strerror(errno);
        return -1;
    }
    return static_cast<int>(status);
}

#else

namespace {

std::string RunningExecutable() {
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    return length > 0 && static_cast<std::size_t>(length) < sizeof buffer ? std::string(buffer, length)
                                                                          : std::string();
}

}  // namespace

int RunProgramBeside(const char* name, int argc, char** argv, std::string& failure, int& endingSignal) {
    endingSignal = 0;
    const std::string self = RunningExecutable();
    if (self.empty()) {
        failure = "the folder of the running program is unknown";
        return -1;
    }
    std::string path = self.substr(0, self.rfind('/') + 1) + name;
    std::vector<char*> args = {path.data()};
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    pid_t pid = 0;
    if (const int cause = posix_spawn(&pid, path.c_str(), nullptr, nullptr, args.data(), environ)) {
        failure = std::strerror(cause);
        return -1;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) == -1) {
        if (errno != EINTR) {
            failure = std::strerror(errno);
            return -1;
        }
    }
    if (!WIFEXITED(status)) {
        endingSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        failure = "it did not end normally";
        return -1;
    }
    return WEXITSTATUS(status);
}

#endif

}  // namespace morx::table
