/*
 * Adds the receipt button's callback and flags to the text row's properties. They come from the
 * same data object as the inherited title and text, and all three flags are read as required
 * values.
 */
#include "app/lists/GenericInputFieldReceiptButtonListItem.h"

#include "app/runtime/ScriptDataReader.h"

Value GenericInputFieldReceiptButtonListItem::onReceiptButtonTappedCallback() const {
    return ScriptDataReader::function(data(), "onReceiptButtonTappedCallback");
}

bool GenericInputFieldReceiptButtonListItem::shouldShowReceiptButton() const {
    return ScriptDataReader::requiredBool(data(), "shouldShowReceiptButton");
}

bool GenericInputFieldReceiptButtonListItem::hasExtraTopPadding() const {
    return ScriptDataReader::requiredBool(data(), "hasExtraTopPadding");
}

bool GenericInputFieldReceiptButtonListItem::hasReceiptViolation() const {
    return ScriptDataReader::requiredBool(data(), "hasReceiptViolation");
}
