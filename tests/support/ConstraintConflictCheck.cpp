#include "tests/support/ConstraintConflictCheck.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/foundation/SystemLog.h"

namespace {
constexpr const char* kConflict = "Unable to simultaneously satisfy constraints";

struct Seen {
    std::mutex mutex;
    std::vector<std::string> conflicts;
    bool allowed = false;
};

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
    s.allowed = false;
}

void ConstraintConflictCheck::expectNone() {
    Seen& s = seen();
    std::vector<std::string> conflicts;
    {
        std::lock_guard lock(s.mutex);
        if (s.allowed) return;
        conflicts = s.conflicts;
    }
    for (const auto& line : conflicts) ADD_FAILURE() << "The layout engine logged: " << line;
}

void ConstraintConflictCheck::allowInThisTest() {
    Seen& s = seen();
    std::lock_guard lock(s.mutex);
    s.allowed = true;
}
