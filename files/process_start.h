#pragma once
// What every program of the folder does first thing in main, before the toolkit or anything
// else opens a file or writes a word. Header-only and Qt-free, for the table program too.
//
// - A descriptor 0, 1 or 2 that the parent left closed would go to the next file opened: the
//   toolkit's event descriptor, the chart being saved, the settings file; a warning on
//   standard error or output meant for standard output would then land in it. Each one
//   closed is opened on /dev/null, and remembered, so that output meant for it is an error.
// - A write past the process's file-size limit must fail with "File too large" and be
//   reported like any other failed write; by default the system ends the process instead,
//   at the first write past it, which may be the toolkit's first warning.

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

namespace morx {

namespace process_start {
inline bool closedAtStart[3] = {false, false, false};
}

// Whether descriptor `fd` (0 to 2) was closed when the program started.
inline bool StandardDescriptorWasClosed(int fd) {
    return fd >= 0 && fd <= 2 && process_start::closedAtStart[fd];
}

inline void PrepareProcess() {
#ifndef _WIN32
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        process_start::closedAtStart[fd] = true;
        // The lowest free descriptor, which is this one: those below it are open by now.
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace morx
