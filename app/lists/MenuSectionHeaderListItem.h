#pragma once

#include <optional>
#include <string>

#include "app/lists/BaseListItem.h"

// The header of a group of menu rows ("menu_section_header"): a title with an optional action
// button beside it.
class MenuSectionHeaderListItem : public BaseListItem {
public:
    explicit MenuSectionHeaderListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    // "data" → "title".
    std::string title() const;
    // "data" → "shouldShowActionButton".
    bool shouldShowActionButton() const;
    // "data" → "actionButtonIcon"; no value unless a text.
    std::optional<std::string> actionButtonIcon() const;
    // "data" → "onActionButtonTappedCallback"; null unless a script function.
    Value onActionButtonTappedCallback() const;
    // "data" → "isOnlyRow": the header is the whole card.
    bool isOnlyRow() const;

private:
    Value model_;
};
