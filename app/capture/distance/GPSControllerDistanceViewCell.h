#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class UILabel;

// The GPS page's distance card (nib "GPSControllerDistanceViewCell"): the distance travelled
// in large type with its unit beside it. The page fills both labels.
class GPSControllerDistanceViewCell : public ListBaseViewCell {
public:
    // The card keeps this height; the row adds the card's margins.
    static constexpr double kCardHeight = 110;

    struct Outlets {
        std::weak_ptr<UILabel> distanceTraveled;
        std::weak_ptr<UILabel> distanceUnit;
    };
    std::shared_ptr<UILabel> distanceTraveled() const { return outlets_.distanceTraveled.lock(); }
    std::shared_ptr<UILabel> distanceUnit() const { return outlets_.distanceUnit.lock(); }

    // A middle card on the page background, the value bold 42 and the unit bold 16.
    void awakeFromNib() override;
    CGSize sizeThatFits(CGSize size) const override { return cardRowSize(size, kCardHeight); }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
