/*
 * Each getter looks up its own key in the row's data; the second line may be absent, while the
 * title and both card-position flags go through the required readers.
 */
#include "app/lists/MenuRowListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string MenuRowListItem::primaryText() const {
    return ScriptDataReader::requiredString(data(), "primaryText");
}

std::optional<std::string> MenuRowListItem::secondaryText() const {
    return ScriptDataReader::optionalString(data(), "secondaryText");
}

bool MenuRowListItem::isSectionHeader() const {
    return ScriptDataReader::requiredBool(data(), "isSectionHeader");
}

bool MenuRowListItem::isSectionFooter() const {
    return ScriptDataReader::requiredBool(data(), "isSectionFooter");
}
