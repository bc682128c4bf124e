#pragma once

#include <memory>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewCell.h"

class TallyvaneSubmitButton;
class UILabel;

// One flagged card transaction (nib "AddressPossibleFraudTableViewCell"): who and what, and
// buttons to confirm it as fraud or to clear it. The task fills, styles and wires it.
class AddressPossibleFraudTableViewCell : public UITableViewCell {
public:
    struct Outlets {
        std::weak_ptr<UILabel> identityLabel;
        std::weak_ptr<UILabel> transactionInfoLabel;
        std::weak_ptr<TallyvaneSubmitButton> confirmFraudButton;
        std::weak_ptr<TallyvaneSubmitButton> clearFraudButton;
    };
    std::shared_ptr<UILabel> identityLabel() const { return outlets_.identityLabel.lock(); }
    std::shared_ptr<UILabel> transactionInfoLabel() const { return outlets_.transactionInfoLabel.lock(); }
    std::shared_ptr<TallyvaneSubmitButton> confirmFraudButton() const {
        return outlets_.confirmFraudButton.lock();
    }
    std::shared_ptr<TallyvaneSubmitButton> clearFraudButton() const {
        return outlets_.clearFraudButton.lock();
    }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
