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
    std::shared_ptr<UIImageView> recieptImage() const { return recieptImage_.lock(); }
    void setRecieptImage(const std::shared_ptr<UIImageView>& outlet) { recieptImage_ = outlet; }
    std::shared_ptr<UILabel> merchantName() const { return merchantName_.lock(); }
    void setMerchantName(const std::shared_ptr<UILabel>& outlet) { merchantName_ = outlet; }
    std::shared_ptr<UILabel> amount() const { return amount_.lock(); }
    void setAmount(const std::shared_ptr<UILabel>& outlet) { amount_ = outlet; }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UIImageView> recieptImage_;
    std::weak_ptr<UILabel> merchantName_;
    std::weak_ptr<UILabel> amount_;
};
