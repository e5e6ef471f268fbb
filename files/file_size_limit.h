#pragma once
// A write past the process's file-size limit must fail with "File too large" and be reported
// like any other failed write; by default the system ends the process instead. Both
// programs call this first thing.

#ifndef _WIN32
#include <csignal>
#endif

namespace morx {

inline void ReportFileSizeLimitAsAnError() {
#ifndef _WIN32
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace morx
