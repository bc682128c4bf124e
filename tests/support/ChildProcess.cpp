/*
 * Spawns a program with its standard output on a pipe, collects that output until the pipe ends,
 * then waits for the exit status and splits the text into lines. The parent reads before it waits,
 * since a child with more output than the pipe holds would otherwise block and not exit.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <string_view>

extern char** environ;

ChildProcess::Result ChildProcess::run(std::vector<std::string> arguments,
                                       std::vector<std::string> extraEnvironment) {
    Result result;
    int out[2];
    // Both ends carry close-on-exec, so the child keeps just the copy made as its standard output.
    if (::pipe2(out, O_CLOEXEC) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The child's environment is made here rather than set in this one, where other threads may
    // be reading it. An extra entry comes first and a variable of its name is left out.
    std::vector<char*> envp;
    for (auto& entry : extraEnvironment) envp.push_back(entry.data());
    for (char** each = environ; *each; ++each) {
        std::string_view entry(*each);
        bool replaced =
            std::any_of(extraEnvironment.begin(), extraEnvironment.end(), [&](const std::string& extra) {
                // An extra "HOME=/a" gives the name "HOME", which replaces "HOME=/b" but leaves
                // "HOMEDIR=/c", since '=' must follow the name.
                std::string_view name = std::string_view(extra).substr(0, extra.find('='));
                return entry.starts_with(name) && entry.substr(name.size()).starts_with('=');
            });
        if (!replaced) envp.push_back(*each);
    }
    envp.push_back(nullptr);
    pid_t child = -1;
    int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // Reading ends when no write end is open, so the parent's own copy had to be closed first.
    std::string text;
    char chunk[4096];
    for (ssize_t n; (n = ::read(out[0], chunk, sizeof chunk)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        text.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    if (spawned != 0) return result;
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gives -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) result.lines.push_back(line);
    return result;
}
