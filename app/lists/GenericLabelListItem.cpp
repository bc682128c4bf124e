/*
 * Reads a label row's title and value from its data, both as required strings.
 */
#include "app/lists/GenericLabelListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string GenericLabelListItem::title() const {
    return ScriptDataReader::requiredString(data(), "title");
}

std::string GenericLabelListItem::text() const {
    return ScriptDataReader::requiredString(data(), "text");
}
