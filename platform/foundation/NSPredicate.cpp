/*
 * Parses a one-comparison format with a regular expression and evaluates it against dictionary
 * values. Both predicateWithFormat overloads go through parse, which returns nothing for text that
 * does not fit the grammar and otherwise stores the key path, count flag, operator and constant.
 * Evaluation walks the key path, then compares either an element count or the value itself. The
 * kind of the constant decides whether numbers or texts are compared.
 */
#include "platform/foundation/NSPredicate.h"

#include <cctype>
#include <regex>

namespace {
// Follows the path one key at a time and returns a pointer into the given object, so the result is
// valid only as long as that object. For "a.b" it finds "a", then looks up "b" in the result. A
// missing key, or a step into something that is not a dictionary, gives null.
const Value* valueAtKeyPath(const Value& object, const std::string& keyPath) {
    const Value* current = &object;
    std::size_t start = 0;
    while (current && start <= keyPath.size()) {
        std::size_t dot = keyPath.find('.', start);
        std::string key = keyPath.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        current = current->isDictionary() ? current->find(key) : nullptr;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return current;
}

// Needs just == and < from T; the other four operators are derived from them.
template <class T>
bool compare(const T& a, const T& b, NSPredicate::Operator op) {
    switch (op) {
        case NSPredicate::Operator::Equal:
            return a == b;
        case NSPredicate::Operator::NotEqual:
            return !(a == b);
        case NSPredicate::Operator::Greater:
            return b < a;
        case NSPredicate::Operator::GreaterOrEqual:
            return !(a < b);
        case NSPredicate::Operator::Less:
            return a < b;
        case NSPredicate::Operator::LessOrEqual:
            return !(b < a);
    }
    return false;
}
}  // namespace

NSPredicate::NSPredicate(std::string format, std::string keyPath, bool count, Operator op, Value constant)
    : format_(std::move(format)),
      keyPath_(std::move(keyPath)),
      count_(count),
      operator_(op),
      constant_(std::move(constant)) {}

namespace {
std::shared_ptr<NSPredicate> parse(const std::string& format, const Value* argument) {
    // Groups: 1 key path, 2 ".@count", 3 operator, 4 whole number, 5 single-quoted text, 6
    // double-quoted text, 7 "%@". For "items.@count > 3" they give "items", ".@count", ">" and
    // "3". Keys cannot contain "@", so the count suffix never ends up in group 1. Static because
    // compiling a regex is costly.
    static const std::regex grammar(
        R"re(^\s*([A-Za-z_][A-Za-z0-9_]*(?:\.[A-Za-z_][A-Za-z0-9_]*)*)(\.@count)?\s*(==|!=|>=|<=|=|>|<)\s*(?:(-?[0-9]+)|'([^']*)'|"([^"]*)"|(%@))\s*$)re");
    std::smatch match;
    if (!std::regex_match(format, match, grammar)) return nullptr;
    using Operator = NSPredicate::Operator;
    static const std::pair<const char*, Operator> operators[] = {
        {"==", Operator::Equal},       {"=", Operator::Equal},           {"!=", Operator::NotEqual},
        {">", Operator::Greater},      {">=", Operator::GreaterOrEqual}, {"<", Operator::Less},
        {"<=", Operator::LessOrEqual},
    };
    Operator op = Operator::Equal;
    for (const auto& [text, candidate] : operators) {
        if (match[3] == text) op = candidate;
    }
    Value constant;
    if (match[7].matched) {
        // The overload without an argument refuses a format that needs one.
        if (!argument) return nullptr;
        constant = *argument;
    } else if (match[4].matched) {
        constant = Value(static_cast<long long>(std::stoll(match[4].str())));
    } else {
        constant = Value(match[5].matched ? match[5].str() : match[6].str());
    }
    bool count = match[2].matched;
    // A count can be compared with a number but not with a text, so "items.@count == 'x'" is
    // rejected here.
    if (count && !constant.isNumber()) return nullptr;
    return std::make_shared<NSPredicate>(format, match[1].str(), count, op, std::move(constant));
}
}  // namespace

std::shared_ptr<NSPredicate> NSPredicate::predicateWithFormat(const std::string& format) {
    return parse(format, nullptr);
}

std::shared_ptr<NSPredicate> NSPredicate::predicateWithFormat(const std::string& format,
                                                              const Value& argument) {
    if (format.find("%@") == std::string::npos) return nullptr;
    return parse(format, &argument);
}

bool NSPredicate::evaluateWithObject(const Value& object) const {
    const Value* value = valueAtKeyPath(object, keyPath_);
    if (count_) {
        // A missing path, or a value that is neither list nor dictionary, counts as 0, so
        // "items.@count == 0" holds for an object without "items".
        long long count = 0;
        if (value && value->isArray())
            count = static_cast<long long>(value->asArray().size());
        else if (value && value->isDictionary())
            count = static_cast<long long>(value->asDictionary().size());
        return compare(count, static_cast<long long>(constant_.asInt64()), operator_);
    }
    // A missing value differs from any constant, so "!=" holds and the other operators fail.
    if (!value) return operator_ == Operator::NotEqual;
    if (constant_.isNumber()) {
        // Both sides are compared as doubles. A value that is present but not a number fails under
        // all operators, "!=" included; the text case below works alike.
        return value->isNumber() && compare(value->asDouble(), constant_.asDouble(), operator_);
    }
    // An argument of another kind (null, a list) matches nothing.
    if (!constant_.isString()) return false;
    return value->isString() && compare(value->asString(), constant_.asString(), operator_);
}
