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
    struct Outlets {
        std::weak_ptr<NSLayoutConstraint> receiptButtonBottomMarginConstraint;
        std::weak_ptr<NSLayoutConstraint> separatorViewBottomMarginConstraint;
        std::weak_ptr<NSLayoutConstraint> separatorViewTrailingSpaceConstraint;
    };
    std::shared_ptr<NSLayoutConstraint> receiptButtonBottomMarginConstraint() const {
        return outlets_.receiptButtonBottomMarginConstraint.lock();
    }
    std::shared_ptr<NSLayoutConstraint> separatorViewBottomMarginConstraint() const {
        return outlets_.separatorViewBottomMarginConstraint.lock();
    }
    std::shared_ptr<NSLayoutConstraint> separatorViewTrailingSpaceConstraint() const {
        return outlets_.separatorViewTrailingSpaceConstraint.lock();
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
    Outlets outlets_;
    bool hasExtraBottomPadding_ = true;
    bool hasImage_ = false;
};
