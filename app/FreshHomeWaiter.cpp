#include "app/FreshHomeWaiter.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/foundation/FolderHandle.h"

namespace {
// The signals that end a run from outside: Ctrl-C, SIGTERM, a closed terminal, a reader that
// went away (`| head`).
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
}  // namespace

void FreshHomeWaiter::endBy(int signal) {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    ::sigaction(signal, &byDefault, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

std::optional<std::string> FreshHomeWaiter::runOnFreshHome(std::string& why) {
    std::error_code noTemporary;
    const std::string temporary = std::filesystem::temp_directory_path(noTemporary).string();
    if (noTemporary) {
        why = "cannot make a home: no temporary folder (" + noTemporary.message() + ")";
        return std::nullopt;
    }
    // The waiter takes the ending signals and its child's end as they come, with no handler:
    // held from here on, they wait for it.
    sigset_t ending, before;
    sigemptyset(&ending);
    for (int signal : kEndingSignals) sigaddset(&ending, signal);
    sigset_t awaited = ending;
    sigaddset(&awaited, SIGCHLD);
    ::sigprocmask(SIG_BLOCK, &awaited, &before);
    // A child's end must be a signal the waiter can take, whatever the caller left for it.
    struct sigaction childEnds {};
    struct sigaction callersChildEnds {};
    childEnds.sa_handler = SIG_DFL;
    ::sigaction(SIGCHLD, &childEnds, &callersChildEnds);
    std::string error;
    auto made = FolderHandle::makeUniqueFolderIn(temporary, "NewTallyvane.", &error);
    if (!made) {
        ::sigaction(SIGCHLD, &callersChildEnds, nullptr);
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        why = "cannot make a home in " + temporary + ": " + error;
        return std::nullopt;
    }
    // Nothing is written yet, and no other thread runs: the app's process starts from this one.
    std::fflush(nullptr);
    const pid_t waiter = ::getpid();
    const pid_t app = ::fork();
    if (app == 0) {
        // The app goes with its waiter, should that be killed outright.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != waiter) ::_exit(128 + SIGKILL);
        ::sigaction(SIGCHLD, &callersChildEnds, nullptr);
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        return made;
    }
    std::error_code ec;
    if (app < 0) {
        int reason = errno;
        std::filesystem::remove_all(*made, ec);
        ::sigaction(SIGCHLD, &callersChildEnds, nullptr);
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        why = std::string("cannot start the app: ") + std::strerror(reason);
        return std::nullopt;
    }
    // A signal the caller ignores (SIGPIPE under the share extension, SIGINT in a background job)
    // is never pending, so it stays ignored, here and in the app. Waiting without reaping, no
    // signal passes on to a process id that is free again.
    for (;;) {
        siginfo_t taken{};
        const int signal = ::sigwaitinfo(&awaited, &taken);
        if (signal < 0) continue;  // EINTR: a stop and continue
        if (signal != SIGCHLD) {
            ::kill(app, signal);
            continue;
        }
        siginfo_t ended{};
        if (::waitid(P_PID, app, &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid == app) break;
    }
    int status = 0;
    while (::waitpid(app, &status, 0) < 0 && errno == EINTR) {
    }
    std::filesystem::remove_all(*made, ec);
    if (WIFSIGNALED(status)) {
        // The app's crash was the app's: the waiter writes no core of its own.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        endBy(WTERMSIG(status));
    }
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}
