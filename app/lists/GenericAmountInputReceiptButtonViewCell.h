#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/lists/GenericAmountInputFieldViewCell.h"

class AlignedImageView;
class UIImageView;

// The amount row with a receipt thumbnail (nib "GenericAmountInputReceiptButtonViewCell"): the
// thumbnail shows the receipt, or a placeholder while there is none, and a tap calls the
// scripts without arguments. The four flags act on every assignment, not at creation, so the
// nib's constants and visibility stand until a page sets them.
class GenericAmountInputReceiptButtonViewCell : public GenericAmountInputFieldViewCell {
public:
    std::shared_ptr<NSLayoutConstraint> receiptButtonTopMarginConstraint() const {
        return receiptButtonTopMarginConstraint_.lock();
    }
    void setReceiptButtonTopMarginConstraint(const std::shared_ptr<NSLayoutConstraint>& c) {
        receiptButtonTopMarginConstraint_ = c;
    }
    std::shared_ptr<NSLayoutConstraint> titleTopMarginConstraint() const {
        return titleTopMarginConstraint_.lock();
    }
    void setTitleTopMarginConstraint(const std::shared_ptr<NSLayoutConstraint>& c) {
        titleTopMarginConstraint_ = c;
    }
    std::shared_ptr<NSLayoutConstraint> receiptButtonBottomMarginConstraint() const {
        return receiptButtonBottomMarginConstraint_.lock();
    }
    void setReceiptButtonBottomMarginConstraint(const std::shared_ptr<NSLayoutConstraint>& c) {
        receiptButtonBottomMarginConstraint_ = c;
    }
    std::shared_ptr<NSLayoutConstraint> separatorViewBottomMarginConstraint() const {
        return separatorViewBottomMarginConstraint_.lock();
    }
    void setSeparatorViewBottomMarginConstraint(const std::shared_ptr<NSLayoutConstraint>& c) {
        separatorViewBottomMarginConstraint_ = c;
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
    std::shared_ptr<NSLayoutConstraint> separatorViewTrailingSpaceConstraint() const {
        return separatorViewTrailingSpaceConstraint_.lock();
    }
    void setSeparatorViewTrailingSpaceConstraint(const std::shared_ptr<NSLayoutConstraint>& c) {
        separatorViewTrailingSpaceConstraint_ = c;
    }

    const ScriptValue& onReceiptButtonTappedCallback() const { return onReceiptButtonTappedCallback_; }
    void setOnReceiptButtonTappedCallback(ScriptValue callback) {
        onReceiptButtonTappedCallback_ = std::move(callback);
    }
    bool shouldShowReceiptButton() const { return shouldShowReceiptButton_; }
    // Both image views shown or hidden; the separator stops 65 points short of the edge or not.
    void setShouldShowReceiptButton(bool show);
    bool hasExtraTopPadding() const { return hasExtraTopPadding_; }
    // Title 20 or 10 from the top, the button 10 or 0.
    void setHasExtraTopPadding(bool extra);
    bool hasExtraBottomPadding() const { return hasExtraBottomPadding_; }
    // Separator and button 10 or 0 from the bottom.
    void setHasExtraBottomPadding(bool extra);
    bool hasImage() const { return hasImage_; }
    // The placeholder hidden while there is an image; the thumbnail's image or empty form.
    void setHasImage(bool hasImage);

    // The amount row's set-up, the empty thumbnail style and the tap on the thumbnail.
    void awakeFromNib() override;
    // No path: no image, and a pending download for the thumbnail is dropped. Otherwise the
    // placeholder stays until the image has loaded.
    void loadReceiptImage(const std::optional<std::string>& path);

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<NSLayoutConstraint> receiptButtonTopMarginConstraint_;
    std::weak_ptr<NSLayoutConstraint> titleTopMarginConstraint_;
    std::weak_ptr<NSLayoutConstraint> receiptButtonBottomMarginConstraint_;
    std::weak_ptr<NSLayoutConstraint> separatorViewBottomMarginConstraint_;
    std::weak_ptr<UIImageView> emptyReceiptThumbnailImageView_;
    std::weak_ptr<AlignedImageView> receiptThumbnailImageView_;
    std::weak_ptr<NSLayoutConstraint> separatorViewTrailingSpaceConstraint_;
    ScriptValue onReceiptButtonTappedCallback_;
    bool shouldShowReceiptButton_ = false;
    bool hasExtraTopPadding_ = true;
    bool hasExtraBottomPadding_ = true;
    bool hasImage_ = false;
};
