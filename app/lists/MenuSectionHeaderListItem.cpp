#include "app/lists/MenuSectionHeaderListItem.h"

#include "app/lists/ListItemReader.h"

std::string MenuSectionHeaderListItem::title() const {
    return ListItemReader::requiredString(data(), "title");
}

bool MenuSectionHeaderListItem::shouldShowActionButton() const {
    return ListItemReader::requiredBool(data(), "shouldShowActionButton");
}

std::optional<std::string> MenuSectionHeaderListItem::actionButtonIcon() const {
    return ListItemReader::optionalString(data(), "actionButtonIcon");
}

Value MenuSectionHeaderListItem::onActionButtonTappedCallback() const {
    return ListItemReader::function(data(), "onActionButtonTappedCallback");
}

bool MenuSectionHeaderListItem::isOnlyRow() const {
    return ListItemReader::requiredBool(data(), "isOnlyRow");
}
