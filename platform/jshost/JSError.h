#pragma once

#include <stdexcept>

// Thrown by a host function to throw a script Error with this message at its caller. The
// engine binding catches it at the call boundary; nothing else ever crosses into the engine.
class JSError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
