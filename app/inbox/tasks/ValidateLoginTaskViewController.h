#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/inbox/GenericInboxTableTaskViewController.h"
#include "platform/uikit/UITableViewDataSource.h"

class UIButton;
class ValidateLoginTableViewCell;

// The login validation task (type "ValidateLogin"): one row per login waiting for validation
// ("formattedLogins"), each with a button that submits that login's address (text) so that the
// scripts send its validation again. Main thread only.
class ValidateLoginTaskViewController : public GenericInboxTableTaskViewController,
                                        public UITableViewDataSource {
public:
    static constexpr const char* CELL_IDENTIFIER = "cell";
    static constexpr double CELL_HEIGHT = 75;

    struct RowModel {
        std::string email;    // submitted
        std::string display;  // shown
    };

    using GenericInboxTableTaskViewController::GenericInboxTableTaskViewController;

    const std::vector<RowModel>& tableItems() const { return tableItems_; }
    double tableHeight() const { return static_cast<double>(tableItems_.size()) * CELL_HEIGHT; }

    void setUpBottomView() override;
    void setUpTaskView() override;

    std::size_t tableViewNumberOfRowsInSection(UITableView& tableView, std::size_t section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
                                                                    const NSIndexPath& indexPath) override;
    double tableViewHeightForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    virtual void onResendButtonTapped(UIButton& sender);
    virtual void resendValidation(const RowModel& row);

private:
    void configureNewCell(ValidateLoginTableViewCell& cell);

    std::vector<RowModel> tableItems_;
};
