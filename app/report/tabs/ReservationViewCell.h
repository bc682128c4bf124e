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

    std::shared_ptr<UIImageView> receiptThumbnailImageView() const {
        return receiptThumbnailImageView_.lock();
    }
    void setReceiptThumbnailImageView(const std::shared_ptr<UIImageView>& outlet) {
        receiptThumbnailImageView_ = outlet;
    }
    std::shared_ptr<UIView> receiptSeparatorView() const { return receiptSeparatorView_.lock(); }
    void setReceiptSeparatorView(const std::shared_ptr<UIView>& outlet) { receiptSeparatorView_ = outlet; }
    std::shared_ptr<UILabel> dateLabel() const { return dateLabel_.lock(); }
    void setDateLabel(const std::shared_ptr<UILabel>& outlet) { dateLabel_ = outlet; }
    std::shared_ptr<UILabel> statusLabel() const { return statusLabel_.lock(); }
    void setStatusLabel(const std::shared_ptr<UILabel>& outlet) { statusLabel_ = outlet; }
    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    void setTitleLabel(const std::shared_ptr<UILabel>& outlet) { titleLabel_ = outlet; }
    std::shared_ptr<UIImageView> typeIconImageView() const { return typeIconImageView_.lock(); }
    void setTypeIconImageView(const std::shared_ptr<UIImageView>& outlet) { typeIconImageView_ = outlet; }
    std::shared_ptr<UILabel> timeLabel() const { return timeLabel_.lock(); }
    void setTimeLabel(const std::shared_ptr<UILabel>& outlet) { timeLabel_ = outlet; }
    std::shared_ptr<UILabel> detailsLabel() const { return detailsLabel_.lock(); }
    void setDetailsLabel(const std::shared_ptr<UILabel>& outlet) { detailsLabel_ = outlet; }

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
    std::weak_ptr<UIImageView> receiptThumbnailImageView_;
    std::weak_ptr<UIView> receiptSeparatorView_;
    std::weak_ptr<UILabel> dateLabel_;
    std::weak_ptr<UILabel> statusLabel_;
    std::weak_ptr<UILabel> titleLabel_;
    std::weak_ptr<UIImageView> typeIconImageView_;
    std::weak_ptr<UILabel> timeLabel_;
    std::weak_ptr<UILabel> detailsLabel_;
    std::optional<std::string> reservationType_;
};
