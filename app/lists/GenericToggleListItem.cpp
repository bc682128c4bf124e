/*
 * Reads the switch row's title, state, callbacks and flags from the script model by key. A key is
 * looked up when its getter is called, so a page touches just the flags it asks for.
 */
#include "app/lists/GenericToggleListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::optional<std::string> GenericToggleListItem::title() const {
    return ScriptDataReader::optionalString(data(), "title");
}

// Three outcomes: on, off, or no value. Callers must not treat the last as off.
std::optional<bool> GenericToggleListItem::toggleState() const {
    return ScriptDataReader::optionalBool(data(), "toggleState");
}

Value GenericToggleListItem::onToggleChangedCallback() const {
    return ScriptDataReader::function(data(), "onToggleChangedCallback");
}

Value GenericToggleListItem::onRowSelectedCallback() const {
    return ScriptDataReader::function(data(), "onRowSelectedCallback");
}

bool GenericToggleListItem::hasViolation() const {
    return ScriptDataReader::requiredBool(data(), "hasViolation");
}

bool GenericToggleListItem::isSectionHeader() const {
    return ScriptDataReader::requiredBool(data(), "isSectionHeader");
}

bool GenericToggleListItem::isSectionFooter() const {
    return ScriptDataReader::requiredBool(data(), "isSectionFooter");
}
