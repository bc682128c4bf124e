#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class AlignedImageView;
class AvatarBubblesView;
class CapturelyningAnimatedLabel;
class NSLayoutConstraint;
class UIImageView;
class UILabel;
class UIView;

// One expense of the report page (nib "ReportControllerExpenseViewCell"): merchant or the scan /
// upload state, amounts, date, type icon and label, receipt thumbnail or placeholder, reward
// line, attendee bubbles, violation (or approved) mark, pending badge and bottom separator.
// The three constraints that are switched on and off or resized are held strongly, since an
// inactive constraint has no other owner.
class ReportControllerExpenseViewCell : public ListBaseViewCell {
public:
    using ListBaseViewCell::ListBaseViewCell;

    std::shared_ptr<UILabel> merchantLabel() const { return merchantLabel_.lock(); }
    std::shared_ptr<CapturelyningAnimatedLabel> capturelyningAnimatedLabel() const {
        return capturelyningAnimatedLabel_.lock();
    }
    const std::shared_ptr<NSLayoutConstraint>& merchantLabelVerticalCenteringConstraint() const {
        return merchantLabelVerticalCenteringConstraint_;
    }
    std::shared_ptr<UILabel> amountLabel() const { return amountLabel_.lock(); }
    std::shared_ptr<UILabel> originalAmountLabel() const { return originalAmountLabel_.lock(); }
    std::shared_ptr<UILabel> dateLabel() const { return dateLabel_.lock(); }
    std::shared_ptr<UIView> separatorView() const { return separatorView_.lock(); }
    std::shared_ptr<UIImageView> expenseTypeIconImageView() const { return expenseTypeIconImageView_.lock(); }
    std::shared_ptr<UILabel> expenseTypeIconLabel() const { return expenseTypeIconLabel_.lock(); }
    std::shared_ptr<AlignedImageView> receiptThumbnailImageView() const {
        return receiptThumbnailImageView_.lock();
    }
    std::shared_ptr<UIImageView> emptyReceiptThumbnailImageView() const {
        return emptyReceiptThumbnailImageView_.lock();
    }
    std::shared_ptr<UILabel> rewardStatusLabel() const { return rewardStatusLabel_.lock(); }
    std::shared_ptr<UIImageView> rewardStatusIconImageView() const {
        return rewardStatusIconImageView_.lock();
    }
    const std::shared_ptr<NSLayoutConstraint>& rewardStatusLabelHeightConstraint() const {
        return rewardStatusLabelHeightConstraint_;
    }
    const std::shared_ptr<NSLayoutConstraint>& pendingLabelWidth() const { return pendingLabelWidth_; }
    std::shared_ptr<UIImageView> violationIconImageView() const { return violationIconImageView_.lock(); }
    const std::shared_ptr<NSLayoutConstraint>& violationIconImageViewWidthConstraint() const {
        return violationIconImageViewWidthConstraint_;
    }
    std::shared_ptr<AvatarBubblesView> avatarStackView() const { return avatarStackView_.lock(); }

    const std::optional<std::string>& expenseType() const { return expenseType_; }
    // Also shows the type's icon.
    void setExpenseType(std::optional<std::string> type);

    // Scan running wins over failed, failed over uploading; otherwise the merchant shows.
    virtual void setScanState(const std::optional<std::string>& merchant, bool isScanning, bool hasScanFailed,
                              bool isUploading);
    virtual void setViolationVisible(bool visible);
    virtual void setAttendees(bool hidden, const std::vector<std::optional<std::string>>& imageURLs,
                              std::int64_t extraCount);
    virtual void setApprovedCheckVisible(bool visible);
    virtual void setRewardStatus(const std::optional<std::string>& text,
                                 const std::optional<std::string>& iconType);
    virtual void showLoadedThumbnail();
    virtual void showEmptyThumbnail();
    // A path loads (local or remote; the placeholder shows until a download succeeds); no path
    // shows the type's placeholder and drops whatever the thumbnail was still waiting for.
    virtual void setReceiptThumbnail(const std::optional<std::string>& path, const std::string& expenseType);

    void awakeFromNib() override;
    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UILabel> merchantLabel_;
    std::weak_ptr<CapturelyningAnimatedLabel> capturelyningAnimatedLabel_;
    std::shared_ptr<NSLayoutConstraint> merchantLabelVerticalCenteringConstraint_;
    std::weak_ptr<UILabel> amountLabel_;
    std::weak_ptr<UILabel> originalAmountLabel_;
    std::weak_ptr<UILabel> dateLabel_;
    std::weak_ptr<UIView> separatorView_;
    std::weak_ptr<UIImageView> expenseTypeIconImageView_;
    std::weak_ptr<UILabel> expenseTypeIconLabel_;
    std::weak_ptr<AlignedImageView> receiptThumbnailImageView_;
    std::weak_ptr<UIImageView> emptyReceiptThumbnailImageView_;
    std::weak_ptr<UILabel> rewardStatusLabel_;
    std::weak_ptr<UIImageView> rewardStatusIconImageView_;
    std::shared_ptr<NSLayoutConstraint> rewardStatusLabelHeightConstraint_;
    std::shared_ptr<NSLayoutConstraint> pendingLabelWidth_;
    std::weak_ptr<UIImageView> violationIconImageView_;
    std::shared_ptr<NSLayoutConstraint> violationIconImageViewWidthConstraint_;
    std::weak_ptr<AvatarBubblesView> avatarStackView_;
    std::optional<std::string> expenseType_;
};
