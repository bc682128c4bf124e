#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/inbox/GenericInboxTableTaskViewController.h"

class AddressPossibleFraudTableViewCell;
class UIButton;

// The possible-fraud review task (type "AddressPossibleFraud"): one row per flagged card
// transaction ("flaggedTransactions"), each with a button that confirms the fraud and one that
// clears it. A press submits {"action", "cardID", "currentFraudState"}, the numbers in decimal.
// Main thread only.
class AddressPossibleFraudInboxTaskViewController : public GenericInboxTableTaskViewController {
public:
    static constexpr const char* ACTION_CONFIRM_FRAUD = "confirm_fraud";
    static constexpr const char* ACTION_CLEAR_FRAUD = "clear_fraud";
    static constexpr const char* CELL_IDENTIFIER = "cell";
    static constexpr double CELL_HEIGHT = 140;

    struct RowModel {
        std::string identityInfo;
        std::string transactionInfo;
        std::int64_t cardID = 0;
        std::int64_t currentFraudState = 0;
    };

    using GenericInboxTableTaskViewController::GenericInboxTableTaskViewController;

    const std::vector<RowModel>& tableItems() const { return tableItems_; }
    double calculateTableHeight() const { return rowsHeight(); }

    void setUpBottomView() override;
    void setUpTaskView() override;
    // One row a flagged transaction, CELL_HEIGHT high.
    const InboxTaskTable& rowKinds() const override;
    std::size_t rowCount() const override { return tableItems_.size(); }

    virtual void onConfirmFraudButtonTapped(UIButton& sender);
    virtual void onClearFraudButtonTapped(UIButton& sender);
    virtual void submitAction(const std::string& action, const RowModel* row);

private:
    void setUpFraudCell(AddressPossibleFraudTableViewCell& cell);
    void fillFraudCell(AddressPossibleFraudTableViewCell& cell, std::size_t row);

    std::vector<RowModel> tableItems_;
};
