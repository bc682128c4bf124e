#pragma once

#include <string>

// Random (version 4) identifiers, written as the platform writes them: 36 upper-case
// characters in the 8-4-4-4-12 grouping. Thread-safe.
class NSUUID {
public:
    static std::string UUIDString();
};
