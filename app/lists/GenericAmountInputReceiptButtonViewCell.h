#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/lists/GenericAmountInputFieldViewCell.h"
#include "app/lists/ReceiptButtonPart.h"

// The amount row with a receipt thumbnail (nib "GenericAmountInputReceiptButtonViewCell"): the
// thumbnail shows the receipt, or a placeholder while there is none, and a tap calls the
// scripts without arguments. The four flags act on every assignment, not at creation, so the
// nib's constants and visibility stand until a page sets them.
class GenericAmountInputReceiptButtonViewCell : public GenericAmountInputFieldViewCell,
                                                public ReceiptButtonPart {
public:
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
    std::shared_ptr<NSLayoutConstraint> separatorViewTrailingSpaceConstraint() const {
        return separatorViewTrailingSpaceConstraint_.lock();
    }
    void setSeparatorViewTrailingSpaceConstraint(const std::shared_ptr<NSLayoutConstraint>& c) {
        separatorViewTrailingSpaceConstraint_ = c;
    }

    // Both image views shown or hidden; the separator stops 65 points short of the edge or not.
    void setShouldShowReceiptButton(bool show);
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
    std::weak_ptr<NSLayoutConstraint> receiptButtonBottomMarginConstraint_;
    std::weak_ptr<NSLayoutConstraint> separatorViewBottomMarginConstraint_;
    std::weak_ptr<NSLayoutConstraint> separatorViewTrailingSpaceConstraint_;
    bool hasExtraBottomPadding_ = true;
    bool hasImage_ = false;
};
