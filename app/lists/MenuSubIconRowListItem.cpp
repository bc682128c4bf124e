/*
 * Reads the second image's name from the item's data as a required string.
 */
#include "app/lists/MenuSubIconRowListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string MenuSubIconRowListItem::secondaryIconName() const {
    return ScriptDataReader::requiredString(data(), "secondaryIconName");
}
