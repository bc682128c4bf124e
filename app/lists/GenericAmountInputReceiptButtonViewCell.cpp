/*
 * Adds a receipt thumbnail to the amount row and keeps it in step with the button's visibility,
 * the bottom padding and the outcome of the image load. buildNib lets the base class lay out the
 * fields, then adds the thumbnail and keeps the constraints that the setters adjust later. Each
 * image load leads to setHasImage, whose stored result setShouldShowReceiptButton passes on when
 * the visibility changes.
 */
#include "app/lists/GenericAmountInputReceiptButtonViewCell.h"

#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIImageViewLoading.h"
#include "app/uikit/UIShadowView.h"
#include "platform/components/alignedimageview/AlignedImageView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIImage.h"

TALLYVANE_REGISTER_CLASS(GenericAmountInputReceiptButtonViewCell);
TALLYVANE_REGISTER_NIB(GenericAmountInputReceiptButtonViewCell);

namespace {
constexpr double kButtonSpace = 65;
constexpr double kExtraSpace = 10;
}  // namespace

UINib::Objects GenericAmountInputReceiptButtonViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<GenericAmountInputReceiptButtonViewCell>();
    std::shared_ptr<NSLayoutConstraint> separatorTrailing;
    std::shared_ptr<NSLayoutConstraint> separatorBottom;
    // Keeps 65 points free at the trailing edge for the button and takes back the two separator
    // constraints, which get new constants below.
    auto titleTop = buildFields(cell, 70, kButtonSpace, &separatorTrailing, &separatorBottom);
    auto card = cell->mainView();
    cell->buildReceiptButton(card, titleTop);
    auto thumbnail = cell->receiptThumbnailImageView();
    cell->emptyReceiptThumbnailImageView()->setImage(UIImage::imageNamed("icon-add-receipt"));
    // Reads as card bottom = thumbnail bottom + 10, so a positive constant is the gap below: a
    // thumbnail ending at 60 puts the card's bottom at 70.
    auto buttonBottom = card->bottomAnchor().constraintEqualToAnchor(thumbnail->bottomAnchor(), kExtraSpace);
    buttonBottom->setActive(true);
    separatorTrailing->setConstant(kButtonSpace);
    // Agrees with hasExtraBottomPadding_, which starts as true.
    separatorBottom->setConstant(kExtraSpace);
    // This outlets_ hides the base class's private member of the same name, so the title and
    // amount outlets set by buildFields stay as they are.
    cell->outlets_ = {.receiptButtonBottomMarginConstraint = buttonBottom,
                      .separatorViewBottomMarginConstraint = separatorBottom,
                      .separatorViewTrailingSpaceConstraint = separatorTrailing};
    return {cell};
}

void GenericAmountInputReceiptButtonViewCell::awakeFromNib() {
    GenericAmountInputFieldViewCell::awakeFromNib();
    connectReceiptButton(sharedFromThis<GenericAmountInputReceiptButtonViewCell>());
}

void GenericAmountInputReceiptButtonViewCell::setShouldShowReceiptButton(bool show) {
    // The temporary shared pointer lives until the call returns, which keeps the raw pointer valid
    // for that long; it is null if the constraint is gone.
    showReceiptButton(show, hasImage_, separatorViewTrailingSpaceConstraint().get());
}

void GenericAmountInputReceiptButtonViewCell::setHasExtraBottomPadding(bool extra) {
    // Both constants change together, so the line and the thumbnail keep the same gap to the
    // card's bottom.
    hasExtraBottomPadding_ = extra;
    if (auto separator = separatorViewBottomMarginConstraint())
        separator->setConstant(extra ? kExtraSpace : 0);
    if (auto button = receiptButtonBottomMarginConstraint()) button->setConstant(extra ? kExtraSpace : 0);
}

void GenericAmountInputReceiptButtonViewCell::setHasImage(bool hasImage) {
    hasImage_ = hasImage;
    // The placeholder belongs to the button: a row without the button shows neither.
    if (auto placeholder = emptyReceiptThumbnailImageView())
        placeholder->setHidden(hasImage || !shouldShowReceiptButton());
    // The second argument asks for the empty form, hence the negation.
    ListPagesStyler::styleReceiptButtonThumbnail(receiptThumbnailImageView(), !hasImage);
}

void GenericAmountInputReceiptButtonViewCell::loadReceiptImage(const std::optional<std::string>& path) {
    auto thumbnail = receiptThumbnailImageView();
    if (!path) {
        // Replaces the thumbnail's pending path, so a late download of an earlier row is dropped.
        if (thumbnail) UIImageViewLoading::loadImage(thumbnail, std::nullopt, false, false, nullptr);
        // Set here because the load above is given no callback to report back.
        setHasImage(false);
        return;
    }
    std::weak_ptr<GenericAmountInputReceiptButtonViewCell> weak =
        sharedFromThis<GenericAmountInputReceiptButtonViewCell>();
    // Only success counts as an image: the start of a download and an error both give
    // setHasImage(false). The cell is held weakly because it may be gone before the download ends.
    UIImageViewLoading::loadImage(thumbnail, path, false, false, [weak](UIImageViewLoadImageEvent event) {
        if (auto cell = weak.lock()) cell->setHasImage(event == UIImageViewLoadImageEvent::success);
    });
}
