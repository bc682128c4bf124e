/*
 * Reads a contact row's values from the script model anew at each call and keeps no converted
 * copy, with all getters going through the readers for required keys.
 */
#include "app/expense/attendees/ContactListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string ContactListItem::displayName() const {
    return ScriptDataReader::requiredString(data(), "displayName");
}

std::string ContactListItem::gravatarThumbnailURL() const {
    return ScriptDataReader::requiredString(data(), "gravatarThumbnailURL");
}

bool ContactListItem::isSelected() const {
    return ScriptDataReader::requiredBool(data(), "isSelected");
}

bool ContactListItem::hasExtraTopPadding() const {
    return ScriptDataReader::requiredBool(data(), "hasExtraTopPadding");
}
