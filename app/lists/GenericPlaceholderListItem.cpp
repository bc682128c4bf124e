/*
 * Reads the placeholder row's texts and button callback from its script model on each call; the
 * button's label is the one text that is read as optional.
 */
#include "app/lists/GenericPlaceholderListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string GenericPlaceholderListItem::title() const {
    return ScriptDataReader::requiredString(data(), "title");
}

std::string GenericPlaceholderListItem::subtitle() const {
    return ScriptDataReader::requiredString(data(), "subtitle");
}

std::optional<std::string> GenericPlaceholderListItem::buttonLabelText() const {
    return ScriptDataReader::optionalString(data(), "buttonLabelText");
}

Value GenericPlaceholderListItem::onButtonTapCallback() const {
    return ScriptDataReader::function(data(), "onButtonTapCallback");
}
