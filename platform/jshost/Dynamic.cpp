/*
 * Checks a value's kind before reading it and throws TypeError, naming the expected and the actual
 * kind, on a mismatch. at() builds on find() and turns only a missing member into
 * std::out_of_range, so a wrong kind raises TypeError from both.
 */
#include "platform/jshost/Dynamic.h"

std::string Dynamic::typeName(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null:
            return "null";
        case Value::Kind::Boolean:
            return "bool";
        case Value::Kind::Number:
            return value.isInteger() ? "int64" : "double";
        case Value::Kind::String:
            return "string";
        case Value::Kind::Array:
            return "array";
        case Value::Kind::Dictionary:
            return "object";
        case Value::Kind::Data:
        case Value::Kind::Script:
            // These kinds have no name of their own in error texts and fall through to "unknown".
            break;
    }
    return "unknown";
}

namespace {
// Reading null as a string gives "TypeError: expected dynamic type 'string', but had type 'null'".
// Being noreturn, it lets the callers go on as if the check had passed.
[[noreturn]] void typeError(const std::string& expected, const Value& had) {
    throw Dynamic::TypeError("TypeError: expected dynamic type '" + expected + "', but had type '" +
                             Dynamic::typeName(had) + "'");
}
}  // namespace

std::optional<Dynamic> Dynamic::find(const Dynamic& key) const {
    if (!isObject()) typeError("object", value_);
    if (!key.isString()) typeError("string", key.value_);
    const Value* member = value_.find(key.value_.asString());
    if (!member) return std::nullopt;
    return Dynamic(*member);
}

Dynamic Dynamic::at(const Dynamic& key) const {
    auto member = find(key);
    if (!member) throw std::out_of_range("couldn't find key " + key.value_.asString() + " in dynamic object");
    return *member;
}

double Dynamic::asDouble() const {
    if (!isNumber()) typeError("double", value_);
    return value_.asDouble();
}

// The reference reaches into the held value, so copy the text if it must outlast this Dynamic.
const std::string& Dynamic::asString() const {
    if (!isString()) typeError("string", value_);
    return value_.asString();
}
