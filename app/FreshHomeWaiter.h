#pragma once

#include <optional>
#include <string>

// A run on a fresh home (none was given) goes on in a child process; this process waits for it,
// passing the ending signals on, removes the home once the app and every thread of it has
// ended, however it ended (returning, an exit the scripts ask for, a signal, a crash), and then
// ends as the app did. Removing the home from inside the app would race its other threads,
// whose saves make the folders on the way again, and a signal between the home's making and a
// handler's would leave it behind: the ending signals (Ctrl-C, SIGTERM, a closed terminal, a
// reader that went away) are held from before the home is made until the waiter passes them on.
class FreshHomeWaiter {
public:
    // Makes the home and forks the app's process off a waiter before any other thread runs.
    // Answers in the app's process, with the home; nothing when none could be made (`why` says
    // so). The waiter itself never returns.
    static std::optional<std::string> runOnFreshHome(std::string& why);
    // Ends this process as the signal does by default (a status of 128 + the signal where it
    // cannot).
    [[noreturn]] static void endBy(int signal);
};
