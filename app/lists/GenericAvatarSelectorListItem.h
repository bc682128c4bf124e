#pragma once

#include <string>

#include "app/lists/BaseListItem.h"

// The profile form's picture row ("generic.avatar_selector"): the current picture, the one that
// stands for no picture, and what to call on a tap and after a removal.
class GenericAvatarSelectorListItem : public BaseListItem {
public:
    explicit GenericAvatarSelectorListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }
    void setModel(Value model) { model_ = std::move(model); }

    // "data" → "avatar": path or URL of the current picture.
    virtual std::string avatar() const;
    // "data" → "defaultAvatar": path or URL of the picture shown when there is none.
    virtual std::string defaultAvatar() const;
    // "data" → "onAvatarTapCallback"; null unless a script function.
    virtual Value onAvatarTapCallback() const;
    // "data" → "onImageRemovedCallback"; null unless a script function.
    virtual Value onImageRemovedCallback() const;

private:
    Value model_;
};
