#include "app/lists/GenericTwoButtonFooterListItem.h"

#include "app/lists/ListItemReader.h"

std::optional<std::string> GenericTwoButtonFooterListItem::leftButtonTitle() const {
    return ListItemReader::optionalString(data(), "leftButtonTitle");
}

std::optional<std::string> GenericTwoButtonFooterListItem::rightButtonTitle() const {
    return ListItemReader::optionalString(data(), "rightButtonTitle");
}

Value GenericTwoButtonFooterListItem::onLeftButtonTapCallback() const {
    return ListItemReader::function(data(), "onLeftButtonTapCallback");
}

Value GenericTwoButtonFooterListItem::onRightButtonTapCallback() const {
    return ListItemReader::function(data(), "onRightButtonTapCallback");
}

bool GenericTwoButtonFooterListItem::isLeftButtonHidden() const {
    return ListItemReader::requiredBool(data(), "isLeftButtonHidden");
}

bool GenericTwoButtonFooterListItem::isRightButtonHidden() const {
    return ListItemReader::requiredBool(data(), "isRightButtonHidden");
}
