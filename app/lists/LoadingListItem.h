#pragma once

#include <string>

#include "app/lists/BaseListItem.h"

// The row at the end of a list while more rows load ("loadingMore"). Read-only, never
// selectable and never deletable, whatever its dictionary says.
class LoadingListItem : public BaseListItem {
public:
    explicit LoadingListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }
    void setModel(Value model) { model_ = std::move(model); }

    bool isReadonly() const override { return true; }
    bool isSelectable() const override { return false; }
    bool isDeletable() const override { return false; }
    virtual std::string text() const;

private:
    Value model_;
};
