/*
 * Reads a free-text row's properties from its data on each call. Both flags are read as required
 * values, while the texts are optional and the callbacks may be null.
 */
#include "app/lists/GenericMultilineInputFieldListItem.h"

#include "app/runtime/ScriptDataReader.h"

Value GenericMultilineInputFieldListItem::onFocusChangedCallback() const {
    return ScriptDataReader::function(data(), "onFocusChangedCallback");
}

Value GenericMultilineInputFieldListItem::onTextChangedCallback() const {
    return ScriptDataReader::function(data(), "onTextChangedCallback");
}

std::optional<std::string> GenericMultilineInputFieldListItem::title() const {
    return ScriptDataReader::optionalString(data(), "title");
}

std::optional<std::string> GenericMultilineInputFieldListItem::placeholder() const {
    return ScriptDataReader::optionalString(data(), "placeholder");
}

// Unlike the one-line row, this row may come without a text, and the caller has to handle the
// empty result.
std::optional<std::string> GenericMultilineInputFieldListItem::text() const {
    return ScriptDataReader::optionalString(data(), "text");
}

bool GenericMultilineInputFieldListItem::hasViolation() const {
    return ScriptDataReader::requiredBool(data(), "hasViolation");
}

// Read separately from the flag, so a row can have a violation and no message.
std::optional<std::string> GenericMultilineInputFieldListItem::violationMessage() const {
    return ScriptDataReader::optionalString(data(), "violationMessage");
}

bool GenericMultilineInputFieldListItem::isRequired() const {
    return ScriptDataReader::requiredBool(data(), "isRequired");
}
