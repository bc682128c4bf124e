#pragma once

#include <string>

// Temporary folders of a test program, all inside one folder per test process that the process
// removes when it exits. A death test's child (a re-run of the program, which ends without its
// fixture's tear-down) makes its folders inside its parent's, so the parent removes them too.
class TestTemporaryFolder {
public:
    // A new empty folder named after the prefix.
    static std::string make(const std::string& prefix);
};
