// NewTallyvane: the app. Makes the app home, points the bundle at the classic scripts and hands
// over to the program entry, which launches the application delegate and runs the main loop.
// Events from outside can be played in from a file or standard input.
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "app/runtime/DAVO.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/shell/AppEventScript.h"
#include "app/shell/TallyvaneAppDelegate.h"
#include "app/shell/TallyvaneMain.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/Console.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/FolderHandle.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/ProcessExit.h"
#include "platform/foundation/RunLoop.h"

namespace {
// How a run ended (README's table); a script exception ends it with
// DAVO::kExitStatusAfterScriptException.
constexpr int kEveryEventPlayed = 0;
constexpr int kAnEventNotPlayed = 1;
constexpr int kRefused = 2;

std::string usage() {
    std::string text =
        "usage: NewTallyvane --scripts DIR [--home DIR] [--events FILE|-] [--exit-when-idle] [--quiet]\n"
        "       NewTallyvane --help | --version\n"
        "\n"
        "  --scripts DIR     the bundle's scripts: a folder holding app/main.js and what it loads\n"
        "                    (HOME/Bundle when not given)\n"
        "  --home DIR        the app home: Documents, Library, Caches, tmp and the app groups\n"
        "                    (a fresh temporary folder by default, removed when the run ends)\n"
        "  --events FILE|-   events to play after launch, one per line; - reads standard input\n"
        "                    to its end first; blank lines and lines starting with # are skipped\n"
        "  --exit-when-idle  stop once nothing is pending\n"
        "  --quiet           leave the log off standard output, which then holds only the dumps\n"
        "  --help            this text\n"
        "  --version         the program's version\n"
        "\n"
        "events:\n";
    std::istringstream kinds(AppEventScript::kinds());
    for (std::string line; std::getline(kinds, line);) text += "  " + line + "\n";
    return text +
           "\n"
           "exit status: 0 every event played, 1 an event could not be played (standard error\n"
           "names its line and why), 2 bad arguments, events or scripts (nothing was run),\n"
           "3 the scripts threw (the run ended there)\n";
}

// A refusal before anything runs: one line on standard error.
int refuse(const std::string& why) {
    std::fprintf(stderr, "NewTallyvane: %s\n", why.c_str());
    return kRefused;
}

// The signals that end a run from outside: Ctrl-C, SIGTERM, a closed terminal, a reader that
// went away (`| head`).
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// Ends this process as the signal does by default (a status of 128 + the signal where it
// cannot).
[[noreturn]] void endBy(int signal) {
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

// A run on a fresh home (none was given) goes on in a child process; this process waits for it,
// passing the ending signals on, removes the home once the app and every thread of it has
// ended, however it ended (returning, an exit the scripts ask for, a signal, a crash), and then
// ends as the app did. Removing the home from inside the app would race its other threads,
// whose saves make the folders on the way again, and a signal between the home's making and a
// handler's would leave it behind: the ending signals are held from before the home is made
// until the waiter passes them on. Answers in the app's process, with the home; nothing when
// none could be made (`why` says so).
std::optional<std::string> runOnFreshHome(std::string& why) {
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

// Standard output that failed a write (its reader gone while SIGPIPE is ignored, as a parent may
// have it; a full disk) is said once on standard error. A reader that has gone ends the run as a
// closed pipe does; any other failure makes the run's status that of an event not played, since
// what it printed did not all arrive.
bool outputLost() {
    if (!std::ferror(stdout)) return false;
    static bool said = false;
    pollfd out{STDOUT_FILENO, 0, 0};
    bool readerGone = ::poll(&out, 1, 0) == 1 && (out.revents & POLLERR);
    if (!said) {
        std::fprintf(stderr, "NewTallyvane: standard output could not be written (%s)\n",
                     readerGone ? "its reader has gone" : "a write failed");
        said = true;
    }
    if (readerGone) endBy(SIGPIPE);
    return true;
}

// The events text, or why there is none.
std::optional<std::string> readEvents(const std::string& source, std::string& why) {
    if (source == "-") {
        return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    }
    std::error_code ec;
    if (std::filesystem::is_directory(source, ec)) {
        why = "--events " + source + " is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream file(source);
    if (!file) {
        why = "cannot read events from " + source + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

// What is missing for the scripts to run, nothing when they can: the folder, and the
// program's first script in it.
std::optional<std::string> missingScripts(const std::string& folder, bool given) {
    std::error_code ec;
    std::string option = given ? "--scripts " + folder : "the home's bundle " + folder;
    if (given && !std::filesystem::exists(folder, ec)) return option + ": no such folder";
    if (given && !std::filesystem::is_directory(folder, ec)) return option + " is not a folder";
    if (!std::filesystem::is_regular_file(folder + "/app/main.js", ec)) {
        return option + " holds no app/main.js" + (given ? "" : " (give --scripts DIR)");
    }
    return std::nullopt;
}

// How far the events have come, for the line an early end writes.
std::shared_ptr<const AppEventScript::Progress>& playing() {
    static std::shared_ptr<const AppEventScript::Progress> progress;
    return progress;
}

// Why a run is ending before its events are played or because the scripts threw, on standard
// error; nothing for a run that ends as it should.
void sayWhyTheRunEnds(int status) {
    std::string line;
    if (status == DAVO::kExitStatusAfterScriptException) {
        line = "the scripts failed: " + DAVO::instance().endingException().value_or("an exception");
    }
    std::size_t left = playing() ? playing()->remaining : 0;
    if (left > 0) {
        line += (line.empty() ? "the app ended with " : "; ") + std::to_string(left) +
                (left == 1 ? " event" : " events") + " not played";
    }
    if (!line.empty()) std::fprintf(stderr, "NewTallyvane: %s\n", line.c_str());
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        std::fputs(usage().c_str(), stdout);
        return kRefused;
    }
    std::string home;
    std::optional<std::string> scripts;
    std::string eventsSource;
    bool exitWhenIdle = false;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        bool valued = argument == "--home" || argument == "--scripts" || argument == "--events";
        if (valued && i + 1 >= argc) return refuse(argument + " needs a value (see NewTallyvane --help)");
        if (argument == "--help") {
            std::fputs(usage().c_str(), stdout);
            return 0;
        } else if (argument == "--version") {
            std::printf("NewTallyvane %s\n", TALLYVANE_VERSION);
            return 0;
        } else if (argument == "--home") {
            home = argv[++i];
        } else if (argument == "--scripts") {
            scripts = argv[++i];
        } else if (argument == "--events") {
            eventsSource = argv[++i];
        } else if (argument == "--exit-when-idle") {
            exitWhenIdle = true;
        } else if (argument == "--quiet") {
            quiet = true;
        } else if (argument.rfind('-', 0) == 0) {
            return refuse("unknown option " + argument + " (see NewTallyvane --help)");
        } else {
            return refuse("unexpected argument " + argument + " (see NewTallyvane --help)");
        }
    }

    std::optional<std::vector<AppEventScript::Event>> events;
    if (!eventsSource.empty()) {
        std::string why;
        auto text = readEvents(eventsSource, why);
        if (!text) return refuse(why);
        AppEventScript::ParseError error;
        events = AppEventScript::parse(*text, &error);
        if (!events) {
            return refuse((eventsSource == "-" ? std::string("standard input") : eventsSource) + " line " +
                          std::to_string(error.line) + ": \"" + error.text + "\": " + error.reason);
        }
    }

    // With no --scripts, the app installed in the home's bundle; a fresh home has none.
    if (!scripts && home.empty())
        return refuse("no scripts to run (give --scripts DIR; see NewTallyvane --help)");
    std::string bundle = scripts ? *scripts : home + "/Bundle";
    if (auto missing = missingScripts(bundle, scripts.has_value())) return refuse(*missing);

    if (home.empty()) {
        std::string why;
        auto made = runOnFreshHome(why);
        if (!made) return refuse(why);
        home = *made;
    }
    // An exit the scripts ask for skips the exit handlers: it says why the run ends.
    ProcessExit::setHandler([](int status) {
        sayWhyTheRunEnds(status);
        std::fflush(nullptr);
        std::_Exit(status);
    });
    RunLoop::main().adoptCurrentThread();
    AppContainer::configure(home);
    NSBundle::mainBundle().setResourcePath(bundle);
    // The app belongs to the app group it shares with the share extension.
    AppContainer::setApplicationGroupIdentifiers({TallyvaneAppDelegate::appGroupIdentifier()});
    DAVOLogManager::setEchoToStandardOutput(!quiet);
    // Console lines go to standard output as they stand, never into the log; quiet leaves them out
    // with the log's lines.
    if (quiet) Console::setOutput([](const std::string&) {});

    // Posted now, these run on the first turns after launch.
    if (events) {
        playing() = AppEventScript::play(std::move(*events), [](const std::string& dump) {
            std::fwrite(dump.data(), 1, dump.size(), stdout);
            std::fflush(stdout);
            outputLost();
        });
    }
    // The application's main loop runs until stopped; to end once idle, it is stopped after its
    // first turn and the loop continues below until nothing is pending.
    if (exitWhenIdle) DispatchQueue::main().async([] { RunLoop::main().stop(); });
    int status = TallyvaneMain::main(argc, argv);
    if (exitWhenIdle) RunLoop::main().run(true);
    AppDriver::terminate();
    if (status == kEveryEventPlayed && playing() && !playing()->notPlayed.empty()) status = kAnEventNotPlayed;
    std::fflush(stdout);
    if (outputLost() && status == kEveryEventPlayed) status = kAnEventNotPlayed;
    return status;
}
