/*
 * Collects the conflict lines of the system log through an observer and turns those without an
 * allowance into test failures. One mutex guards the collected lines and both kinds of allowance,
 * because the log may be written from other threads. A test runs begin(), its own steps with their
 * allowances, then expectNone().
 */
#include "tests/support/ConstraintConflictCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "platform/foundation/SystemLog.h"

namespace {
constexpr const char* kConflict = "Unable to simultaneously satisfy constraints";

struct Seen {
    std::mutex mutex;
    std::vector<std::string> conflicts;
    std::vector<std::string> allowedIdentifiers;
    std::size_t allowedCount = 0;
};

// The first call registers the observer. The object is not destroyed, so a late log line still
// finds it.
Seen& seen() {
    static Seen* s = [] {
        auto* made = new Seen();  // written to from any thread, for the whole run
        SystemLog::addObserver([made](const std::string& line) {
            if (line.find(kConflict) == std::string::npos) return;
            std::lock_guard lock(made->mutex);
            made->conflicts.push_back(line);
        });
        return made;
    }();
    return *s;
}
}  // namespace

void ConstraintConflictCheck::begin() {
    Seen& s = seen();
    SystemLog::clear();
    std::lock_guard lock(s.mutex);
    s.conflicts.clear();
    s.allowedIdentifiers.clear();
    s.allowedCount = 0;
}

void ConstraintConflictCheck::expectNone() {
    Seen& s = seen();
    std::vector<std::string> unplanned;
    {
        std::lock_guard lock(s.mutex);
        // Counted down in a copy, so the check leaves the allowance itself as it was.
        std::size_t allowedCount = s.allowedCount;
        for (const auto& line : s.conflicts) {
            bool named = std::any_of(s.allowedIdentifiers.begin(), s.allowedIdentifiers.end(),
                                     [&](const std::string& identifier) {
                                         // The quotes keep the identifier "row" from matching
                                         // 'row2'.
                                         return line.find("'" + identifier + "'") != std::string::npos;
                                     });
            // A named conflict does not use up the count.
            if (named) continue;
            if (allowedCount > 0) {
                --allowedCount;
                continue;
            }
            unplanned.push_back(line);
        }
    }
    // Reported after the mutex is released, since a conflict logged meanwhile needs it.
    for (const auto& line : unplanned) ADD_FAILURE() << "The layout engine logged: " << line;
}

void ConstraintConflictCheck::allowInThisTest(const std::string& identifier) {
    Seen& s = seen();
    std::lock_guard lock(s.mutex);
    s.allowedIdentifiers.push_back(identifier);
}

void ConstraintConflictCheck::allowInThisTest(std::size_t count) {
    Seen& s = seen();
    std::lock_guard lock(s.mutex);
    s.allowedCount += count;
}
