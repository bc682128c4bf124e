/*
 * Gives callers null-checked access to the views of one list row and declares the setters that
 * fill it. The outlets are weak references, apart from one constraint, and their accessors lock
 * them at the moment of the call, so a caller holds a view only for as long as it keeps the
 * returned pointer. The expense type is the one piece of row data declared as the cell's own
 * state. The setters for the other aspects of the row are virtual, so a subclass can change how
 * one aspect shows without touching the rest.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

// Forward declarations are enough here because these types appear only inside smart pointers. A
// source file that calls into a returned view has to include that view's own header.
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
class ReportControllerExpenseViewCell : public ListBaseViewCell {
public:
    using ListBaseViewCell::ListBaseViewCell;

    // A default-constructed Outlets holds nothing, so its references read as null until the struct
    // is assigned.
    struct Outlets {
        std::weak_ptr<UILabel> merchantLabel;
        std::weak_ptr<CapturelyningAnimatedLabel> capturelyningAnimatedLabel;
        // Held strongly: switched on only while a scan runs, and an inactive constraint has no
        // other owner.
        std::shared_ptr<NSLayoutConstraint> merchantLabelVerticalCenteringConstraint;
        std::weak_ptr<UILabel> amountLabel;
        std::weak_ptr<UILabel> originalAmountLabel;
        std::weak_ptr<UILabel> dateLabel;
        std::weak_ptr<UIView> separatorView;
        std::weak_ptr<UIImageView> expenseTypeIconImageView;
        std::weak_ptr<UILabel> expenseTypeIconLabel;
        std::weak_ptr<AlignedImageView> receiptThumbnailImageView;
        std::weak_ptr<UIImageView> emptyReceiptThumbnailImageView;
        std::weak_ptr<UILabel> rewardStatusLabel;
        std::weak_ptr<UIImageView> rewardStatusIconImageView;
        // Weak, unlike the centering constraint above: it lives only while something else owns it.
        // Switching it off could therefore release it and leave its accessor returning null.
        std::weak_ptr<NSLayoutConstraint> rewardStatusLabelHeightConstraint;
        std::weak_ptr<NSLayoutConstraint> pendingLabelWidth;
        std::weak_ptr<UIImageView> violationIconImageView;
        std::weak_ptr<NSLayoutConstraint> violationIconImageViewWidthConstraint;
        std::weak_ptr<AvatarBubblesView> avatarStackView;
    };
    // Locking yields a temporary owner or null. Keep the result in a local, test it once and work
    // on that local, since a second call may give a different answer.
    std::shared_ptr<UILabel> merchantLabel() const { return outlets_.merchantLabel.lock(); }
    std::shared_ptr<CapturelyningAnimatedLabel> capturelyningAnimatedLabel() const {
        return outlets_.capturelyningAnimatedLabel.lock();
    }
    // Returns a reference to the stored pointer without locking, because the cell itself owns this
    // constraint. The pointer is null until the outlets are assigned, and the reference must not
    // outlive the cell.
    const std::shared_ptr<NSLayoutConstraint>& merchantLabelVerticalCenteringConstraint() const {
        return outlets_.merchantLabelVerticalCenteringConstraint;
    }
    std::shared_ptr<UILabel> amountLabel() const { return outlets_.amountLabel.lock(); }
    std::shared_ptr<UILabel> originalAmountLabel() const { return outlets_.originalAmountLabel.lock(); }
    std::shared_ptr<UILabel> dateLabel() const { return outlets_.dateLabel.lock(); }
    std::shared_ptr<UIView> separatorView() const { return outlets_.separatorView.lock(); }
    std::shared_ptr<UIImageView> expenseTypeIconImageView() const {
        return outlets_.expenseTypeIconImageView.lock();
    }
    std::shared_ptr<UILabel> expenseTypeIconLabel() const { return outlets_.expenseTypeIconLabel.lock(); }
    std::shared_ptr<AlignedImageView> receiptThumbnailImageView() const {
        return outlets_.receiptThumbnailImageView.lock();
    }
    std::shared_ptr<UIImageView> emptyReceiptThumbnailImageView() const {
        return outlets_.emptyReceiptThumbnailImageView.lock();
    }
    std::shared_ptr<UILabel> rewardStatusLabel() const { return outlets_.rewardStatusLabel.lock(); }
    std::shared_ptr<UIImageView> rewardStatusIconImageView() const {
        return outlets_.rewardStatusIconImageView.lock();
    }
    std::shared_ptr<NSLayoutConstraint> rewardStatusLabelHeightConstraint() const {
        return outlets_.rewardStatusLabelHeightConstraint.lock();
    }
    std::shared_ptr<NSLayoutConstraint> pendingLabelWidth() const {
        return outlets_.pendingLabelWidth.lock();
    }
    std::shared_ptr<UIImageView> violationIconImageView() const {
        return outlets_.violationIconImageView.lock();
    }
    std::shared_ptr<NSLayoutConstraint> violationIconImageViewWidthConstraint() const {
        return outlets_.violationIconImageViewWidthConstraint.lock();
    }
    std::shared_ptr<AvatarBubblesView> avatarStackView() const { return outlets_.avatarStackView.lock(); }

    // The reference points into the cell, so copy the value if it has to survive a later change of
    // type. No type is a state of its own, distinct from an empty string.
    const std::optional<std::string>& expenseType() const { return expenseType_; }
    // Also shows the type's icon.
    void setExpenseType(std::optional<std::string> type);

    // Scan running wins over failed, failed over uploading; otherwise the merchant shows.
    virtual void setScanState(const std::optional<std::string>& merchant, bool isScanning, bool hasScanFailed,
                              bool isUploading);
    virtual void setViolationVisible(bool visible);
    // An address in the list may be absent, so an entry without an image still has its place
    // there. The extra count is a separate input and cannot be derived from the size of the list.
    virtual void setAttendees(bool hidden, const std::vector<std::optional<std::string>>& imageURLs,
                              std::int64_t extraCount);
    virtual void setApprovedCheckVisible(bool visible);
    // The text and the icon type are independently optional, so four combinations can arrive,
    // among them an icon type without text.
    virtual void setRewardStatus(const std::optional<std::string>& text,
                                 const std::optional<std::string>& iconType);
    virtual void showLoadedThumbnail();
    virtual void showEmptyThumbnail();
    // A path loads (local or remote; the placeholder shows until a download succeeds); no path
    // shows the type's placeholder and drops whatever the thumbnail was still waiting for.
    virtual void setReceiptThumbnail(const std::optional<std::string>& path, const std::string& expenseType);

    void awakeFromNib() override;
    // Being const stops this from reassigning the outlets or the type, but not from changing a
    // view, since a locked outlet is a pointer to a mutable object.
    CGSize sizeThatFits(CGSize size) const override;

    // Static because it runs before there is a cell to call it on. As a member it can still reach
    // the private outlets of a cell it creates.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    // There is no public setter, so only code of this class can connect the outlets.
    Outlets outlets_;
    std::optional<std::string> expenseType_;
};
