/*
 * Reads the caption's text and type from the stored dictionary, afresh on each call.
 */
#include "app/lists/DropDownMenuHeaderListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string DropDownMenuHeaderListItem::text() const {
    return ScriptDataReader::requiredString(model_, "text");
}

std::string DropDownMenuHeaderListItem::type() const {
    return ScriptDataReader::requiredString(model_, "type");
}
