#include "app/lists/GenericAmountInputReceiptButtonViewCell.h"

#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIImageViewLoading.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/components/alignedimageview/AlignedImageView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIImage.h"

TALLYVANE_REGISTER_CLASS(GenericAmountInputReceiptButtonViewCell);

namespace {
[[maybe_unused]] const bool kNibRegistered =
    (UINib::registerNib("GenericAmountInputReceiptButtonViewCell",
                        &GenericAmountInputReceiptButtonViewCell::buildNib),
     true);

constexpr double kThumbnailSide = 45;
constexpr double kThumbnailTrailing = 10;
constexpr double kButtonSpace = 65;
constexpr double kExtraSpace = 10;
}  // namespace

UINib::Objects GenericAmountInputReceiptButtonViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<GenericAmountInputReceiptButtonViewCell>();
    std::shared_ptr<NSLayoutConstraint> separatorTrailing;
    std::shared_ptr<NSLayoutConstraint> separatorBottom;
    auto titleTop = buildFields(cell, 70, kButtonSpace, &separatorTrailing, &separatorBottom);
    auto card = cell->mainView();
    auto thumbnail = std::make_shared<AlignedImageView>(CGRect(
        card->bounds().width() - kThumbnailTrailing - kThumbnailSide, 10, kThumbnailSide, kThumbnailSide));
    // The placeholder sits on the thumbnail box and lets its taps through.
    auto placeholder = std::make_shared<UIImageView>(thumbnail->frame());
    placeholder->setUserInteractionEnabled(false);
    placeholder->setImage(UIImage::imageNamed("icon-add-receipt"));
    for (const std::shared_ptr<UIView>& view :
         std::initializer_list<std::shared_ptr<UIView>>{thumbnail, placeholder}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        card->addSubview(view);
    }
    auto buttonTop = thumbnail->topAnchor().constraintEqualToAnchor(card->topAnchor(), kExtraSpace);
    auto buttonBottom = card->bottomAnchor().constraintEqualToAnchor(thumbnail->bottomAnchor(), kExtraSpace);
    NSLayoutConstraint::activateConstraints({
        buttonTop,
        buttonBottom,
        card->trailingAnchor().constraintEqualToAnchor(thumbnail->trailingAnchor(), kThumbnailTrailing),
        thumbnail->widthAnchor().constraintEqualToConstant(kThumbnailSide),
        placeholder->centerXAnchor().constraintEqualToAnchor(thumbnail->centerXAnchor()),
        placeholder->centerYAnchor().constraintEqualToAnchor(thumbnail->centerYAnchor()),
    });
    separatorTrailing->setConstant(kButtonSpace);
    separatorBottom->setConstant(kExtraSpace);
    cell->setReceiptButtonTopMarginConstraint(buttonTop);
    cell->setTitleTopMarginConstraint(titleTop);
    cell->setReceiptButtonBottomMarginConstraint(buttonBottom);
    cell->setSeparatorViewBottomMarginConstraint(separatorBottom);
    cell->setEmptyReceiptThumbnailImageView(placeholder);
    cell->setReceiptThumbnailImageView(thumbnail);
    cell->setSeparatorViewTrailingSpaceConstraint(separatorTrailing);
    return {cell};
}

void GenericAmountInputReceiptButtonViewCell::awakeFromNib() {
    GenericAmountInputFieldViewCell::awakeFromNib();
    auto thumbnail = receiptThumbnailImageView();
    ListPagesStyler::styleReceiptButtonThumbnail(thumbnail, true);
    std::weak_ptr<GenericAmountInputReceiptButtonViewCell> weak =
        sharedFromThis<GenericAmountInputReceiptButtonViewCell>();
    UIViewTallyvane::addTouchUpInsideAction(thumbnail, [weak] {
        auto cell = weak.lock();
        if (cell && cell->onReceiptButtonTappedCallback_.isCallable())
            VAVIVE::callFunction(cell->onReceiptButtonTappedCallback_);
    });
}

void GenericAmountInputReceiptButtonViewCell::setShouldShowReceiptButton(bool show) {
    shouldShowReceiptButton_ = show;
    if (auto placeholder = emptyReceiptThumbnailImageView()) placeholder->setHidden(!show || hasImage_);
    if (auto thumbnail = receiptThumbnailImageView()) thumbnail->setHidden(!show);
    if (auto trailing = separatorViewTrailingSpaceConstraint())
        trailing->setConstant(show ? kButtonSpace : 0);
}

void GenericAmountInputReceiptButtonViewCell::setHasExtraTopPadding(bool extra) {
    hasExtraTopPadding_ = extra;
    if (auto title = titleTopMarginConstraint()) title->setConstant(extra ? 20 : 10);
    if (auto button = receiptButtonTopMarginConstraint()) button->setConstant(extra ? kExtraSpace : 0);
}

void GenericAmountInputReceiptButtonViewCell::setHasExtraBottomPadding(bool extra) {
    hasExtraBottomPadding_ = extra;
    if (auto separator = separatorViewBottomMarginConstraint())
        separator->setConstant(extra ? kExtraSpace : 0);
    if (auto button = receiptButtonBottomMarginConstraint()) button->setConstant(extra ? kExtraSpace : 0);
}

void GenericAmountInputReceiptButtonViewCell::setHasImage(bool hasImage) {
    hasImage_ = hasImage;
    // The placeholder belongs to the button: a row without the button shows neither.
    if (auto placeholder = emptyReceiptThumbnailImageView())
        placeholder->setHidden(hasImage || !shouldShowReceiptButton_);
    ListPagesStyler::styleReceiptButtonThumbnail(receiptThumbnailImageView(), !hasImage);
}

void GenericAmountInputReceiptButtonViewCell::loadReceiptImage(const std::optional<std::string>& path) {
    auto thumbnail = receiptThumbnailImageView();
    if (!path) {
        // Replaces the thumbnail's pending path, so a late download of an earlier row is dropped.
        if (thumbnail) UIImageViewLoading::loadImage(thumbnail, std::nullopt, false, false, nullptr);
        setHasImage(false);
        return;
    }
    std::weak_ptr<GenericAmountInputReceiptButtonViewCell> weak =
        sharedFromThis<GenericAmountInputReceiptButtonViewCell>();
    UIImageViewLoading::loadImage(thumbnail, path, false, false, [weak](UIImageViewLoadImageEvent event) {
        if (auto cell = weak.lock()) cell->setHasImage(event == UIImageViewLoadImageEvent::success);
    });
}
