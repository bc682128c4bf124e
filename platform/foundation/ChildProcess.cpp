/*
 * Spawns a program with its standard streams wired to pipes, files or this process's own streams,
 * feeds it its input, collects its output by lines and reaps it. The steps run in a fixed order on
 * the calling thread: pipes, spawn, closing the child's ends here, input, output, wait. A result
 * whose `started` is false means that a step up to the spawn failed, and then no pipe end stays
 * open.
 */
#include "platform/foundation/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

extern char** environ;

namespace {
// The child's environment is made here rather than set in this one, where other threads may be
// reading it. An extra entry comes first and a variable of its name is left out.
std::vector<char*> environmentWith(std::vector<std::string>& extra) {
    // The pointers lead into the strings of `extra` and into `environ`, so `extra` must stay alive
    // and unchanged until the spawn.
    std::vector<char*> envp;
    for (auto& entry : extra) envp.push_back(entry.data());
    for (char** each = environ; *each; ++each) {
        std::string_view entry(*each);
        bool replaced = std::any_of(extra.begin(), extra.end(), [&](const std::string& added) {
            // The '=' is checked apart from the name so that a longer name survives: an added
            // "PATH=/x" drops "PATH=/bin" but keeps "PATHS=1".
            std::string_view name = std::string_view(added).substr(0, added.find('='));
            return entry.starts_with(name) && entry.substr(name.size()).starts_with('=');
        });
        if (!replaced) envp.push_back(*each);
    }
    envp.push_back(nullptr);
    return envp;
}

void writeAll(int fd, const std::string& text) {
    for (std::size_t written = 0; written < text.size();) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        written += static_cast<std::size_t>(n);
    }
}
}  // namespace

ChildProcess::Result ChildProcess::run(std::vector<std::string> arguments,
                                       std::vector<std::string> extraEnvironment) {
    Options options;
    options.extraEnvironment = std::move(extraEnvironment);
    return run(std::move(arguments), options);
}

ChildProcess::Result ChildProcess::run(std::vector<std::string> arguments, const Options& options) {
    Result result;
    if (arguments.empty()) return result;
    int out[2] = {-1, -1};
    int in[2] = {-1, -1};
    // Close-on-exec keeps these descriptors out of the spawned program; the copies that dup2 makes
    // on its standard streams do not carry the flag.
    if (options.output == Output::Capture && ::pipe2(out, O_CLOEXEC) != 0) return result;
    if (options.input && ::pipe2(in, O_CLOEXEC) != 0) {
        if (out[0] >= 0) ::close(out[0]), ::close(out[1]);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (in[0] >= 0) posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    if (out[1] >= 0) posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    if (options.output == Output::StandardError)
        posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    // File actions run in the order they were added, so output sent to StandardError still reaches
    // this process's standard error when the child's own goes to a file.
    if (!options.standardErrorPath.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, options.standardErrorPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> extra = options.extraEnvironment;
    std::vector<char*> envp = environmentWith(extra);
    pid_t child = -1;
    // The program is taken as a path, with no search through PATH. A failure comes back as the
    // return value.
    int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (in[0] >= 0) ::close(in[0]);
    // While a write end stayed open here, the read loop below would never meet the end of the
    // output.
    if (out[1] >= 0) ::close(out[1]);
    if (spawned != 0) {
        if (in[1] >= 0) ::close(in[1]);
        if (out[0] >= 0) ::close(out[0]);
        return result;
    }
    result.started = true;
    // The input is written whole before the output is read: the programs run this way read their
    // input to its end before they write much. A child that closes its input early makes the
    // write fail; the SIGPIPE that comes with it is held back on this thread and taken.
    if (in[1] >= 0) {
        sigset_t pipe, previous;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, &previous);
        writeAll(in[1], *options.input);
        ::close(in[1]);
        // A zero timeout takes a SIGPIPE that is pending and does not wait for one. This must come
        // before the old mask returns, which would deliver it.
        struct timespec none {};
        sigtimedwait(&pipe, nullptr, &none);
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }
    if (out[0] >= 0) {
        std::string pending;
        bool killed = false;
        char chunk[4096];
        auto take = [&](std::string line) {
            // After the first refusal `onLine` is not asked again, though later lines are still
            // collected.
            if (options.onLine && !killed && !options.onLine(line, child)) {
                ::kill(child, SIGKILL);
                killed = true;
            }
            result.lines.push_back(std::move(line));
        };
        for (ssize_t n; (n = ::read(out[0], chunk, sizeof chunk)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            // A line may span reads: "ab\ncd" hands over "ab" and keeps "cd" until its newline
            // arrives.
            pending.append(chunk, static_cast<std::size_t>(n));
            std::size_t start = 0;
            for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1)
                take(pending.substr(start, end - start));
            pending.erase(0, start);
        }
        // Output that ends without a newline still yields its last line.
        if (!pending.empty()) take(std::move(pending));
        ::close(out[0]);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // An exit with 3 gives status 3 and signal 0; a death by signal 9 gives status -1 and signal
    // 9.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}
