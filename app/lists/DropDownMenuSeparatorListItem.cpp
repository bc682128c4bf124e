/*
 * Reads the type from the model's top level on each call.
 */
#include "app/lists/DropDownMenuSeparatorListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string DropDownMenuSeparatorListItem::type() const {
    return ScriptDataReader::requiredString(model_, "type");
}
