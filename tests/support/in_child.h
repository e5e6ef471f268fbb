#pragma once
// Runs a piece of a test in a child process of its own, for what must not touch the test
// itself: another user, a lowered limit, a mount namespace, a kill. POSIX only.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace morx::test_support {

// Runs `work` in a child process and returns what it reported through a pipe.
inline std::string InChild(const std::function<std::string()>& work) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) return "no child";
    if (child == 0) {
        close(pipeFds[0]);
        const std::string outcome = work();
        [[maybe_unused]] auto written = write(pipeFds[1], outcome.data(), outcome.size());
        _exit(0);
    }
    close(pipeFds[1]);
    std::string outcome;
    char buffer[256];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        outcome.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return "child ended by signal " + std::to_string(WTERMSIG(status));
    return outcome;
}

}  // namespace morx::test_support
