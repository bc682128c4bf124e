#pragma once

#include <functional>

// Groups the animations started between begin and commit. The completion block runs on the main
// run loop once the longest of them has ended on its clock (on the next turn when there were
// none). Transactions nest; an animation counts for every open transaction. Main thread only.
class CATransaction {
public:
    static void begin();
    static void setCompletionBlock(std::function<void()> completion);
    static void commit();

    // Whether property changes inside the innermost open transaction skip their implicit
    // animations (false outside any). Nothing animates implicitly here: the flag is recorded,
    // and the last committed transaction's flag is kept for drivers and tests.
    static void setDisableActions(bool disable);
    static bool disableActions();
    static bool lastCommitDisabledActions();

    // Animating views and tables say how long the animation they just started runs.
    static void noteAnimation(double duration);
};
