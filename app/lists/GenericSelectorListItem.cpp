#include "app/lists/GenericSelectorListItem.h"

#include "app/lists/ListItemReader.h"

std::optional<std::string> GenericSelectorListItem::title() const {
    return ListItemReader::optionalString(data(), "title");
}

std::optional<std::string> GenericSelectorListItem::text() const {
    return ListItemReader::optionalString(data(), "text");
}

bool GenericSelectorListItem::hasViolation() const {
    return ListItemReader::requiredBool(data(), "hasViolation");
}

std::optional<std::string> GenericSelectorListItem::violationMessage() const {
    return ListItemReader::optionalString(data(), "violationMessage");
}

std::optional<std::string> GenericSelectorListItem::bonusMessage() const {
    return ListItemReader::optionalString(data(), "bonusMessage");
}

bool GenericSelectorListItem::isRequired() const {
    return ListItemReader::requiredBool(data(), "isRequired");
}
