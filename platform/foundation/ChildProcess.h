#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A program run to its end as a child process, started the way the system starts one (spawned,
// never forked from this process, whose other threads may hold locks at that moment).
class ChildProcess {
public:
    // Where the child's standard output goes.
    enum class Output {
        Capture,        // read here, line by line
        StandardError,  // to this process's standard error
        Inherit,        // to this process's standard output
    };

    struct Options {
        // "NAME=value" entries, each adding a variable to this process's environment or taking
        // the place of one of that name.
        std::vector<std::string> extraEnvironment;
        // Written to the child's standard input, which is then closed, before its output is
        // read; without it the child reads this process's standard input.
        std::optional<std::string> input;
        Output output = Output::Capture;
        // The child's standard error goes to this file (made, or emptied first) instead of to
        // this process's; "/dev/null" discards it.
        std::string standardErrorPath;
        // Each captured line as it arrives, with the child's process id; answering false kills
        // the child (reading goes on to the end of its output).
        std::function<bool(const std::string& line, pid_t child)> onLine;
    };

    struct Result {
        bool started = false;
        int status = -1;                 // the exit status; -1 when it did not exit normally
        int signal = 0;                  // the signal that ended it, if one did
        std::vector<std::string> lines;  // captured standard output
    };

    static Result run(std::vector<std::string> arguments, const Options& options);
    static Result run(std::vector<std::string> arguments, std::vector<std::string> extraEnvironment = {});
};
