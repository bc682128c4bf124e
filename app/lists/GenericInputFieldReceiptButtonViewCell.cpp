/*
 * Extends the text row with a receipt button and an icon that reflects a missing receipt. The base
 * class builds the fields and the shared button part adds the image views, after which the wake-up
 * step connects the tap. Later flag changes go to the button's visibility or to the icon.
 */
#include "app/lists/GenericInputFieldReceiptButtonViewCell.h"

#include "app/uikit/UIShadowView.h"
#include "platform/components/alignedimageview/AlignedImageView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImage.h"

TALLYVANE_REGISTER_CLASS(GenericInputFieldReceiptButtonViewCell);
TALLYVANE_REGISTER_NIB(GenericInputFieldReceiptButtonViewCell);

namespace {
constexpr double kThumbnailSide = 45;
constexpr double kButtonSpace = 65;
}  // namespace

UINib::Objects GenericInputFieldReceiptButtonViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<GenericInputFieldReceiptButtonViewCell>();
    // Filled by buildFields through its out parameter; it is needed below for the wider gap and
    // for the outlet.
    std::shared_ptr<NSLayoutConstraint> separatorTrailing;
    auto titleTop = buildFields(cell, 70, kButtonSpace, &separatorTrailing);
    cell->buildReceiptButton(cell->mainView(), titleTop);
    cell->receiptThumbnailImageView()
        ->heightAnchor()
        .constraintEqualToConstant(kThumbnailSide)
        ->setActive(true);
    separatorTrailing->setConstant(kButtonSpace);
    // These outlets belong to this class alone; buildFields has already filled the base class's
    // own set with the title and the field.
    cell->outlets_ = {.separatorViewTrailingConstraint = separatorTrailing};
    return {cell};
}

void GenericInputFieldReceiptButtonViewCell::awakeFromNib() {
    GenericInputFieldViewCell::awakeFromNib();
    connectReceiptButton(sharedFromThis<GenericInputFieldReceiptButtonViewCell>());
}

void GenericInputFieldReceiptButtonViewCell::setShouldShowReceiptButton(bool show) {
    showReceiptButton(show, false, separatorViewTrailingConstraint().get());
}

void GenericInputFieldReceiptButtonViewCell::setHasReceiptViolation(bool violation) {
    hasReceiptViolation_ = violation;
    updateReceiptIcon();
}

void GenericInputFieldReceiptButtonViewCell::updateReceiptIcon() {
    // Only a violation clears the thumbnail. Clearing the flag swaps the icon and leaves the
    // thumbnail as it is.
    if (hasReceiptViolation_) {
        if (auto thumbnail = receiptThumbnailImageView()) thumbnail->setImage(nullptr);
    }
    if (auto icon = emptyReceiptThumbnailImageView())
        icon->setImage(
            UIImage::imageNamed(hasReceiptViolation_ ? "empty-missing-receipt" : "icon-add-receipt"));
}
