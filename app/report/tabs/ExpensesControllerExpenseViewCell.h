#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/UIImageViewLoadImageEvent.h"
#include "platform/uikit/UINib.h"

class AlignedImageView;
class AvatarBubblesView;
class CapturelyningAnimatedLabel;
class NSLayoutConstraint;
class TallyvaneLoadingSpinner;
class UIImageView;
class UILabel;
class UIView;

// One expense card of the expenses tab (nib "ExpensesControllerExpenseViewCell"): receipt
// thumbnail or the kind's placeholder, report name and status pill, the details (merchant,
// amount, kind icon and text, pending marker) or in their place the scan state, attendee
// bubbles, the unsynced icon, and an overlay with a spinner while the receipt uploads. Every
// operation sets all it touches, so a reused cell keeps nothing of its earlier row.
class ExpensesControllerExpenseViewCell : public ListBaseViewCell {
public:
    using ListBaseViewCell::ListBaseViewCell;

    struct Outlets {
        std::weak_ptr<AlignedImageView> receiptThumbnailImageView;
        std::weak_ptr<UIView> receiptSeparatorView;
        std::weak_ptr<UILabel> reportNameLabel;
        std::weak_ptr<UILabel> statusLabel;
        std::weak_ptr<UIImageView> unsyncedIconImageView;
        std::weak_ptr<CapturelyningAnimatedLabel> capturelyningAnimatedLabel;
        std::weak_ptr<UIView> expenseDetailsContainer;
        std::weak_ptr<UILabel> merchantLabel;
        std::weak_ptr<NSLayoutConstraint> pendingLabelWidth;
        std::weak_ptr<UILabel> amountLabel;
        std::weak_ptr<UIImageView> expenseTypeIconImageView;
        std::weak_ptr<UILabel> expenseTypeDetailsLabel;
        std::weak_ptr<AvatarBubblesView> avatarStackView;
        std::weak_ptr<TallyvaneLoadingSpinner> spinner;
        std::weak_ptr<UIView> overlay;
        std::weak_ptr<UILabel> uploading;
    };
    std::shared_ptr<AlignedImageView> receiptThumbnailImageView() const {
        return outlets_.receiptThumbnailImageView.lock();
    }
    std::shared_ptr<UIView> receiptSeparatorView() const { return outlets_.receiptSeparatorView.lock(); }
    std::shared_ptr<UILabel> reportNameLabel() const { return outlets_.reportNameLabel.lock(); }
    std::shared_ptr<UILabel> statusLabel() const { return outlets_.statusLabel.lock(); }
    std::shared_ptr<UIImageView> unsyncedIconImageView() const {
        return outlets_.unsyncedIconImageView.lock();
    }
    std::shared_ptr<CapturelyningAnimatedLabel> capturelyningAnimatedLabel() const {
        return outlets_.capturelyningAnimatedLabel.lock();
    }
    std::shared_ptr<UIView> expenseDetailsContainer() const {
        return outlets_.expenseDetailsContainer.lock();
    }
    std::shared_ptr<UILabel> merchantLabel() const { return outlets_.merchantLabel.lock(); }
    std::shared_ptr<NSLayoutConstraint> pendingLabelWidth() const {
        return outlets_.pendingLabelWidth.lock();
    }
    std::shared_ptr<UILabel> amountLabel() const { return outlets_.amountLabel.lock(); }
    std::shared_ptr<UIImageView> expenseTypeIconImageView() const {
        return outlets_.expenseTypeIconImageView.lock();
    }
    std::shared_ptr<UILabel> expenseTypeDetailsLabel() const {
        return outlets_.expenseTypeDetailsLabel.lock();
    }
    std::shared_ptr<AvatarBubblesView> avatarStackView() const { return outlets_.avatarStackView.lock(); }
    std::shared_ptr<TallyvaneLoadingSpinner> spinner() const { return outlets_.spinner.lock(); }
    std::shared_ptr<UIView> overlay() const { return outlets_.overlay.lock(); }
    std::shared_ptr<UILabel> uploading() const { return outlets_.uploading.lock(); }

    const std::optional<std::string>& expenseType() const { return expenseType_; }
    // Also shows the kind's icon (none for a kind without one).
    void setExpenseType(std::optional<std::string> type);
    bool receiptThumbnailShouldFillSpace() const { return receiptThumbnailShouldFillSpace_; }
    // Also applies the fill (updateThumbnailFill).
    void setReceiptThumbnailShouldFillSpace(bool fill);

    // A path loads (a remote one shows the missing-receipt picture until its download succeeds);
    // no path shows the kind's placeholder and drops whatever the thumbnail was still waiting
    // for.
    virtual void setReceiptThumbnail(const std::optional<std::string>& filePath,
                                     const std::optional<std::string>& expenseType);
    // Checking wins over running, running over failed; none shows the details.
    virtual void updateScanState(bool isRunning, bool hasFailed, bool isChecking);
    // A running spinner is left running.
    virtual void showUploadingState();
    virtual void hideUploadingState();
    virtual void updateAttendeeBubbles(bool isHidden,
                                       const std::vector<std::optional<std::string>>& imageURLs,
                                       std::int64_t extraCount);
    virtual void updateExpenseTypeIcon();
    // Filled: aspect fill against the top edge; else centred at the picture's own size.
    virtual void updateThumbnailFill();

    void awakeFromNib() override;
    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    void handleThumbnailLoad(UIImageViewLoadImageEvent event, const std::string& filePath);

    Outlets outlets_;
    std::optional<std::string> expenseType_;
    bool receiptThumbnailShouldFillSpace_ = false;
};
