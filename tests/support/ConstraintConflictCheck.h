#pragma once

#include <cstddef>
#include <string>

// Fails the running test when the layout engine wrote "Unable to simultaneously satisfy
// constraints" to the system log during it: a page whose constraints disagree is laid out by
// whichever constraint the engine breaks, not as it was designed. The shared fixtures start
// it in their set-up and check it in their tear-down. Conflicts are counted as they are
// written, so a test that clears the system log partway cannot hide one. A test that
// provokes a conflict on purpose allows just that one, by the identifier of a constraint it
// names or by how many it provokes, so that a second, unplanned conflict still fails it.
class ConstraintConflictCheck {
public:
    // Forgets the system log's earlier lines, the conflicts seen so far and the previous
    // test's allowances.
    static void begin();
    // One failure per conflict logged since begin() that no allowance covers.
    static void expectNone();
    // Conflicts that name a constraint of this identifier.
    static void allowInThisTest(const std::string& identifier);
    // That many conflicts more, whatever they name.
    static void allowInThisTest(std::size_t count);
};
