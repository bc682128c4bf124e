#include "app/expense/attendees/ContactListItem.h"

#include "app/lists/ListItemReader.h"

std::string ContactListItem::displayName() const {
    return ListItemReader::requiredString(data(), "displayName");
}

std::string ContactListItem::gravatarThumbnailURL() const {
    return ListItemReader::requiredString(data(), "gravatarThumbnailURL");
}

bool ContactListItem::isSelected() const {
    return ListItemReader::requiredBool(data(), "isSelected");
}

bool ContactListItem::hasExtraTopPadding() const {
    return ListItemReader::requiredBool(data(), "hasExtraTopPadding");
}
