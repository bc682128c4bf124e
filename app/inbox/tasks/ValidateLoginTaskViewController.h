#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/inbox/GenericInboxTableTaskViewController.h"

class UIButton;
class ValidateLoginTableViewCell;

// The login validation task (type "ValidateLogin"): one row per login waiting for validation
// ("formattedLogins"), each with a button that submits that login's address (text) so that the
// scripts send its validation again. Main thread only.
class ValidateLoginTaskViewController : public GenericInboxTableTaskViewController {
public:
    static constexpr const char* CELL_IDENTIFIER = "cell";
    static constexpr double CELL_HEIGHT = 75;

    struct RowModel {
        std::string email;    // submitted
        std::string display;  // shown
    };

    using GenericInboxTableTaskViewController::GenericInboxTableTaskViewController;

    const std::vector<RowModel>& tableItems() const { return tableItems_; }
    double tableHeight() const { return rowsHeight(); }

    void setUpBottomView() override;
    void setUpTaskView() override;
    // One row a login, CELL_HEIGHT high.
    const InboxTaskTable& rowKinds() const override;
    std::size_t rowCount() const override { return tableItems_.size(); }

    virtual void onResendButtonTapped(UIButton& sender);
    virtual void resendValidation(const RowModel& row);

private:
    void configureNewCell(ValidateLoginTableViewCell& cell);
    void fillLoginCell(ValidateLoginTableViewCell& cell, std::size_t row);

    std::vector<RowModel> tableItems_;
};
