#pragma once

#include <memory>
#include <string>

class UIView;

// What a gesture aimed at a view by identifier or label came to: performed, or refused with
// the reason, the one account of why a gesture did not reach its view.
struct GestureOutcome {
    enum class Kind {
        Performed,
        // Nothing shown (neither hidden nor transparent) has the name.
        NothingNamed,
        // No part of the view is in sight: a clipping ancestor cuts it away, or it lies
        // outside its window (scrolled out of it, for instance).
        OutOfSight,
        // A touch on the view never comes down to it: it lies outside the bounds of an
        // ancestor, an ancestor (or a control itself) takes no touches, or the app takes
        // none while a presentation or dismissal is in flight, nor while it is in the background.
        Unreachable,
        // Another view is hit where the finger goes down: the finger would touch that instead.
        Covered,
        // More than one view a finger reaches has the name: its identifier or a longer text
        // picks one.
        Ambiguous,
        // The view named takes no such gesture (a toggle of no switch, a row that cannot be
        // chosen or deleted, ...).
        NotTaken,
        // The view named takes the gesture but holds nothing the event names: a pick of a row
        // no row of the wheel reads, of an index past its rows, of a text that is no date.
        NotHeld,
    };
    Kind kind = Kind::NothingNamed;
    // Why, as the driver's messages say it after the gesture's name: "Save is covered by
    // UIView #dimming". Empty when performed.
    std::string reason;
    // The view in the way: the cover, the ancestor that cuts the view away, takes no touches
    // or whose bounds it lies outside.
    std::shared_ptr<UIView> obstacle;
    explicit operator bool() const { return kind == Kind::Performed; }

    static GestureOutcome performed();
    static GestureOutcome refused(Kind kind, std::string reason, std::shared_ptr<UIView> obstacle = nullptr);
    // Nothing shown has the name.
    static GestureOutcome nothingNamed(const std::string& name);
    // Performed, or refused by the view named, which takes no such gesture.
    static GestureOutcome taken(bool done, const std::string& name, const char* gesture);
};
