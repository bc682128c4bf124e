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
    std::shared_ptr<UILabel> identityLabel() const { return identityLabel_.lock(); }
    void setIdentityLabel(const std::shared_ptr<UILabel>& outlet) { identityLabel_ = outlet; }
    std::shared_ptr<UILabel> transactionInfoLabel() const { return transactionInfoLabel_.lock(); }
    void setTransactionInfoLabel(const std::shared_ptr<UILabel>& outlet) { transactionInfoLabel_ = outlet; }
    std::shared_ptr<TallyvaneSubmitButton> confirmFraudButton() const { return confirmFraudButton_.lock(); }
    void setConfirmFraudButton(const std::shared_ptr<TallyvaneSubmitButton>& outlet) {
        confirmFraudButton_ = outlet;
    }
    std::shared_ptr<TallyvaneSubmitButton> clearFraudButton() const { return clearFraudButton_.lock(); }
    void setClearFraudButton(const std::shared_ptr<TallyvaneSubmitButton>& outlet) {
        clearFraudButton_ = outlet;
    }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UILabel> identityLabel_;
    std::weak_ptr<UILabel> transactionInfoLabel_;
    std::weak_ptr<TallyvaneSubmitButton> confirmFraudButton_;
    std::weak_ptr<TallyvaneSubmitButton> clearFraudButton_;
};
