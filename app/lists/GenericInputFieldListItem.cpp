/*
 * Reads a text row's properties from its data on each call, without keeping a copy here. The
 * title, text and violation flag are read as required values, while the callbacks may be null.
 */
#include "app/lists/GenericInputFieldListItem.h"

#include "app/runtime/ScriptDataReader.h"

Value GenericInputFieldListItem::onFocusChangedCallback() const {
    return ScriptDataReader::function(data(), "onFocusChangedCallback");
}

Value GenericInputFieldListItem::onTextChangedCallback() const {
    return ScriptDataReader::function(data(), "onTextChangedCallback");
}

std::string GenericInputFieldListItem::title() const {
    return ScriptDataReader::requiredString(data(), "title");
}

std::string GenericInputFieldListItem::text() const {
    return ScriptDataReader::requiredString(data(), "text");
}

bool GenericInputFieldListItem::hasViolation() const {
    return ScriptDataReader::requiredBool(data(), "hasViolation");
}

// Without this key the result is empty, and the cell's exact-match mapping then picks the default
// keyboard.
std::optional<std::string> GenericInputFieldListItem::keyboardType() const {
    return ScriptDataReader::optionalString(data(), "keyboardType");
}
