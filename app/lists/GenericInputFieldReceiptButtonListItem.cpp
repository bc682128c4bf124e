#include "app/lists/GenericInputFieldReceiptButtonListItem.h"

#include "app/lists/ListItemReader.h"

Value GenericInputFieldReceiptButtonListItem::onReceiptButtonTappedCallback() const {
    return ListItemReader::function(data(), "onReceiptButtonTappedCallback");
}

bool GenericInputFieldReceiptButtonListItem::shouldShowReceiptButton() const {
    return ListItemReader::requiredBool(data(), "shouldShowReceiptButton");
}

bool GenericInputFieldReceiptButtonListItem::hasExtraTopPadding() const {
    return ListItemReader::requiredBool(data(), "hasExtraTopPadding");
}

bool GenericInputFieldReceiptButtonListItem::hasReceiptViolation() const {
    return ListItemReader::requiredBool(data(), "hasReceiptViolation");
}
