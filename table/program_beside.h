#pragma once
// Starts another program of the installed folder on behalf of the running one.

#include <string>

namespace morx::table {

// Runs the executable `name` (without ".exe") from the folder of the running executable,
// never one found through PATH, with the arguments this process was given (argv[1..],
// passed as a vector, through no shell), waits for it and returns its exit code. Standard
// input, output and error are shared. Returns -1 with `failure` set to the cause when it
// cannot be started or did not end normally; `endingSignal` is then the signal that ended
// it, or 0.
int RunProgramBeside(const char* name, int argc, char** argv, std::string& failure, int& endingSignal);

}  // namespace morx::table
