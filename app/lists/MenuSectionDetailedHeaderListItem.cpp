/*
 * Looks up the header's title and description under separate keys, both through the
 * required-string reader.
 */
#include "app/lists/MenuSectionDetailedHeaderListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string MenuSectionDetailedHeaderListItem::title() const {
    return ScriptDataReader::requiredString(data(), "title");
}

std::string MenuSectionDetailedHeaderListItem::description() const {
    return ScriptDataReader::requiredString(data(), "description");
}
