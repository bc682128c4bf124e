/*
 * Looks up the action row's title and icon name, both through the required-string reader.
 */
#include "app/lists/MenuActionRowListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string MenuActionRowListItem::title() const {
    return ScriptDataReader::requiredString(data(), "title");
}

std::string MenuActionRowListItem::iconName() const {
    return ScriptDataReader::requiredString(data(), "iconName");
}
