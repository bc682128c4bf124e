/*
 * Extends the amount row's item with the receipt button's settings. It adds no state: the model
 * stays in the base class, whose constructor it inherits.
 */
#pragma once

#include <optional>
#include <string>

#include "app/lists/GenericAmountInputFieldListItem.h"

// The amount row with a receipt thumbnail ("generic.amount.input_receipt").
class GenericAmountInputReceiptButtonListItem : public GenericAmountInputFieldListItem {
public:
    using GenericAmountInputFieldListItem::GenericAmountInputFieldListItem;

    // Called without arguments.
    virtual Value onReceiptButtonTappedCallback() const;
    virtual bool shouldShowReceiptButton() const;
    virtual bool displayImageInButton() const;
    // No value when there is no receipt image to load.
    virtual std::optional<std::string> imageFilePath() const;
    virtual bool hasExtraTopPadding() const;
    virtual bool hasExtraBottomPadding() const;
};
