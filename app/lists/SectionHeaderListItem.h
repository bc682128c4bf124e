#pragma once

#include <optional>
#include <string>

#include "app/lists/BaseListItem.h"

// The caption row that divides a list page into sections.
class SectionHeaderListItem : public BaseListItem {
public:
    explicit SectionHeaderListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }
    void setModel(Value model) { model_ = std::move(model); }

    // "data" → "title".
    virtual std::string title() const;
    // "data" → "hasExtraTopMargin"; no value unless a Boolean.
    virtual std::optional<bool> hasExtraTopMargin() const;

private:
    Value model_;
};
