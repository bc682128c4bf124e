/*
 * Reads typed fields out of dynamic dictionaries, testing the kind of each found value before
 * taking it, so a missing key or a mismatch leads to a fallback and not to an accessor of the
 * wrong type. The required text, flag and number reads are layered on their optional forms and
 * only put an empty value in place of a missing result. The integer, dictionary, array and
 * function reads do their own lookup and test. No state is kept between calls, so they may come in
 * any order.
 */
#include "app/runtime/ScriptDataReader.h"

#include "app/runtime/ScriptValue.h"

namespace {
// Takes the pointer straight from a lookup, so an absent key and a value of another type end in
// the same nullopt and a caller cannot tell them apart.
std::optional<std::string> textOf(const Value* value) {
    if (!value || !value->isString()) return std::nullopt;
    return value->asString();
}
}  // namespace

std::string ScriptDataReader::requiredString(const Value& dictionary, std::string_view key) {
    return optionalString(dictionary, key).value_or("");
}

bool ScriptDataReader::requiredBool(const Value& dictionary, std::string_view key) {
    return optionalBool(dictionary, key).value_or(false);
}

double ScriptDataReader::requiredNumber(const Value& dictionary, std::string_view key) {
    return optionalNumber(dictionary, key).value_or(0);
}

std::int64_t ScriptDataReader::requiredInteger(const Value& dictionary, std::string_view key) {
    const Value* value = dictionary.find(key);
    // Reads through asInt64 and not through optionalNumber, whose double holds every whole number
    // exactly only up to 2^53.
    return value && value->isNumber() ? value->asInt64() : 0;
}

Value ScriptDataReader::requiredDictionary(const Value& dictionary, std::string_view key) {
    const Value* value = dictionary.find(key);
    // The fallback is an empty dictionary and not a null Value, so the result is a dictionary on
    // both paths.
    return value && value->isDictionary() ? *value : Value(Value::Dictionary());
}

Value ScriptDataReader::requiredArray(const Value& dictionary, std::string_view key) {
    const Value* value = dictionary.find(key);
    return value && value->isArray() ? *value : Value(Value::Array());
}

std::optional<std::string> ScriptDataReader::optionalString(const Value& dictionary, std::string_view key) {
    return textOf(dictionary.find(key));
}

std::string ScriptDataReader::requiredString(const Value::Dictionary& dictionary, std::string_view key) {
    return optionalString(dictionary, key).value_or("");
}

std::optional<std::string> ScriptDataReader::optionalString(const Value::Dictionary& dictionary,
                                                            std::string_view key) {
    return textOf(dictionary.find(key));
}

std::optional<bool> ScriptDataReader::optionalBool(const Value& dictionary, std::string_view key) {
    const Value* value = dictionary.find(key);
    if (!value || !value->isBool()) return std::nullopt;
    return value->asBool();
}

std::optional<double> ScriptDataReader::optionalNumber(const Value& dictionary, std::string_view key) {
    const Value* value = dictionary.find(key);
    if (!value || !value->isNumber()) return std::nullopt;
    return value->asDouble();
}

std::optional<std::size_t> ScriptDataReader::optionalIndex(const Value& dictionary, std::string_view key) {
    auto number = optionalNumber(dictionary, key);
    // The round trip through an integer drops a fraction: 2.5 becomes 2, differs and gives no
    // value, while 3.0 comes back equal and gives index 3. The sign is tested first, so -1 never
    // reaches the cast to an unsigned type.
    if (!number || *number < 0 || *number != static_cast<double>(static_cast<std::int64_t>(*number)))
        return std::nullopt;
    return static_cast<std::size_t>(*number);
}

Value ScriptDataReader::function(const Value& dictionary, std::string_view key) {
    const Value* value = dictionary.find(key);
    return value && isFunction(*value) ? *value : Value();
}

bool ScriptDataReader::isFunction(const Value& value) {
    // The carried handle is copied for the test and released again afterwards, so this must run on
    // the thread that owns the script context.
    return value.isScript() && ScriptValue::fromWrappedValue(value).isCallable();
}

std::vector<std::optional<std::string>> ScriptDataReader::optionalStrings(const Value& dictionary,
                                                                          std::string_view key) {
    std::vector<std::optional<std::string>> strings;
    const Value* list = dictionary.find(key);
    if (!list || !list->isArray()) return strings;
    // Entries keep their positions, since one that is no text still takes a slot: ["a", 5, "b"]
    // gives three entries with "b" at 2.
    for (const Value& entry : list->asArray())
        strings.push_back(entry.isString() ? std::optional<std::string>(entry.asString()) : std::nullopt);
    return strings;
}

bool ScriptDataReader::holds(const Value* value, Kind kind) {
    if (!value) return false;
    switch (kind) {
        case Kind::Text:
            return value->isString();
        case Kind::Flag:
            return value->isBool();
        case Kind::Integer:
            return value->isInteger();
        case Kind::List:
            return value->isArray();
        case Kind::Texts:
            if (!value->isArray()) return false;
            // The first entry that is no text ends the walk; an empty array has none and so counts
            // as Texts.
            for (const Value& entry : value->asArray()) {
                if (!entry.isString()) return false;
            }
            return true;
        case Kind::Dictionary:
            return value->isDictionary();
        case Kind::Function:
            return isFunction(*value);
    }
    // Each case above returns, so only a number outside the enumerators gets here.
    return false;
}
