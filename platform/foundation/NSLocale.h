#pragma once

#include <string>

// A locale by its identifier ("en_US", "ar_SA@calendar=islamic"): language, region and, after
// "@", the calendar and number system. The device's locale is settable environment.
class NSLocale {
public:
    explicit NSLocale(std::string localeIdentifier) : identifier_(std::move(localeIdentifier)) {}

    // The device's locale; "en_US" until set.
    static NSLocale currentLocale();
    static void setCurrentLocale(const std::string& localeIdentifier);

    const std::string& localeIdentifier() const { return identifier_; }
    // The number format's decimal separator ("." for en_US, "," for de_DE), from the locale data.
    std::string decimalSeparator() const;

private:
    std::string identifier_;
};
