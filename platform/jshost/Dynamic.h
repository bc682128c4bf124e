#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/foundation/Value.h"

// The dynamic value in which the host hands a component its raw properties: a thin view of a
// Value. Looking a key up in a value that is not an object, or with a key that is not text,
// raises TypeError, as the host's dynamic type does.
class Dynamic {
public:
    class TypeError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    Dynamic() = default;
    Dynamic(Value value) : value_(std::move(value)) {}

    const Value& value() const { return value_; }
    bool isObject() const { return value_.isDictionary(); }
    bool isNull() const { return value_.isNull(); }
    bool isNumber() const { return value_.isNumber(); }
    bool isString() const { return value_.isString(); }

    // The member under the key, or nullopt when there is none; throws TypeError as above.
    std::optional<Dynamic> find(const Dynamic& key) const;
    // The member under the key; throws std::out_of_range when there is none.
    Dynamic at(const Dynamic& key) const;

    // Throw TypeError when the value is not of that kind.
    double asDouble() const;
    const std::string& asString() const;

    // "object", "array", "string", "double", "bool", "null" (error texts).
    static std::string typeName(const Value& value);

private:
    Value value_;
};
