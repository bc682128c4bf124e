#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Events from outside, one per line, played through AppDriver the way a device would
// deliver them:
//   tap <identifier or label>   tap-outside (the dialog or menu in front)   type <text>
//   key return   keys <input> <modifier flags>
//   background   foreground
//   open-url <url>   activity <url> (a universal link)   shortcut <type>   wait <seconds>
//   dump (every shown window)   dump page (what the user reads of the page in front)
//   dump now (every shown window at once, without waiting for the screen to come to rest)
// and the finger's other gestures (swipe-delete, toggle, pick, scroll) and remote notifications
// (push, open-push). One table holds every kind: how it is written, what kinds() says of it and
// how it is played, so parsing, the help and playing cannot part. Blank lines and lines whose
// first character past the blanks is "#" are skipped. Main thread only.
class AppEventScript {
public:
    struct Event {
        std::string verb;
        std::string argument;
        // Where the event stands in its text, counting from 1; 0 for one made in code.
        std::size_t line = 0;
    };
    // Why a text is not a list of events: the first line at fault, its number and what is wrong.
    struct ParseError {
        std::size_t line = 0;
        std::string text;
        std::string reason;
    };
    // How far a play has come.
    struct Progress {
        // Events not performed yet.
        std::size_t remaining = 0;
        // The lines of the events that were performed but could not be played.
        std::vector<std::size_t> notPlayed;
    };
    using Output = std::function<void(const std::string& text)>;

    static std::optional<std::vector<Event>> parse(const std::string& text, ParseError* error = nullptr);

    // Every kind of event as it is written, each with what it does, one per line.
    static std::string kinds();

    // Plays the events on the main run loop, one per turn from the next one on; "wait" holds the next one
    // back on the run loop's clock. View-tree dumps go to `output`; an event that cannot be played is
    // written to the system log with its line and why, and the rest are played all the same. `done` runs
    // after the last event.
    static std::shared_ptr<const Progress> play(std::vector<Event> events, Output output,
                                                std::function<void()> done = nullptr);

    // Plays one event now (a gesture aimed at a view still meets the screen at rest, as the
    // driver's do); why it could not be played (an event of no kind in the table says what its
    // verb takes), nothing when it was.
    static std::optional<std::string> perform(const Event& event, const Output& output);
};
