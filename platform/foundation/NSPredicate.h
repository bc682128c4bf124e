#pragma once

#include <memory>
#include <string>

#include "platform/foundation/Value.h"

// A condition on an object, from the predicate format language. Supported: one comparison
// (== or =, !=, >, >=, <, <=) of a key path, or of a key path's "@count", with a whole number,
// a quoted text or %@, which stands for the one argument given beside the format (its value is
// compared as it is, never read as format text). Objects are dictionaries; a key path names
// nested keys joined by ".".
class NSPredicate {
public:
    // Nothing when the format is outside what is supported.
    static std::shared_ptr<NSPredicate> predicateWithFormat(const std::string& format);
    // The same with the value of %@; nothing when the format has no %@.
    static std::shared_ptr<NSPredicate> predicateWithFormat(const std::string& format, const Value& argument);

    bool evaluateWithObject(const Value& object) const;
    const std::string& predicateFormat() const { return format_; }

    enum class Operator { Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual };
    NSPredicate(std::string format, std::string keyPath, bool count, Operator op, Value constant);

private:
    std::string format_;
    std::string keyPath_;
    bool count_;
    Operator operator_;
    Value constant_;
};
