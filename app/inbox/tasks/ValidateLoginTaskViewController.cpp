#include "app/inbox/tasks/ValidateLoginTaskViewController.h"

#include "app/inbox/InboxTaskStyler.h"
#include "app/inbox/tasks/InboxTaskRowReader.h"
#include "app/inbox/tasks/InboxTaskTable.h"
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
    InboxTaskTable::install(*this, holder, {{"ValidateLoginTableViewCell", CELL_IDENTIFIER}});
}

void ValidateLoginTaskViewController::setUpTaskView() {
    GenericInboxTableTaskViewController::setUpTaskView();
    tableItems_.clear();
    auto data = taskData();
    InboxTaskRowReader list("ValidateLogin", data ? *data : Value());
    if (const Value::Array* logins = list.dictionaries("formattedLogins")) {
        for (const Value& login : *logins) {
            InboxTaskRowReader reader("ValidateLogin", login);
            auto email = reader.string("email");
            auto display = reader.string("display");
            if (!reader.isMalformed()) tableItems_.push_back({*email, *display});
        }
    }
    InboxTaskTable::setTableHeight(*this, tableHeight());
    tableView()->reloadData();
}

std::size_t ValidateLoginTaskViewController::tableViewNumberOfRowsInSection(UITableView&, std::size_t) {
    return tableItems_.size();
}

double ValidateLoginTaskViewController::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) {
    return CELL_HEIGHT;
}

std::shared_ptr<UITableViewCell> ValidateLoginTaskViewController::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<ValidateLoginTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(CELL_IDENTIFIER, indexPath));
    if (!cell || indexPath.row >= tableItems_.size()) return cell;
    const RowModel& row = tableItems_[indexPath.row];
    if (markFirstUse(*cell)) configureNewCell(*cell);
    if (auto label = cell->emailLabel()) {
        label->setText(row.display);
        label->setTextAlignment(NSTextAlignment::Center);
    }
    if (auto button = cell->resendButton()) button->setTag(static_cast<long>(indexPath.row));
    return cell;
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
    if (auto row = InboxTaskTable::rowOfTag(sender, tableItems_.size())) resendValidation(tableItems_[*row]);
}

void ValidateLoginTaskViewController::resendValidation(const RowModel& row) {
    InboxTaskTable::submit(*this, Value(row.email));
}
