// NewTallyvane: the app. Makes the app home, points the bundle at the classic scripts and hands
// over to the program entry, which launches the application delegate and runs the main loop.
// Events from outside can be played in from a file or standard input.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>

#include "app/runtime/DAVOLogManager.h"
#include "app/shell/AppEventScript.h"
#include "app/shell/TallyvaneAppDelegate.h"
#include "app/shell/TallyvaneMain.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/ProcessExit.h"
#include "platform/foundation/RunLoop.h"

namespace {
void usage() {
    std::fprintf(stderr,
                 "usage: NewTallyvane [--home DIR] [--scripts DIR] [--events FILE|-] [--exit-when-idle]\n"
                 "  --home DIR        the app home (a fresh temporary folder by default)\n"
                 "  --scripts DIR     a folder holding app/... to use as the bundle's scripts\n"
                 "  --events FILE|-   events to play after launch, one per line:\n"
                 "                    tap <identifier or label>, type <text>, key return, background,\n"
                 "                    foreground, open-url <url>, activity <url>, shortcut <type>,\n"
                 "                    wait <seconds>, dump, dump page (the page in front only)\n"
                 "  --exit-when-idle  stop when nothing is pending\n");
}

// The home made for this run when none was given; it goes when the process ends, however it
// ends.
std::string& freshHome() {
    static std::string path;
    return path;
}

void removeFreshHome() {
    std::error_code ec;
    std::filesystem::remove_all(freshHome(), ec);
}

bool readAll(const std::string& source, std::string& text) {
    if (source == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return true;
    }
    std::ifstream file(source);
    if (!file) return false;
    std::ostringstream contents;
    contents << file.rdbuf();
    text = contents.str();
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    std::string home;
    std::string scripts;
    std::string eventsSource;
    bool exitWhenIdle = false;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--home" && i + 1 < argc) {
            home = argv[++i];
        } else if (argument == "--scripts" && i + 1 < argc) {
            scripts = argv[++i];
        } else if (argument == "--events" && i + 1 < argc) {
            eventsSource = argv[++i];
        } else if (argument == "--exit-when-idle") {
            exitWhenIdle = true;
        } else {
            usage();
            return 2;
        }
    }

    std::optional<std::vector<AppEventScript::Event>> events;
    if (!eventsSource.empty()) {
        std::string text;
        if (!readAll(eventsSource, text)) {
            std::fprintf(stderr, "NewTallyvane: cannot read events from %s\n", eventsSource.c_str());
            return 2;
        }
        std::string badLine;
        events = AppEventScript::parse(text, &badLine);
        if (!events) {
            std::fprintf(stderr, "NewTallyvane: not an event: %s\n", badLine.c_str());
            usage();
            return 2;
        }
    }

    if (home.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "NewTallyvane.XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            return 1;
        }
        home = pattern;
        freshHome() = pattern;
        std::atexit(removeFreshHome);
        // An exit the scripts ask for skips the exit handlers; it removes the home itself.
        ProcessExit::setHandler([](int status) {
            removeFreshHome();
            std::fflush(nullptr);
            std::_Exit(status);
        });
    }
    RunLoop::main().adoptCurrentThread();
    AppContainer::configure(home);
    NSBundle::mainBundle().setResourcePath(scripts.empty() ? home + "/Bundle" : scripts);
    // The app belongs to the app group it shares with the share extension.
    AppContainer::setApplicationGroupIdentifiers({TallyvaneAppDelegate::appGroupIdentifier()});
    DAVOLogManager::setEchoToStandardOutput(true);

    // Posted now, these run on the first turns after launch.
    if (events) {
        AppEventScript::play(std::move(*events), [](const std::string& dump) {
            std::fputs(dump.c_str(), stdout);
            std::fflush(stdout);
        });
    }
    // The application's main loop runs until stopped; to end once idle, it is stopped after its
    // first turn and the loop continues below until nothing is pending.
    if (exitWhenIdle) RunLoop::main().async([] { RunLoop::main().stop(); });
    int status = TallyvaneMain::main(argc, argv);
    if (exitWhenIdle) RunLoop::main().run(true);
    AppDriver::terminate();
    return status;
}
