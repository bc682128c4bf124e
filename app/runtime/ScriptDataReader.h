#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Value.h"

// The one reader of data from the scripts (row dictionaries, page and banner models, dialog and
// task data): each call reads the key afresh. A required key that is absent or of another type
// reads as the empty value of its type (empty text, false, 0, an empty dictionary, no callback):
// script input never stops the program. An optional key that is absent or of another type is no
// value. A value that is no dictionary holds no key.
class ScriptDataReader {
public:
    ScriptDataReader() = delete;

    static std::string requiredString(const Value& dictionary, std::string_view key);
    static bool requiredBool(const Value& dictionary, std::string_view key);
    static double requiredNumber(const Value& dictionary, std::string_view key);
    static std::int64_t requiredInteger(const Value& dictionary, std::string_view key);
    static Value requiredDictionary(const Value& dictionary, std::string_view key);
    static Value requiredArray(const Value& dictionary, std::string_view key);

    static std::optional<std::string> optionalString(const Value& dictionary, std::string_view key);
    // The same reads of a dictionary already taken out of its value (a task's or a sheet's data).
    static std::string requiredString(const Value::Dictionary& dictionary, std::string_view key);
    static std::optional<std::string> optionalString(const Value::Dictionary& dictionary,
                                                     std::string_view key);
    static std::optional<bool> optionalBool(const Value& dictionary, std::string_view key);
    static std::optional<double> optionalNumber(const Value& dictionary, std::string_view key);
    // A whole number at or above 0 (a row index), else no value.
    static std::optional<std::size_t> optionalIndex(const Value& dictionary, std::string_view key);
    // An array of texts, one entry per element (an element that is no text is no value); empty
    // when the key is absent or holds no array.
    static std::vector<std::optional<std::string>> optionalStrings(const Value& dictionary,
                                                                   std::string_view key);

    // A script function, or null when the key holds none (required and optional alike).
    static Value function(const Value& dictionary, std::string_view key);
    static bool isFunction(const Value& value);

    // The kinds of value a row may require of a key; Texts is a list holding only texts.
    enum class Kind { Text, Flag, Integer, List, Texts, Dictionary, Function };
    // True when `value` is present and of that kind.
    static bool holds(const Value* value, Kind kind);
};
