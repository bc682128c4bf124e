#include "app/lists/GenericInputFieldListItem.h"

#include "app/lists/ListItemReader.h"

Value GenericInputFieldListItem::onFocusChangedCallback() const {
    return ListItemReader::function(data(), "onFocusChangedCallback");
}

Value GenericInputFieldListItem::onTextChangedCallback() const {
    return ListItemReader::function(data(), "onTextChangedCallback");
}

std::string GenericInputFieldListItem::title() const {
    return ListItemReader::requiredString(data(), "title");
}

std::string GenericInputFieldListItem::text() const {
    return ListItemReader::requiredString(data(), "text");
}

bool GenericInputFieldListItem::hasViolation() const {
    return ListItemReader::requiredBool(data(), "hasViolation");
}

std::optional<std::string> GenericInputFieldListItem::keyboardType() const {
    return ListItemReader::optionalString(data(), "keyboardType");
}
