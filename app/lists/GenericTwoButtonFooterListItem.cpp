/*
 * The getters keep no copies: each call looks its key up again in data(). A title can be absent,
 * which stays distinct from an empty one, while the hidden flags have no absent state, so the
 * caller gets a plain bool for either side.
 */
#include "app/lists/GenericTwoButtonFooterListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::optional<std::string> GenericTwoButtonFooterListItem::leftButtonTitle() const {
    return ScriptDataReader::optionalString(data(), "leftButtonTitle");
}

std::optional<std::string> GenericTwoButtonFooterListItem::rightButtonTitle() const {
    return ScriptDataReader::optionalString(data(), "rightButtonTitle");
}

Value GenericTwoButtonFooterListItem::onLeftButtonTapCallback() const {
    return ScriptDataReader::function(data(), "onLeftButtonTapCallback");
}

Value GenericTwoButtonFooterListItem::onRightButtonTapCallback() const {
    return ScriptDataReader::function(data(), "onRightButtonTapCallback");
}

bool GenericTwoButtonFooterListItem::isLeftButtonHidden() const {
    return ScriptDataReader::requiredBool(data(), "isLeftButtonHidden");
}

bool GenericTwoButtonFooterListItem::isRightButtonHidden() const {
    return ScriptDataReader::requiredBool(data(), "isRightButtonHidden");
}
