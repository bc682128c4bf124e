#include "app/lists/GenericToggleListItem.h"

#include "app/lists/ListItemReader.h"

std::optional<std::string> GenericToggleListItem::title() const {
    return ListItemReader::optionalString(data(), "title");
}

std::optional<bool> GenericToggleListItem::toggleState() const {
    return ListItemReader::optionalBool(data(), "toggleState");
}

Value GenericToggleListItem::onToggleChangedCallback() const {
    return ListItemReader::function(data(), "onToggleChangedCallback");
}

Value GenericToggleListItem::onRowSelectedCallback() const {
    return ListItemReader::function(data(), "onRowSelectedCallback");
}

bool GenericToggleListItem::hasViolation() const {
    return ListItemReader::requiredBool(data(), "hasViolation");
}

bool GenericToggleListItem::isSectionHeader() const {
    return ListItemReader::requiredBool(data(), "isSectionHeader");
}

bool GenericToggleListItem::isSectionFooter() const {
    return ListItemReader::requiredBool(data(), "isSectionFooter");
}
