#include "app/lists/MenuRowListItem.h"

#include "app/lists/ListItemReader.h"

std::string MenuRowListItem::primaryText() const {
    return ListItemReader::requiredString(data(), "primaryText");
}

std::optional<std::string> MenuRowListItem::secondaryText() const {
    return ListItemReader::optionalString(data(), "secondaryText");
}

bool MenuRowListItem::isSectionHeader() const {
    return ListItemReader::requiredBool(data(), "isSectionHeader");
}

bool MenuRowListItem::isSectionFooter() const {
    return ListItemReader::requiredBool(data(), "isSectionFooter");
}
