#pragma once

#include <compare>

// A moment: seconds since 1970-01-01 00:00:00 UTC. Plain value.
class NSDate {
public:
    NSDate() = default;
    explicit NSDate(double timeIntervalSince1970) : seconds_(timeIntervalSince1970) {}

    // Now: the main run loop's calendar date (the system's, or a test's virtual one).
    static NSDate date();

    double timeIntervalSince1970() const { return seconds_; }
    auto operator<=>(const NSDate&) const = default;

private:
    double seconds_ = 0;
};
