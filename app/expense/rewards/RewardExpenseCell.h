#pragma once

#include <memory>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewCell.h"

class UIImageView;
class UILabel;

// One rewarded expense on the rewards page (nib "RewardExpenseCell"): its receipt thumbnail,
// merchant and amount. The page fills it; it has no behaviour of its own.
class RewardExpenseCell : public UITableViewCell {
public:
    // Spelled as the layout names it.
    struct Outlets {
        std::weak_ptr<UIImageView> recieptImage;
        std::weak_ptr<UILabel> merchantName;
        std::weak_ptr<UILabel> amount;
    };
    std::shared_ptr<UIImageView> recieptImage() const { return outlets_.recieptImage.lock(); }
    std::shared_ptr<UILabel> merchantName() const { return outlets_.merchantName.lock(); }
    std::shared_ptr<UILabel> amount() const { return outlets_.amount.lock(); }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
