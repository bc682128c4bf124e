#pragma once

#include <string>

// A time zone by its identifier ("Europe/Paris", "GMT"). The device's zone is settable
// environment.
class NSTimeZone {
public:
    explicit NSTimeZone(std::string name) : name_(std::move(name)) {}

    // The device's zone; "UTC" until set.
    static NSTimeZone localTimeZone();
    static void setLocalTimeZone(const std::string& name);
    // Offset 0 from GMT.
    static NSTimeZone timeZoneForSecondsFromGMT(int seconds);

    const std::string& name() const { return name_; }

private:
    std::string name_;
};
