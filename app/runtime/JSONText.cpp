#include "app/runtime/JSONText.h"

std::optional<Value> JSONText::kg_JSONObject(std::string_view text) {
    auto parsed = Value::parseJSON(text);
    if (!parsed || !(parsed->isDictionary() || parsed->isArray())) return std::nullopt;
    return parsed;
}

std::optional<std::string> JSONText::kg_JSONString(const std::optional<Value>& object) {
    if (!object) return std::nullopt;
    return object->toJSON(false);
}

std::optional<std::string> JSONText::kg_prettyJSONString(const std::optional<Value>& object) {
    if (!object) return std::nullopt;
    return object->toJSON(true);
}
