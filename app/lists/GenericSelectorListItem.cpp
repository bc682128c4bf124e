/*
 * Reads the selector row's fields from its script model by key. Each getter looks its key up again
 * on every call, and the optional texts keep a missing value apart from an empty one.
 */
#include "app/lists/GenericSelectorListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::optional<std::string> GenericSelectorListItem::title() const {
    return ScriptDataReader::optionalString(data(), "title");
}

std::optional<std::string> GenericSelectorListItem::text() const {
    return ScriptDataReader::optionalString(data(), "text");
}

// Read as required, so the caller gets a plain bool and has no absent case to handle.
bool GenericSelectorListItem::hasViolation() const {
    return ScriptDataReader::requiredBool(data(), "hasViolation");
}

std::optional<std::string> GenericSelectorListItem::violationMessage() const {
    return ScriptDataReader::optionalString(data(), "violationMessage");
}

std::optional<std::string> GenericSelectorListItem::bonusMessage() const {
    return ScriptDataReader::optionalString(data(), "bonusMessage");
}

bool GenericSelectorListItem::isRequired() const {
    return ScriptDataReader::requiredBool(data(), "isRequired");
}
