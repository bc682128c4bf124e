#include "app/account/settings/AccountHeaderListItem.h"

#include "app/lists/ListItemReader.h"

std::string AccountHeaderListItem::displayName() const {
    return ListItemReader::requiredString(data(), "displayName");
}

std::string AccountHeaderListItem::email() const {
    return ListItemReader::requiredString(data(), "email");
}

std::string AccountHeaderListItem::avatarImageURL() const {
    return ListItemReader::requiredString(data(), "avatarImageURL");
}

bool AccountHeaderListItem::isInDelegateMode() const {
    return ListItemReader::requiredBool(data(), "isInDelegateMode");
}

Value AccountHeaderListItem::onEditProfileTapped() const {
    return ListItemReader::function(data(), "onEditProfileTapped");
}
