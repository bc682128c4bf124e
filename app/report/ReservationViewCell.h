/*
 * Holds a row's labels by weak reference, so a getter returns null before its label is set and
 * after the label is gone.
 */
#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"

class UILabel;

// A trip reservation row. So far the outlets its style touches.
class ReservationViewCell : public ListBaseViewCell {
public:
    std::shared_ptr<UILabel> dateLabel() const { return dateLabel_.lock(); }
    void setDateLabel(const std::shared_ptr<UILabel>& outlet) { dateLabel_ = outlet; }
    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    void setTitleLabel(const std::shared_ptr<UILabel>& outlet) { titleLabel_ = outlet; }
    std::shared_ptr<UILabel> detailsLabel() const { return detailsLabel_.lock(); }
    void setDetailsLabel(const std::shared_ptr<UILabel>& outlet) { detailsLabel_ = outlet; }

private:
    // Weak, so these fields do not keep a label alive; keep the pointer a getter returns while
    // using it.
    std::weak_ptr<UILabel> dateLabel_;
    std::weak_ptr<UILabel> titleLabel_;
    std::weak_ptr<UILabel> detailsLabel_;
};
