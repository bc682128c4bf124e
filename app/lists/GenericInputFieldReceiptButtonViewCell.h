#pragma once

#include <memory>

#include "app/lists/GenericInputFieldViewCell.h"
#include "app/lists/ReceiptButtonPart.h"

// The one-line text row with a receipt button at its trailing side (nib
// "GenericInputFieldReceiptButtonViewCell"). The button never shows a receipt here: its icon
// says whether one is missing, and a tap calls the scripts without arguments (also on a
// read-only row). The three flags act on every assignment, not at creation, so the nib's
// constants stand until a page sets them.
class GenericInputFieldReceiptButtonViewCell : public GenericInputFieldViewCell, public ReceiptButtonPart {
public:
    struct Outlets {
        std::weak_ptr<NSLayoutConstraint> separatorViewTrailingConstraint;
    };
    std::shared_ptr<NSLayoutConstraint> separatorViewTrailingConstraint() const {
        return outlets_.separatorViewTrailingConstraint.lock();
    }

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
    Outlets outlets_;
    bool hasReceiptViolation_ = false;
};
