/*
 * Reads the text line row's title, tap callback and separator flag from the script model by key.
 * The title and the flag are read as required.
 */
#include "app/lists/GenericSingleTextFieldListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string GenericSingleTextFieldListItem::title() const {
    return ScriptDataReader::requiredString(data(), "title");
}

Value GenericSingleTextFieldListItem::titleTapCallback() const {
    return ScriptDataReader::function(data(), "titleTapCallback");
}

bool GenericSingleTextFieldListItem::shouldShowSeparator() const {
    return ScriptDataReader::requiredBool(data(), "shouldShowSeparator");
}
