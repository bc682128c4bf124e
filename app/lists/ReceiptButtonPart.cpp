/*
 * Adds a receipt thumbnail to a row's card, wires its tap to a script callback and adjusts its
 * spacing and visibility. buildReceiptButton creates the views and fills the weak outlets, and
 * connectReceiptButton must come after it because it takes the thumbnail from them. Later changes
 * go through setHasExtraTopPadding and showReceiptButton, which edit the constants of existing
 * constraints and hide or show the existing views.
 */
#include "app/lists/ReceiptButtonPart.h"

#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/components/alignedimageview/AlignedImageView.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"

namespace {
constexpr double kThumbnailSide = 45;
constexpr double kThumbnailTrailing = 10;
constexpr double kButtonSpace = 65;
constexpr double kExtraSpace = 10;
}  // namespace

void ReceiptButtonPart::buildReceiptButton(const std::shared_ptr<UIView>& card,
                                           const std::shared_ptr<NSLayoutConstraint>& titleTop) {
    // On a card 370 points wide, x is 370 - 10 - 45 = 315, so the thumbnail ends at 360.
    auto thumbnail = std::make_shared<AlignedImageView>(CGRect(
        card->bounds().width() - kThumbnailTrailing - kThumbnailSide, 10, kThumbnailSide, kThumbnailSide));
    auto empty = std::make_shared<UIImageView>(thumbnail->frame());
    empty->setUserInteractionEnabled(false);
    UIViewTallyvane::addSubviewsForAutoLayout(card, {thumbnail, empty});
    // Kept in a variable because setHasExtraTopPadding changes its constant later. It starts at
    // 10, which matches the flag's initial value of true.
    auto buttonTop = thumbnail->topAnchor().constraintEqualToAnchor(card->topAnchor(), kExtraSpace);
    NSLayoutConstraint::activateConstraints({
        buttonTop,
        card->trailingAnchor().constraintEqualToAnchor(thumbnail->trailingAnchor(), kThumbnailTrailing),
        thumbnail->widthAnchor().constraintEqualToConstant(kThumbnailSide),
        empty->centerXAnchor().constraintEqualToAnchor(thumbnail->centerXAnchor()),
        empty->centerYAnchor().constraintEqualToAnchor(thumbnail->centerYAnchor()),
    });
    setTitleTopMarginConstraint(titleTop);
    setReceiptButtonTopMarginConstraint(buttonTop);
    setEmptyReceiptThumbnailImageView(empty);
    setReceiptThumbnailImageView(thumbnail);
}

void ReceiptButtonPart::connectReceiptButton(const std::shared_ptr<ReceiptButtonPart>& part) {
    auto thumbnail = part->receiptThumbnailImageView();
    ListPagesStyler::styleReceiptButtonThumbnail(thumbnail, true);
    std::weak_ptr<ReceiptButtonPart> weak = part;
    // The callback is read when the tap comes, so one set or replaced after this call is used. If
    // it is not callable, the tap does nothing.
    UIViewTallyvane::addTouchUpInsideAction(thumbnail, [weak] {
        auto button = weak.lock();
        if (button && button->onReceiptButtonTappedCallback_.isCallable())
            VAVIVE::callFunction(button->onReceiptButtonTappedCallback_);
    });
}

// The flag is stored even if a constraint is gone; each constraint is then updated on its own.
void ReceiptButtonPart::setHasExtraTopPadding(bool extra) {
    hasExtraTopPadding_ = extra;
    if (auto title = titleTopMarginConstraint()) title->setConstant(extra ? 20 : 10);
    if (auto button = receiptButtonTopMarginConstraint()) button->setConstant(extra ? kExtraSpace : 0);
}

void ReceiptButtonPart::showReceiptButton(bool show, bool placeholderHidden,
                                          NSLayoutConstraint* separatorTrailing) {
    shouldShowReceiptButton_ = show;
    // With show true and placeholderHidden true, just the thumbnail is visible; with show false,
    // both views are hidden whatever placeholderHidden says.
    if (auto empty = emptyReceiptThumbnailImageView()) empty->setHidden(!show || placeholderHidden);
    if (auto thumbnail = receiptThumbnailImageView()) thumbnail->setHidden(!show);
    // The 65 points cover the thumbnail's 45 and its trailing 10, leaving a gap of 10 before it. A
    // null constraint is skipped.
    if (separatorTrailing) separatorTrailing->setConstant(show ? kButtonSpace : 0);
}
