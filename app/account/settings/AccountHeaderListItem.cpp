/*
 * Ties each typed getter to its key in the row dictionary: the key texts must match those the
 * scripts send, and the ScriptDataReader function chosen sets the type that is asked for.
 */
#include "app/account/settings/AccountHeaderListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string AccountHeaderListItem::displayName() const {
    return ScriptDataReader::requiredString(data(), "displayName");
}

std::string AccountHeaderListItem::email() const {
    return ScriptDataReader::requiredString(data(), "email");
}

std::string AccountHeaderListItem::avatarImageURL() const {
    return ScriptDataReader::requiredString(data(), "avatarImageURL");
}

bool AccountHeaderListItem::isInDelegateMode() const {
    return ScriptDataReader::requiredBool(data(), "isInDelegateMode");
}

Value AccountHeaderListItem::onEditProfileTapped() const {
    return ScriptDataReader::function(data(), "onEditProfileTapped");
}
