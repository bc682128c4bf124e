#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/NSDate.h"
#include "platform/foundation/NSLocale.h"
#include "platform/foundation/NSTimeZone.h"

// Turns moments into text and back by a date pattern ("yyyy-MM-dd"), in a locale (its calendar
// and digits) and a time zone; the device's locale and zone unless set (the device's zone at
// each use, the device's locale as when first used). Parsing is strict: the
// text must match the pattern and name a real date ("2024-02-30" gives none). A date with no
// time in the pattern parses to the start of that day in the formatter's zone.
//
// Not thread-safe: one formatter per thread.
class NSDateFormatter {
public:
    NSDateFormatter();
    ~NSDateFormatter();
    NSDateFormatter(const NSDateFormatter&) = delete;
    NSDateFormatter& operator=(const NSDateFormatter&) = delete;

    const std::string& dateFormat() const { return dateFormat_; }
    void setDateFormat(std::string format);
    std::optional<NSLocale> locale() const { return locale_; }
    void setLocale(std::optional<NSLocale> locale);
    std::optional<NSTimeZone> timeZone() const { return timeZone_; }
    void setTimeZone(std::optional<NSTimeZone> timeZone);

    std::string stringFromDate(const NSDate& date) const;
    std::optional<NSDate> dateFromString(const std::string& text) const;

private:
    struct Formatter;
    // Made on first use after a setting or the device's zone (when it serves) changes, with the
    // settings of that moment.
    const Formatter* formatter() const;

    std::string dateFormat_;
    std::optional<NSLocale> locale_;
    std::optional<NSTimeZone> timeZone_;
    mutable std::unique_ptr<Formatter> formatter_;
};
