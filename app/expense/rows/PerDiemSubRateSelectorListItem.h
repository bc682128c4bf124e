#pragma once

#include <cstdint>
#include <string>

#include "app/lists/BaseListItem.h"

// One sub-rate line of a per diem expense ("perdiem.sub_rate_selector"): the chosen sub-rate
// and its quantity. Every getter reads the row dictionary afresh; the callbacks are script
// functions, or null when the row has none.
class PerDiemSubRateSelectorListItem : public BaseListItem {
public:
    explicit PerDiemSubRateSelectorListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    std::string selectorTitle() const;
    std::string quantityTitle() const;
    std::string subRateText() const;
    // A whole number; anything else (also 2.5) reads as 0.
    std::int64_t quantity() const;
    bool showDeleteButton() const;
    // Called with no arguments.
    Value onDeleteTapCallback() const;
    // Called with [focused, quantity].
    Value onQuantityFocusChangedCallback() const;
    // Called with [quantity].
    Value onQuantityAmountChangedCallback() const;
    // Called with no arguments.
    Value onSubRateSelectorTapCallback() const;

private:
    Value model_;
};
