// NewTallyvane: the app. Makes the app home, points the bundle at the classic scripts and hands
// over to the program entry, which launches the application delegate and runs the main loop.
// Events from outside can be played in from a file or standard input.
#include <poll.h>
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

#include "app/FreshHomeWaiter.h"
#include "app/runtime/DAVO.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/shell/AppEventScript.h"
#include "app/shell/TallyvaneAppDelegate.h"
#include "app/shell/TallyvaneMain.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/Console.h"
#include "platform/foundation/DispatchQueue.h"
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
    if (readerGone) FreshHomeWaiter::endBy(SIGPIPE);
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
        auto made = FreshHomeWaiter::runOnFreshHome(why);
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
