#include "app/lists/GenericMultilineInputFieldListItem.h"

#include "app/lists/ListItemReader.h"

Value GenericMultilineInputFieldListItem::onFocusChangedCallback() const {
    return ListItemReader::function(data(), "onFocusChangedCallback");
}

Value GenericMultilineInputFieldListItem::onTextChangedCallback() const {
    return ListItemReader::function(data(), "onTextChangedCallback");
}

std::optional<std::string> GenericMultilineInputFieldListItem::title() const {
    return ListItemReader::optionalString(data(), "title");
}

std::optional<std::string> GenericMultilineInputFieldListItem::placeholder() const {
    return ListItemReader::optionalString(data(), "placeholder");
}

std::optional<std::string> GenericMultilineInputFieldListItem::text() const {
    return ListItemReader::optionalString(data(), "text");
}

bool GenericMultilineInputFieldListItem::hasViolation() const {
    return ListItemReader::requiredBool(data(), "hasViolation");
}

std::optional<std::string> GenericMultilineInputFieldListItem::violationMessage() const {
    return ListItemReader::optionalString(data(), "violationMessage");
}

bool GenericMultilineInputFieldListItem::isRequired() const {
    return ListItemReader::requiredBool(data(), "isRequired");
}
