#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Value.h"

// JSON text of dictionaries and arrays. Reading answers only objects and arrays at the top;
// writing keeps the dictionary's own key order and throws JSONWriteError for values JSON
// cannot hold (a programming error).
class JSONText {
public:
    static std::optional<Value> kg_JSONObject(std::string_view text);
    // The same read, with the reason in *error when there is no result: malformed text, or a
    // top level that is neither an object nor an array (no fragments, as the platform reader).
    static std::optional<Value> readContainer(std::string_view text, std::string* error);
    static std::optional<std::string> kg_JSONString(const std::optional<Value>& object);
    static std::optional<std::string> kg_prettyJSONString(const std::optional<Value>& object);
};
