/*
 * Reads the receipt button's settings from the same data() as the amount row's own, on each call.
 * The flags are required, while the image path may be absent.
 */
#include "app/lists/GenericAmountInputReceiptButtonListItem.h"

#include "app/runtime/ScriptDataReader.h"

// Null when the row has no such function, as with the amount row's callbacks.
Value GenericAmountInputReceiptButtonListItem::onReceiptButtonTappedCallback() const {
    return ScriptDataReader::function(data(), "onReceiptButtonTappedCallback");
}

bool GenericAmountInputReceiptButtonListItem::shouldShowReceiptButton() const {
    return ScriptDataReader::requiredBool(data(), "shouldShowReceiptButton");
}

bool GenericAmountInputReceiptButtonListItem::displayImageInButton() const {
    return ScriptDataReader::requiredBool(data(), "displayImageInButton");
}

// No value stands for a row without a receipt; the cell's loadReceiptImage takes the same optional
// and treats it as no image.
std::optional<std::string> GenericAmountInputReceiptButtonListItem::imageFilePath() const {
    return ScriptDataReader::optionalString(data(), "imageFilePath");
}

bool GenericAmountInputReceiptButtonListItem::hasExtraTopPadding() const {
    return ScriptDataReader::requiredBool(data(), "hasExtraTopPadding");
}

bool GenericAmountInputReceiptButtonListItem::hasExtraBottomPadding() const {
    return ScriptDataReader::requiredBool(data(), "hasExtraBottomPadding");
}
