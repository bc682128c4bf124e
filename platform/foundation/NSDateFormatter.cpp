#include "platform/foundation/NSDateFormatter.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

struct NSDateFormatter::Formatter {
    std::unique_ptr<icu::SimpleDateFormat> format;
    std::string zone;
};

NSDateFormatter::NSDateFormatter() = default;
NSDateFormatter::~NSDateFormatter() = default;

void NSDateFormatter::setDateFormat(std::string format) {
    dateFormat_ = std::move(format);
    formatter_.reset();
}

void NSDateFormatter::setLocale(std::optional<NSLocale> locale) {
    locale_ = std::move(locale);
    formatter_.reset();
}

void NSDateFormatter::setTimeZone(std::optional<NSTimeZone> timeZone) {
    timeZone_ = std::move(timeZone);
    formatter_.reset();
}

// The device's locale is read when the formatter is made, as the platform's formatters read it
// when they are configured. Without a zone of its own the formatter works in the device's
// current zone: it is made again once that zone has changed.
const NSDateFormatter::Formatter* NSDateFormatter::formatter() const {
    std::string zone = timeZone_.value_or(NSTimeZone::localTimeZone()).name();
    if (formatter_ && formatter_->zone == zone) return formatter_.get();
    formatter_.reset();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale(locale_.value_or(NSLocale::currentLocale()).localeIdentifier().c_str());
    auto format =
        std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(dateFormat_), locale, status);
    if (U_FAILURE(status)) return nullptr;
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone)));
    format->setLenient(false);
    formatter_ = std::make_unique<Formatter>(Formatter{std::move(format), zone});
    return formatter_.get();
}

std::string NSDateFormatter::stringFromDate(const NSDate& date) const {
    const Formatter* made = formatter();
    if (!made) return "";
    icu::UnicodeString text;
    made->format->format(static_cast<UDate>(date.timeIntervalSince1970() * 1000.0), text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

std::optional<NSDate> NSDateFormatter::dateFromString(const std::string& text) const {
    const Formatter* made = formatter();
    if (!made) return std::nullopt;
    icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    icu::ParsePosition position(0);
    UDate parsed = made->format->parse(input, position);
    // The whole text must be read.
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
    return NSDate(parsed / 1000.0);
}
