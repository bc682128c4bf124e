/*
 * Reads a menu group header's title, button settings and card flag from its data. The getters are
 * independent: shouldShowActionButton can be true while the icon has no value or the callback is
 * null, so callers must check each one.
 */
#include "app/lists/MenuSectionHeaderListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string MenuSectionHeaderListItem::title() const {
    return ScriptDataReader::requiredString(data(), "title");
}

bool MenuSectionHeaderListItem::shouldShowActionButton() const {
    return ScriptDataReader::requiredBool(data(), "shouldShowActionButton");
}

std::optional<std::string> MenuSectionHeaderListItem::actionButtonIcon() const {
    return ScriptDataReader::optionalString(data(), "actionButtonIcon");
}

Value MenuSectionHeaderListItem::onActionButtonTappedCallback() const {
    return ScriptDataReader::function(data(), "onActionButtonTappedCallback");
}

bool MenuSectionHeaderListItem::isOnlyRow() const {
    return ScriptDataReader::requiredBool(data(), "isOnlyRow");
}
