#include "app/lists/GenericAmountInputReceiptButtonListItem.h"

#include "app/lists/ListItemReader.h"

Value GenericAmountInputReceiptButtonListItem::onReceiptButtonTappedCallback() const {
    return ListItemReader::function(data(), "onReceiptButtonTappedCallback");
}

bool GenericAmountInputReceiptButtonListItem::shouldShowReceiptButton() const {
    return ListItemReader::requiredBool(data(), "shouldShowReceiptButton");
}

bool GenericAmountInputReceiptButtonListItem::displayImageInButton() const {
    return ListItemReader::requiredBool(data(), "displayImageInButton");
}

std::optional<std::string> GenericAmountInputReceiptButtonListItem::imageFilePath() const {
    return ListItemReader::optionalString(data(), "imageFilePath");
}

bool GenericAmountInputReceiptButtonListItem::hasExtraTopPadding() const {
    return ListItemReader::requiredBool(data(), "hasExtraTopPadding");
}

bool GenericAmountInputReceiptButtonListItem::hasExtraBottomPadding() const {
    return ListItemReader::requiredBool(data(), "hasExtraBottomPadding");
}
