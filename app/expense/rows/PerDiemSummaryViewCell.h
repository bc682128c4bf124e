#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UINib.h"

class UILabel;
class UILabelPadding;

// The per diem summary (nib "PerDiemSummaryViewCell"): the nib's title over three pills for the
// first day, the trip and the last day, each showing styled fragments at 10 points.
class PerDiemSummaryViewCell : public ListBaseViewCell {
public:
    // The card keeps this height; the row adds the card's margins.
    static constexpr double kCardHeight = 63;

    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    void setTitleLabel(const std::shared_ptr<UILabel>& outlet) { titleLabel_ = outlet; }
    std::shared_ptr<UILabelPadding> firstDayPillLabel() const { return firstDayPillLabel_.lock(); }
    void setFirstDayPillLabel(const std::shared_ptr<UILabelPadding>& outlet) { firstDayPillLabel_ = outlet; }
    std::shared_ptr<UILabelPadding> tripPillLabel() const { return tripPillLabel_.lock(); }
    void setTripPillLabel(const std::shared_ptr<UILabelPadding>& outlet) { tripPillLabel_ = outlet; }
    std::shared_ptr<UILabelPadding> lastDayPillLabel() const { return lastDayPillLabel_.lock(); }
    void setLastDayPillLabel(const std::shared_ptr<UILabelPadding>& outlet) { lastDayPillLabel_ = outlet; }

    // Each replaces the whole text of its pill.
    void setFirstDayText(const Value::Array& fragments);
    void setTripText(const Value::Array& fragments);
    void setLastDayText(const Value::Array& fragments);

    CGSize sizeThatFits(CGSize size) const override { return cardRowSize(size, kCardHeight); }
    void awakeFromNib() override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    void applyStyles();

    std::weak_ptr<UILabel> titleLabel_;
    std::weak_ptr<UILabelPadding> firstDayPillLabel_;
    std::weak_ptr<UILabelPadding> tripPillLabel_;
    std::weak_ptr<UILabelPadding> lastDayPillLabel_;
};
