/*
 * Reads the row's keys from the top level of the model on each call, so a model set later shows in
 * the next read.
 */
#include "app/lists/DropDownMenuRowListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string DropDownMenuRowListItem::text() const {
    return ScriptDataReader::requiredString(model_, "text");
}

std::string DropDownMenuRowListItem::type() const {
    return ScriptDataReader::requiredString(model_, "type");
}

std::optional<std::string> DropDownMenuRowListItem::iconType() const {
    return ScriptDataReader::optionalString(model_, "iconType");
}
