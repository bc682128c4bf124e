/*
 * Lets one braced list mix texts, numbers and values: the implicit constructors convert each to
 * its own text immediately, so nothing refers back to the source.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/foundation/Value.h"

// One argument of a printf-style log format: its text form, whatever its type.
class LogArgument {
public:
    // Building a std::string from a null pointer is undefined, hence the substitute text.
    LogArgument(const char* text) : text_(text ? text : "(null)") {}
    LogArgument(std::string text) : text_(std::move(text)) {}
    LogArgument(std::string_view text) : text_(text) {}
    LogArgument(int n) : text_(std::to_string(n)) {}
    LogArgument(long n) : text_(std::to_string(n)) {}
    LogArgument(long long n) : text_(std::to_string(n)) {}
    LogArgument(unsigned n) : text_(std::to_string(n)) {}
    LogArgument(unsigned long n) : text_(std::to_string(n)) {}
    // std::to_string would print 1.5 as "1.500000".
    LogArgument(double n) : text_(Value(n).description()) {}
    LogArgument(const Value& value) : text_(value.description()) {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};
