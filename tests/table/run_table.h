#pragma once
// Runs the built morx-table as a separate process and collects what it printed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace morx::test_support {

struct TableRun {
    int exitCode = -1;  // -1 when a signal ended the program
    int signal = 0;     // the signal that ended it
    std::string out, err;
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Where the program's standard output goes and what it runs under.
struct ChildSetup {
    std::string stdoutPath;         // empty: collected into TableRun::out
    bool stdoutClosedPipe = false;  // a pipe whose reader has gone
    bool ignoreBrokenPipe = false;  // SIGPIPE ignored, as some parents leave it
    long long fileSizeLimit = -1;   // RLIMIT_FSIZE in bytes; -1: as inherited
    uid_t user = 0;                 // run as this user, when started as root; 0: as it is
    std::vector<int> closed;        // standard descriptors the program starts without
};

inline ChildSetup StdoutTo(const std::string& path, long long fileSizeLimit = -1) {
    ChildSetup setup;
    setup.stdoutPath = path;
    setup.fileSizeLimit = fileSizeLimit;
    return setup;
}
inline ChildSetup StdoutToClosedPipe(bool ignoreBrokenPipe) {
    ChildSetup setup;
    setup.stdoutClosedPipe = true;
    setup.ignoreBrokenPipe = ignoreBrokenPipe;
    return setup;
}
inline ChildSetup FileSizeLimit(long long bytes) {
    ChildSetup setup;
    setup.fileSizeLimit = bytes;
    return setup;
}
inline ChildSetup WithClosed(std::vector<int> descriptors, const std::string& stdoutPath = "") {
    ChildSetup setup;
    setup.closed = std::move(descriptors);
    setup.stdoutPath = stdoutPath;
    return setup;
}
inline ChildSetup AsUser(uid_t user) {
    ChildSetup setup;
    setup.user = user;
    return setup;
}

// Runs `program`; `environment` entries such as "LC_ALL=C" replace the inherited environment.
inline TableRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& environment, const ChildSetup& setup = {}) {
    char folder[] = "/tmp/morx-table-test-XXXXXX";
    TableRun run;
    if (!mkdtemp(folder)) return run;
    chmod(folder, 0777);  // writable for another user too
    const std::string out = std::string(folder) + "/out", err = std::string(folder) + "/err";
    std::vector<std::string> argStore = {program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv, envp;
    for (std::string& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStore = environment;
    for (const char* sanitizer : {"ASAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (const char* options = std::getenv(sanitizer))
            envStore.push_back(std::string(sanitizer) + "=" + options);
    }
    for (std::string& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string& stdoutPath = setup.stdoutPath.empty() ? out : setup.stdoutPath;
    int pipeFds[2] = {-1, -1};
    if (setup.stdoutClosedPipe && pipe(pipeFds) != 0) return run;

    const pid_t pid = fork();
    if (pid == 0) {  // only calls that are safe between fork and exec
        const int outFd = setup.stdoutClosedPipe
                              ? pipeFds[1]
                              : open(stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (setup.stdoutClosedPipe) close(pipeFds[0]);  // the reader is gone before anything is written
        if (outFd < 0 || errFd < 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0) _exit(127);
        for (const int fd : setup.closed) close(fd);
        signal(SIGPIPE, setup.ignoreBrokenPipe ? SIG_IGN : SIG_DFL);
        if (setup.fileSizeLimit >= 0) {
            const rlimit limit{static_cast<rlim_t>(setup.fileSizeLimit),
                               static_cast<rlim_t>(setup.fileSizeLimit)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
        }
        if (setup.user != 0 && geteuid() == 0 && (setgid(setup.user) != 0 || setuid(setup.user) != 0))
            _exit(127);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    if (setup.stdoutClosedPipe) {
        close(pipeFds[0]);
        close(pipeFds[1]);
    }
    if (pid > 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    run.out = setup.stdoutPath.empty() && !setup.stdoutClosedPipe ? ReadFile(out) : "";
    run.err = ReadFile(err);
    unlink(out.c_str());
    unlink(err.c_str());
    rmdir(folder);
    return run;
}

inline TableRun RunTable(const std::vector<std::string>& args,
                         const std::vector<std::string>& environment = {"LC_ALL=C"}) {
    return RunProgram(MORX_TABLE_PATH, args, environment);
}

inline TableRun RunTableWith(const std::vector<std::string>& args, const ChildSetup& setup,
                             const std::vector<std::string>& environment = {"LC_ALL=C"}) {
    return RunProgram(MORX_TABLE_PATH, args, environment, setup);
}

// A reader that stops early (`| head -c10`): the run ends quietly, by the broken pipe where
// SIGPIPE is as default, and with exit code 1 where the parent left it ignored.
inline void ExpectQuietEndOnClosedPipe(const std::vector<std::string>& args,
                                       const std::vector<std::string>& environment = {"LC_ALL=C"}) {
    for (const bool ignored : {false, true}) {
        SCOPED_TRACE(ignored ? "SIGPIPE ignored" : "SIGPIPE as default");
        const TableRun run = RunTableWith(args, StdoutToClosedPipe(ignored), environment);
        EXPECT_EQ(run.err, "");
        if (ignored) {
            EXPECT_EQ(run.exitCode, 1);
        } else {
            EXPECT_EQ(run.signal, SIGPIPE);
        }
    }
}

inline std::vector<std::vector<std::string>> TsvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
            cells.push_back(line.substr(start, tab - start));
        }
        cells.push_back(line.substr(start));
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace morx::test_support
