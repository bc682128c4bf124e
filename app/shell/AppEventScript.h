#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Events from outside, one per line, played through AppDriver the way a device would
// deliver them:
//   tap <identifier or label>   type <text>   key return   keys <input> <modifier flags>
//   background   foreground
//   open-url <url>   activity <url> (a universal link)   shortcut <type>   wait <seconds>
//   dump (every shown window)   dump page (what the user reads of the page in front)
// Blank lines are skipped. Main thread only.
class AppEventScript {
public:
    struct Event {
        std::string verb;
        std::string argument;
    };
    using Output = std::function<void(const std::string& text)>;

    // Nothing, with the line at fault in *error, when a line is not an event.
    static std::optional<std::vector<Event>> parse(const std::string& text, std::string* error = nullptr);

    // Plays the events on the main run loop, one per turn from the next one on; "wait" holds the next one
    // back on the run loop's clock. View-tree dumps go to `output`; events that find nothing to act on are
    // written to the system log. `done` runs after the last event.
    static void play(std::vector<Event> events, Output output, std::function<void()> done = nullptr);

    // Plays one event at once.
    static void perform(const Event& event, const Output& output);
};
