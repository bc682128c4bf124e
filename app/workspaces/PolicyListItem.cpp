#include "app/workspaces/PolicyListItem.h"

#include "app/lists/ListItemReader.h"

std::string PolicyListItem::name() const {
    return ListItemReader::requiredString(data(), "name");
}

bool PolicyListItem::isActivePolicy() const {
    return ListItemReader::requiredBool(data(), "isActivePolicy");
}

bool PolicyListItem::shouldShowActionButton() const {
    return ListItemReader::requiredBool(data(), "shouldShowActionButton");
}

bool PolicyListItem::shouldShowArrowIcon() const {
    return ListItemReader::requiredBool(data(), "shouldShowArrowIcon");
}

std::string PolicyListItem::actionButtonText() const {
    return ListItemReader::requiredString(data(), "actionButtonText");
}

bool PolicyListItem::isSectionFooter() const {
    return ListItemReader::requiredBool(data(), "isSectionFooter");
}

Value PolicyListItem::onIconSelectedCallback() const {
    return ListItemReader::function(data(), "onIconSelectedCallback");
}

Value PolicyListItem::onActionSelectedCallback() const {
    return ListItemReader::function(data(), "onActionSelectedCallback");
}

std::string PolicyListItem::iconName() const {
    return ListItemReader::requiredString(data(), "iconName");
}
