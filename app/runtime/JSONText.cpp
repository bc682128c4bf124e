/*
 * Puts the container-only rule on top of Value's JSON parser and gives its writer a compact and an
 * indented form.
 */
#include "app/runtime/JSONText.h"

std::optional<Value> JSONText::kg_JSONObject(std::string_view text) {
    return readContainer(text, nullptr);
}

std::optional<Value> JSONText::readContainer(std::string_view text, std::string* error) {
    std::optional<Value> parsed = Value::parseJSON(text, error);
    // A lone 42 parses without error, so the reason for refusing it has to be supplied here.
    if (parsed && !parsed->isDictionary() && !parsed->isArray()) {
        if (error) *error = "The JSON text does not begin with an array or an object.";
        return std::nullopt;
    }
    return parsed;
}

std::optional<std::string> JSONText::kg_JSONString(const std::optional<Value>& object) {
    // No value gives no text, rather than "null".
    if (!object) return std::nullopt;
    return object->toJSON(false);
}

std::optional<std::string> JSONText::kg_prettyJSONString(const std::optional<Value>& object) {
    if (!object) return std::nullopt;
    return object->toJSON(true);
}
