#pragma once

#include <memory>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class CapturelyningAnimatedLabel;
class UIButton;

// The scan-in-progress row (nib "ExpenseControllerCapturelyViewCell"): the scanning label with
// a fixed explanation under it and a button to fill the expense in by hand. Each assignment of
// true to shouldAnimateCapturelyLabel starts the dot cycle afresh on a later main-queue turn;
// false stops it at once, and so does leaving the superview.
class ExpenseControllerCapturelyViewCell : public ListBaseViewCell {
public:
    static constexpr const char* kSubtitle =
        "We're working on extracting the details of this receipt. Check back in a short while.";
    static constexpr const char* kManualEntryTitle = "Fill out details myself";

    struct Outlets {
        std::weak_ptr<CapturelyningAnimatedLabel> capturelyningAnimatedLabel;
        std::weak_ptr<UIButton> manualEntryButton;
    };
    std::shared_ptr<CapturelyningAnimatedLabel> capturelyningAnimatedLabel() const {
        return outlets_.capturelyningAnimatedLabel.lock();
    }
    std::shared_ptr<UIButton> manualEntryButton() const { return outlets_.manualEntryButton.lock(); }
    const ScriptValue& onManualEntryButtonTappedCallback() const {
        return onManualEntryButtonTappedCallback_;
    }
    void setOnManualEntryButtonTappedCallback(ScriptValue callback) {
        onManualEntryButtonTappedCallback_ = std::move(callback);
    }
    bool shouldAnimateCapturelyLabel() const { return shouldAnimateCapturelyLabel_; }
    void setShouldAnimateCapturelyLabel(bool animate);

    void awakeFromNib() override;
    void removeFromSuperview() override;
    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
    ScriptValue onManualEntryButtonTappedCallback_;
    bool shouldAnimateCapturelyLabel_ = false;
};
