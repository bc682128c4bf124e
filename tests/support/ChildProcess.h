#pragma once

#include <string>
#include <vector>

// A program run to its end as a child process, the way the system starts a deliverable.
class ChildProcess {
public:
    struct Result {
        int status = -1;                 // the exit status; -1 when it did not exit normally
        std::vector<std::string> lines;  // standard output
    };

    // Runs arguments[0] with the arguments and this process's environment, where each of the
    // extra "NAME=value" entries adds a variable or takes the place of one; standard error is
    // left to the caller's.
    static Result run(std::vector<std::string> arguments, std::vector<std::string> extraEnvironment = {});
};
