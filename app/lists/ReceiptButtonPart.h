#pragma once

#include <memory>

#include "app/runtime/ScriptValue.h"

class AlignedImageView;
class NSLayoutConstraint;
class UIImageView;
class UIView;

// The receipt thumbnail button that the input rows carry at their trailing side: its outlets
// (held weakly, the view tree owns them), the script function a tap calls without arguments,
// and the two flags both rows share. The flags act on every assignment, not at creation, so
// the nib's constants and visibility stand until a page sets them.
class ReceiptButtonPart {
public:
    std::shared_ptr<NSLayoutConstraint> titleTopMarginConstraint() const {
        return titleTopMarginConstraint_.lock();
    }
    void setTitleTopMarginConstraint(const std::shared_ptr<NSLayoutConstraint>& c) {
        titleTopMarginConstraint_ = c;
    }
    std::shared_ptr<NSLayoutConstraint> receiptButtonTopMarginConstraint() const {
        return receiptButtonTopMarginConstraint_.lock();
    }
    void setReceiptButtonTopMarginConstraint(const std::shared_ptr<NSLayoutConstraint>& c) {
        receiptButtonTopMarginConstraint_ = c;
    }
    std::shared_ptr<UIImageView> emptyReceiptThumbnailImageView() const {
        return emptyReceiptThumbnailImageView_.lock();
    }
    void setEmptyReceiptThumbnailImageView(const std::shared_ptr<UIImageView>& v) {
        emptyReceiptThumbnailImageView_ = v;
    }
    std::shared_ptr<AlignedImageView> receiptThumbnailImageView() const {
        return receiptThumbnailImageView_.lock();
    }
    void setReceiptThumbnailImageView(const std::shared_ptr<AlignedImageView>& v) {
        receiptThumbnailImageView_ = v;
    }

    const ScriptValue& onReceiptButtonTappedCallback() const { return onReceiptButtonTappedCallback_; }
    void setOnReceiptButtonTappedCallback(ScriptValue callback) {
        onReceiptButtonTappedCallback_ = std::move(callback);
    }
    bool hasExtraTopPadding() const { return hasExtraTopPadding_; }
    // Title 20 or 10 from the top, the button 10 or 0.
    void setHasExtraTopPadding(bool extra);
    bool shouldShowReceiptButton() const { return shouldShowReceiptButton_; }

protected:
    // For nib builders, after the row's title: the 45-point thumbnail 10 points from the
    // card's top and trailing edges, with the image view over it that lets its taps through,
    // both connected with the title's top constraint.
    void buildReceiptButton(const std::shared_ptr<UIView>& card,
                            const std::shared_ptr<NSLayoutConstraint>& titleTop);
    // At set-up: the thumbnail's empty style and the tap that calls the scripts. The part is
    // held through its cell, so the tap holds it weakly.
    static void connectReceiptButton(const std::shared_ptr<ReceiptButtonPart>& part);
    // Both image views shown or hidden (the empty one also hidden while placeholderHidden);
    // the separator stops 65 points short of the edge or not.
    void showReceiptButton(bool show, bool placeholderHidden, NSLayoutConstraint* separatorTrailing);

private:
    std::weak_ptr<NSLayoutConstraint> titleTopMarginConstraint_;
    std::weak_ptr<NSLayoutConstraint> receiptButtonTopMarginConstraint_;
    std::weak_ptr<UIImageView> emptyReceiptThumbnailImageView_;
    std::weak_ptr<AlignedImageView> receiptThumbnailImageView_;
    ScriptValue onReceiptButtonTappedCallback_;
    bool hasExtraTopPadding_ = true;
    bool shouldShowReceiptButton_ = false;
};
