/*
 * Gives typed access to the script data behind one policy row. Each getter reads its key anew on
 * every call and nothing is cached, so a caller that needs a value twice should keep it, as
 * configurePolicyCell does with the footer flag.
 */
#include "app/workspaces/PolicyListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string PolicyListItem::name() const {
    return ScriptDataReader::requiredString(data(), "name");
}

bool PolicyListItem::isActivePolicy() const {
    return ScriptDataReader::requiredBool(data(), "isActivePolicy");
}

bool PolicyListItem::shouldShowActionButton() const {
    return ScriptDataReader::requiredBool(data(), "shouldShowActionButton");
}

bool PolicyListItem::shouldShowArrowIcon() const {
    return ScriptDataReader::requiredBool(data(), "shouldShowArrowIcon");
}

std::string PolicyListItem::actionButtonText() const {
    return ScriptDataReader::requiredString(data(), "actionButtonText");
}

bool PolicyListItem::isSectionFooter() const {
    return ScriptDataReader::requiredBool(data(), "isSectionFooter");
}

// Returned as a plain Value; the list delegate tests it with isScript before turning it into
// something callable.
Value PolicyListItem::onIconSelectedCallback() const {
    return ScriptDataReader::function(data(), "onIconSelectedCallback");
}

Value PolicyListItem::onActionSelectedCallback() const {
    return ScriptDataReader::function(data(), "onActionSelectedCallback");
}

std::string PolicyListItem::iconName() const {
    return ScriptDataReader::requiredString(data(), "iconName");
}
