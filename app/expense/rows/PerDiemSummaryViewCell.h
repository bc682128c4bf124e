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

    struct Outlets {
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<UILabelPadding> firstDayPillLabel;
        std::weak_ptr<UILabelPadding> tripPillLabel;
        std::weak_ptr<UILabelPadding> lastDayPillLabel;
    };
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<UILabelPadding> firstDayPillLabel() const { return outlets_.firstDayPillLabel.lock(); }
    std::shared_ptr<UILabelPadding> tripPillLabel() const { return outlets_.tripPillLabel.lock(); }
    std::shared_ptr<UILabelPadding> lastDayPillLabel() const { return outlets_.lastDayPillLabel.lock(); }

    // Each replaces the whole text of its pill.
    void setFirstDayText(const Value::Array& fragments);
    void setTripText(const Value::Array& fragments);
    void setLastDayText(const Value::Array& fragments);

    CGSize sizeThatFits(CGSize size) const override { return cardRowSize(size, kCardHeight); }
    void awakeFromNib() override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    void applyStyles();

    Outlets outlets_;
};
