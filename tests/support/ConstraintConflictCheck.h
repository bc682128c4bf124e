#pragma once

// Fails the running test when the layout engine wrote "Unable to simultaneously satisfy
// constraints" to the system log during it: a page whose constraints disagree is laid out by
// whichever constraint the engine breaks, not as it was designed. The shared fixtures start
// it in their set-up and check it in their tear-down. Conflicts are counted as they are
// written, so a test that clears the system log partway cannot hide one. A test that
// provokes a conflict on purpose calls allowInThisTest().
class ConstraintConflictCheck {
public:
    // Forgets the system log's earlier lines, the conflicts seen so far and the previous
    // test's allowance.
    static void begin();
    // One failure per conflict logged since begin(), unless the test allowed them.
    static void expectNone();
    static void allowInThisTest();
};
