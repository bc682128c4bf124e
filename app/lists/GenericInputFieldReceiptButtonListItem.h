#pragma once

#include "app/lists/GenericInputFieldListItem.h"

// The one-line text row with a receipt button ("generic.input_receipt").
class GenericInputFieldReceiptButtonListItem : public GenericInputFieldListItem {
public:
    using GenericInputFieldListItem::GenericInputFieldListItem;

    // Called without arguments.
    virtual Value onReceiptButtonTappedCallback() const;
    virtual bool shouldShowReceiptButton() const;
    virtual bool hasExtraTopPadding() const;
    virtual bool hasReceiptViolation() const;
};
