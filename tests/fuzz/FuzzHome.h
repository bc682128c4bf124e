#pragma once

#include <string>

// One temporary folder for the whole run of a fuzz target, made on first use (with the app home
// inside it) and removed when the process exits normally.
class FuzzHome {
public:
    static const std::string& path();
};
