#pragma once

#include <optional>
#include <string>

#include "app/lists/BaseListItem.h"

// The footer that closes a card with up to two buttons ("generic.two_button_footer").
class GenericTwoButtonFooterListItem : public BaseListItem {
public:
    explicit GenericTwoButtonFooterListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    std::optional<std::string> leftButtonTitle() const;
    std::optional<std::string> rightButtonTitle() const;
    // Script functions, or null when the row has none.
    Value onLeftButtonTapCallback() const;
    Value onRightButtonTapCallback() const;
    bool isLeftButtonHidden() const;
    bool isRightButtonHidden() const;

private:
    Value model_;
};
