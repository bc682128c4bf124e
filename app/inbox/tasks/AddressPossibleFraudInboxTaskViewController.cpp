/*
 * Turns the task's data into a table of flagged transactions and sends the user's verdict on one
 * of them. setUpTaskView parses the data into tableItems_, which then drives the row count, the
 * table height and the cell contents. Each button carries its row index as a tag, and a press
 * turns that tag back into an item before submitAction builds the answer.
 */
#include "app/inbox/tasks/AddressPossibleFraudInboxTaskViewController.h"

#include "app/inbox/InboxTaskStyler.h"
#include "app/inbox/InboxTaskTable.h"
#include "app/inbox/tasks/AddressPossibleFraudTableViewCell.h"
#include "app/inbox/tasks/InboxTaskRowReader.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(AddressPossibleFraudInboxTaskViewController);

namespace {
constexpr const char* kTaskType = "AddressPossibleFraud";

// Gives a button a white face with its title and a one-point border in the same colour.
void styleOutlined(UIButton& button, const std::shared_ptr<UIColor>& color) {
    button.titleLabel()->setFont(UIFontTallyvane::appFontBoldOfSize(14));
    button.setTitleColor(color, UIControlStateNormal);
    button.setBackgroundColor(UIColor::whiteColor());
    button.layer()->setBorderWidth(1);
    button.layer()->setBorderColor(color);
    // Half the height makes round ends: a button 36 high gets a radius of 18. The height is read
    // once, here, so a later change of size needs a new radius.
    button.layer()->setCornerRadius(button.bounds().height() / 2);
    button.setClipsToBounds(true);
}
}  // namespace

void AddressPossibleFraudInboxTaskViewController::setUpBottomView() {
    auto holder = InboxTaskStyler::makeTableContainerView();
    addBottomView(holder);
    installTable(holder);
}

const InboxTaskTable& AddressPossibleFraudInboxTaskViewController::rowKinds() const {
    using Self = AddressPossibleFraudInboxTaskViewController;
    // Built once and shared by all instances of this controller, which is why the handlers are
    // given as member pointers and not bound to one object.
    static const InboxTaskTable kinds({InboxTaskTable::kind<Self, AddressPossibleFraudTableViewCell>(
        "AddressPossibleFraudTableViewCell", CELL_IDENTIFIER, CELL_HEIGHT, &Self::setUpFraudCell,
        &Self::fillFraudCell)});
    return kinds;
}

void AddressPossibleFraudInboxTaskViewController::setUpTaskView() {
    GenericInboxTableTaskViewController::setUpTaskView();
    // Emptied first so that a repeated set-up replaces the rows and doesn't append them again.
    tableItems_.clear();
    auto data = taskData();
    // Without task data the reader gets an empty value.
    InboxTaskRowReader list(kTaskType, data ? *data : Value());
    if (const Value::Array* rows = list.dictionaries("flaggedTransactions")) {
        for (const Value& row : *rows) {
            InboxTaskRowReader reader(kTaskType, row);
            auto identity = reader.string("identityLabel");
            auto transaction = reader.string("transactionInfoLabel");
            auto cardID = reader.integer("cardID");
            auto state = reader.integer("currentFraudState");
            // The check must stay between the reads and the dereferences below. A malformed row is
            // left out whole, and the rows after it are still read.
            if (reader.isMalformed()) continue;
            tableItems_.push_back({*identity, *transaction, *cardID, *state});
        }
    }
    // The height depends on the items, so it is set after parsing: three rows of 140 make 420.
    setTableHeight(calculateTableHeight());
    tableView()->reloadData();
}

void AddressPossibleFraudInboxTaskViewController::fillFraudCell(AddressPossibleFraudTableViewCell& cell,
                                                                std::size_t row) {
    const RowModel& item = tableItems_[row];
    if (auto label = cell.identityLabel()) label->setText(item.identityInfo);
    if (auto label = cell.transactionInfoLabel()) label->setText(item.transactionInfo);
    // The tag is the index into tableItems_ and has to be written on every fill, since a reused
    // cell may still carry the index of another row.
    for (const auto& button : {cell.confirmFraudButton(), cell.clearFraudButton()})
        if (button) button->setTag(static_cast<long>(row));
}

// Styles and wires the buttons without knowing the row; the handlers find it from the tag at the
// time of the press.
void AddressPossibleFraudInboxTaskViewController::setUpFraudCell(AddressPossibleFraudTableViewCell& cell) {
    using Self = AddressPossibleFraudInboxTaskViewController;
    if (auto confirm = cell.confirmFraudButton()) {
        styleOutlined(*confirm, UIColorTallyvane::brandRed());
        InboxTaskTable::addRowButtonTarget<Self>(*this, confirm, &Self::onConfirmFraudButtonTapped);
    }
    if (auto clear = cell.clearFraudButton()) {
        styleOutlined(*clear, UIColorTallyvane::brandGreen());
        InboxTaskTable::addRowButtonTarget<Self>(*this, clear, &Self::onClearFraudButtonTapped);
    }
}

void AddressPossibleFraudInboxTaskViewController::onConfirmFraudButtonTapped(UIButton& sender) {
    // The current item count is passed along with the tag, and nothing is submitted when no row
    // comes back.
    if (auto row = InboxTaskTable::rowOfTag(sender, tableItems_.size()))
        submitAction(ACTION_CONFIRM_FRAUD, &tableItems_[*row]);
}

void AddressPossibleFraudInboxTaskViewController::onClearFraudButtonTapped(UIButton& sender) {
    if (auto row = InboxTaskTable::rowOfTag(sender, tableItems_.size()))
        submitAction(ACTION_CLEAR_FRAUD, &tableItems_[*row]);
}

// Both numbers go out as text: confirming card 42 in state 1 gives "action" "confirm_fraud",
// "cardID" "42" and "currentFraudState" "1". With a null row the action is sent alone.
void AddressPossibleFraudInboxTaskViewController::submitAction(const std::string& action,
                                                               const RowModel* row) {
    Value::Dictionary value{{"action", Value(action)}};
    if (row) {
        value.set("cardID", Value(std::to_string(row->cardID)));
        value.set("currentFraudState", Value(std::to_string(row->currentFraudState)));
    }
    InboxTaskTable::submit(*this, Value(std::move(value)));
}
