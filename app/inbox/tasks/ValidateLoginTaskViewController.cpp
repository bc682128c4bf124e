/*
 * Turns the task's list of logins into table rows and sends the tapped row's address back as the
 * submission. setUpTaskView rebuilds tableItems_ from the task data, then sizes and reloads the
 * table, which styles and fills its cells through the two callbacks in rowKinds. The row number
 * travels in the button's tag: fillLoginCell writes it and onResendButtonTapped reads it back to
 * find the login.
 */
#include "app/inbox/tasks/ValidateLoginTaskViewController.h"

#include "app/inbox/InboxTaskStyler.h"
#include "app/inbox/InboxTaskTable.h"
#include "app/inbox/tasks/InboxTaskRowReader.h"
#include "app/inbox/tasks/ValidateLoginTableViewCell.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(ValidateLoginTaskViewController);

void ValidateLoginTaskViewController::setUpBottomView() {
    auto holder = InboxTaskStyler::makeTableContainerView();
    addBottomView(holder);
    installTable(holder);
}

const InboxTaskTable& ValidateLoginTaskViewController::rowKinds() const {
    using Self = ValidateLoginTaskViewController;
    // Built on the first call and shared by every instance, so it may hold member pointers but
    // nothing that belongs to one controller.
    static const InboxTaskTable kinds({InboxTaskTable::kind<Self, ValidateLoginTableViewCell>(
        "ValidateLoginTableViewCell", CELL_IDENTIFIER, CELL_HEIGHT, &Self::configureNewCell,
        &Self::fillLoginCell)});
    return kinds;
}

void ValidateLoginTaskViewController::setUpTaskView() {
    GenericInboxTableTaskViewController::setUpTaskView();
    // Emptied first, so a repeated set-up replaces the rows instead of adding to them; data
    // without the list leaves the table empty.
    tableItems_.clear();
    auto data = taskData();
    InboxTaskRowReader list("ValidateLogin", data ? *data : Value());
    if (const Value::Array* logins = list.dictionaries("formattedLogins")) {
        for (const Value& login : *logins) {
            InboxTaskRowReader reader("ValidateLogin", login);
            auto email = reader.string("email");
            auto display = reader.string("display");
            // The two strings are dereferenced only once the reader reports the login as well
            // formed. A malformed login is dropped, so rows count the kept logins: if the second
            // of three is malformed, the third becomes row 1.
            if (!reader.isMalformed()) tableItems_.push_back({*email, *display});
        }
    }
    // The height and the reload come after the loop because rowCount() reads tableItems_.
    setTableHeight(tableHeight());
    tableView()->reloadData();
}

void ValidateLoginTaskViewController::fillLoginCell(ValidateLoginTableViewCell& cell, std::size_t row) {
    if (auto label = cell.emailLabel()) {
        label->setText(tableItems_[row].display);
        label->setTextAlignment(NSTextAlignment::Center);
    }
    // Rewritten at each fill, so a cell reused for another row reports its new row.
    if (auto button = cell.resendButton()) button->setTag(static_cast<long>(row));
}

void ValidateLoginTaskViewController::configureNewCell(ValidateLoginTableViewCell& cell) {
    auto button = cell.resendButton();
    if (!button) return;
    button->applySubmitStyle();
    button->titleLabel()->setFont(UIFontTallyvane::appFontBoldOfSize(12));
    InboxTaskTable::addRowButtonTarget<ValidateLoginTaskViewController>(
        *this, button, &ValidateLoginTaskViewController::onResendButtonTapped);
}

void ValidateLoginTaskViewController::onResendButtonTapped(UIButton& sender) {
    // The tag is checked against the current number of rows; when no row comes back, nothing is
    // submitted and tableItems_ is not indexed.
    if (auto row = InboxTaskTable::rowOfTag(sender, tableItems_.size())) resendValidation(tableItems_[*row]);
}

void ValidateLoginTaskViewController::resendValidation(const RowModel& row) {
    InboxTaskTable::submit(*this, Value(row.email));
}
