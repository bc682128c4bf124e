/*
 * Reads the button row's label and press callback from the script model by key, on each call.
 */
#include "app/lists/GenericSingleButtonListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string GenericSingleButtonListItem::buttonLabel() const {
    return ScriptDataReader::requiredString(data(), "buttonLabel");
}

Value GenericSingleButtonListItem::onButtonPressedCallback() const {
    return ScriptDataReader::function(data(), "onButtonPressedCallback");
}
