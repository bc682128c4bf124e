#include "app/lists/GenericInputFieldReceiptButtonViewCell.h"

#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/components/alignedimageview/AlignedImageView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIImage.h"

TALLYVANE_REGISTER_CLASS(GenericInputFieldReceiptButtonViewCell);

namespace {
[[maybe_unused]] const bool kNibRegistered =
    (UINib::registerNib("GenericInputFieldReceiptButtonViewCell",
                        &GenericInputFieldReceiptButtonViewCell::buildNib),
     true);

constexpr double kThumbnailSide = 45;
constexpr double kThumbnailTrailing = 10;
constexpr double kButtonSpace = 65;
}  // namespace

UINib::Objects GenericInputFieldReceiptButtonViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<GenericInputFieldReceiptButtonViewCell>();
    std::shared_ptr<NSLayoutConstraint> separatorTrailing;
    auto titleTop = buildFields(cell, 70, kButtonSpace, &separatorTrailing);
    auto card = cell->mainView();
    auto thumbnail = std::make_shared<AlignedImageView>(CGRect(
        card->bounds().width() - kThumbnailTrailing - kThumbnailSide, 10, kThumbnailSide, kThumbnailSide));
    // The icon sits on the thumbnail box and lets its taps through.
    auto icon = std::make_shared<UIImageView>(thumbnail->frame());
    icon->setUserInteractionEnabled(false);
    for (const std::shared_ptr<UIView>& view :
         std::initializer_list<std::shared_ptr<UIView>>{thumbnail, icon}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        card->addSubview(view);
    }
    auto buttonTop = thumbnail->topAnchor().constraintEqualToAnchor(card->topAnchor(), 10);
    NSLayoutConstraint::activateConstraints({
        buttonTop,
        card->trailingAnchor().constraintEqualToAnchor(thumbnail->trailingAnchor(), kThumbnailTrailing),
        thumbnail->widthAnchor().constraintEqualToConstant(kThumbnailSide),
        thumbnail->heightAnchor().constraintEqualToConstant(kThumbnailSide),
        icon->centerXAnchor().constraintEqualToAnchor(thumbnail->centerXAnchor()),
        icon->centerYAnchor().constraintEqualToAnchor(thumbnail->centerYAnchor()),
    });
    separatorTrailing->setConstant(kButtonSpace);
    cell->setTitleTopMarginConstraint(titleTop);
    cell->setReceiptButtonTopMarginConstraint(buttonTop);
    cell->setSeparatorViewTrailingConstraint(separatorTrailing);
    cell->setEmptyReceiptThumbnailImageView(icon);
    cell->setReceiptThumbnailImageView(thumbnail);
    return {cell};
}

void GenericInputFieldReceiptButtonViewCell::awakeFromNib() {
    GenericInputFieldViewCell::awakeFromNib();
    auto thumbnail = receiptThumbnailImageView();
    ListPagesStyler::styleReceiptButtonThumbnail(thumbnail, true);
    std::weak_ptr<GenericInputFieldReceiptButtonViewCell> weak =
        sharedFromThis<GenericInputFieldReceiptButtonViewCell>();
    UIViewTallyvane::addTouchUpInsideAction(thumbnail, [weak] {
        auto cell = weak.lock();
        if (cell && cell->onReceiptButtonTappedCallback_.isCallable())
            VAVIVE::callFunction(cell->onReceiptButtonTappedCallback_);
    });
}

void GenericInputFieldReceiptButtonViewCell::setHasExtraTopPadding(bool extra) {
    hasExtraTopPadding_ = extra;
    if (auto title = titleTopMarginConstraint()) title->setConstant(extra ? 20 : 10);
    if (auto button = receiptButtonTopMarginConstraint()) button->setConstant(extra ? 10 : 0);
}

void GenericInputFieldReceiptButtonViewCell::setShouldShowReceiptButton(bool show) {
    shouldShowReceiptButton_ = show;
    if (auto icon = emptyReceiptThumbnailImageView()) icon->setHidden(!show);
    if (auto thumbnail = receiptThumbnailImageView()) thumbnail->setHidden(!show);
    if (auto trailing = separatorViewTrailingConstraint()) trailing->setConstant(show ? kButtonSpace : 0);
}

void GenericInputFieldReceiptButtonViewCell::setHasReceiptViolation(bool violation) {
    hasReceiptViolation_ = violation;
    updateReceiptIcon();
}

void GenericInputFieldReceiptButtonViewCell::updateReceiptIcon() {
    if (hasReceiptViolation_) {
        if (auto thumbnail = receiptThumbnailImageView()) thumbnail->setImage(nullptr);
    }
    if (auto icon = emptyReceiptThumbnailImageView())
        icon->setImage(
            UIImage::imageNamed(hasReceiptViolation_ ? "empty-missing-receipt" : "icon-add-receipt"));
}
