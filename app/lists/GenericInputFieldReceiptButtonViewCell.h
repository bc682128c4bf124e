#pragma once

#include <memory>

#include "app/lists/GenericInputFieldViewCell.h"

class AlignedImageView;
class UIImageView;

// The one-line text row with a receipt button at its trailing side (nib
// "GenericInputFieldReceiptButtonViewCell"). The button never shows a receipt here: its icon
// says whether one is missing, and a tap calls the scripts without arguments (also on a
// read-only row). The three flags act on every assignment, not at creation, so the nib's
// constants stand until a page sets them.
class GenericInputFieldReceiptButtonViewCell : public GenericInputFieldViewCell {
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
    std::shared_ptr<NSLayoutConstraint> separatorViewTrailingConstraint() const {
        return separatorViewTrailingConstraint_.lock();
    }
    void setSeparatorViewTrailingConstraint(const std::shared_ptr<NSLayoutConstraint>& c) {
        separatorViewTrailingConstraint_ = c;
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
    // Both image views shown or hidden; the separator stops 65 points short of the edge or not.
    void setShouldShowReceiptButton(bool show);
    bool hasReceiptViolation() const { return hasReceiptViolation_; }
    void setHasReceiptViolation(bool violation);

    // The input row's set-up, the empty thumbnail style and the tap on the thumbnail.
    void awakeFromNib() override;
    // A violation empties the thumbnail; the icon says "missing" or "add".
    void updateReceiptIcon();

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<NSLayoutConstraint> titleTopMarginConstraint_;
    std::weak_ptr<NSLayoutConstraint> receiptButtonTopMarginConstraint_;
    std::weak_ptr<NSLayoutConstraint> separatorViewTrailingConstraint_;
    std::weak_ptr<UIImageView> emptyReceiptThumbnailImageView_;
    std::weak_ptr<AlignedImageView> receiptThumbnailImageView_;
    ScriptValue onReceiptButtonTappedCallback_;
    bool hasExtraTopPadding_ = true;
    bool shouldShowReceiptButton_ = false;
    bool hasReceiptViolation_ = false;
};
