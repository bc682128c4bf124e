#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class UIImageView;
class UILabel;

// A travel reservation card (nib "ReservationViewCell"): the kind's thumbnail on the left, then
// the date with a status pill, the title with the kind icon, the time and the details.
class ReservationViewCell : public ListBaseViewCell {
public:
    static constexpr double kCardHeight = 100;

    struct Outlets {
        std::weak_ptr<UIImageView> receiptThumbnailImageView;
        std::weak_ptr<UIView> receiptSeparatorView;
        std::weak_ptr<UILabel> dateLabel;
        std::weak_ptr<UILabel> statusLabel;
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<UIImageView> typeIconImageView;
        std::weak_ptr<UILabel> timeLabel;
        std::weak_ptr<UILabel> detailsLabel;
    };
    std::shared_ptr<UIImageView> receiptThumbnailImageView() const {
        return outlets_.receiptThumbnailImageView.lock();
    }
    std::shared_ptr<UIView> receiptSeparatorView() const { return outlets_.receiptSeparatorView.lock(); }
    std::shared_ptr<UILabel> dateLabel() const { return outlets_.dateLabel.lock(); }
    std::shared_ptr<UILabel> statusLabel() const { return outlets_.statusLabel.lock(); }
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<UIImageView> typeIconImageView() const { return outlets_.typeIconImageView.lock(); }
    std::shared_ptr<UILabel> timeLabel() const { return outlets_.timeLabel.lock(); }
    std::shared_ptr<UILabel> detailsLabel() const { return outlets_.detailsLabel.lock(); }

    const std::optional<std::string>& reservationType() const { return reservationType_; }
    // Updates the kind icon and the thumbnail on every assignment.
    virtual void setReservationType(std::optional<std::string> type);

    // The kind's icon (none for most kinds), then the thumbnail.
    virtual void updateTypeIcon();
    // The kind's thumbnail centred, or "thumbnail-missing-receipt" when the kind has none.
    virtual void updateReceiptThumbnail();

    void awakeFromNib() override;
    CGSize sizeThatFits(CGSize size) const override { return cardRowSize(size, kCardHeight); }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
    std::optional<std::string> reservationType_;
};
