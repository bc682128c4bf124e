/*
 * Lists requests to join workspaces, grouped under headers, and submits the user's decision on one
 * or all of them. setUpTaskView flattens the task's groups into tableItems_, where headers and
 * requests share one index. That index picks the kind of cell, fills it and becomes the tag of its
 * buttons, so a tap can be traced back to its request. Row taps and the button below the table all
 * end in submitAction. setUpBottomView creates the table, so it has to run before setUpTaskView.
 */
#include "app/inbox/tasks/AcceptPolicyJoinRequestInboxTaskViewController.h"

#include "app/inbox/InboxTaskStyler.h"
#include "app/inbox/InboxTaskTable.h"
#include "app/inbox/tasks/AcceptPolicyJoinRequestHeaderTableViewCell.h"
#include "app/inbox/tasks/AcceptPolicyJoinRequestTableViewCell.h"
#include "app/inbox/tasks/InboxTaskRowReader.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/TallyvaneSubmitButtonBuilder.h"
#include "app/uikit/TallyvaneSubmitButtonConstants.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIImageViewLoading.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(AcceptPolicyJoinRequestInboxTaskViewController);

namespace {
constexpr const char* kTaskType = "AcceptPolicyJoinRequest";
// The kinds of the table's rows, as `rowKinds()` lists them.
enum RowKind : std::size_t { kHeaderRow, kRequestRow };
}  // namespace

const InboxTaskTable& AcceptPolicyJoinRequestInboxTaskViewController::rowKinds() const {
    using Self = AcceptPolicyJoinRequestInboxTaskViewController;
    // The order must match RowKind, since kindOfRow returns a position in this list: 0 for
    // headers, 1 for requests. The list is static and shared by all controllers, so it holds
    // member function pointers and no particular object. Headers need no set-up step, hence the
    // nullptr.
    static const InboxTaskTable kinds({
        InboxTaskTable::kind<Self, AcceptPolicyJoinRequestHeaderTableViewCell>(
            "AcceptPolicyJoinRequestHeaderTableViewCell", HEADER_IDENTIFIER, HEADER_HEIGHT, nullptr,
            &Self::fillHeaderCell),
        InboxTaskTable::kind<Self, AcceptPolicyJoinRequestTableViewCell>(
            "AcceptPolicyJoinRequestTableViewCell", CELL_IDENTIFIER, CELL_HEIGHT, &Self::setUpRequestCell,
            &Self::fillRequestCell),
    });
    return kinds;
}

std::size_t AcceptPolicyJoinRequestInboxTaskViewController::kindOfRow(std::size_t row) const {
    // The size is tested before the item is read; a row past the end counts as a request row.
    return row < tableItems_.size() && tableItems_[row]->isHeader() ? kHeaderRow : kRequestRow;
}

void AcceptPolicyJoinRequestInboxTaskViewController::setUpBottomView() {
    auto holder = InboxTaskStyler::makeTableContainerView();
    addBottomView(holder);
    auto self = sharedFromThis<AcceptPolicyJoinRequestInboxTaskViewController>();
    acceptAllButton_ =
        TallyvaneSubmitButtonBuilder(
            holder, TallyvaneSubmitButtonBuilder::TallyvaneSubmitButtonType::submit,
            [&](TallyvaneSubmitButtonBuilder& builder) {
                builder.title = "Accept All";
                // A press on this button comes back through customViewPressed.
                builder.customOnPressViewDelegate = self;
                builder.applyConstraint = [](const std::shared_ptr<TallyvaneSubmitButton>& button) {
                    // This lambda captures nothing and takes the holder from the button's
                    // superview, so the button must already be in the holder when it runs.
                    auto holder = button->superview();
                    button->setTranslatesAutoresizingMaskIntoConstraints(false);
                    NSLayoutConstraint::activateConstraints({
                        button->heightAnchor().constraintEqualToConstant(
                            TallyvaneSubmitButtonConstants::height),
                        button->leadingAnchor().constraintEqualToAnchor(
                            holder->leadingAnchor(), TallyvaneSubmitButtonConstants::sideMargin),
                        holder->trailingAnchor().constraintEqualToAnchor(
                            button->trailingAnchor(), TallyvaneSubmitButtonConstants::sideMargin),
                        button->bottomAnchor().constraintEqualToAnchor(holder->bottomAnchor()),
                    });
                };
            })
            .build();
    installTable(holder, false);
    // The button's top hangs on the table, which exists only after installTable, so this
    // constraint cannot be among those set while the button is built.
    acceptAllButton_->topAnchor()
        .constraintEqualToAnchor(tableView()->bottomAnchor(), buttonSpacing)
        ->setActive(true);
}

void AcceptPolicyJoinRequestInboxTaskViewController::setUpTaskView() {
    GenericInboxTableTaskViewController::setUpTaskView();
    // appendGroup only adds items, so without the clear a second set-up would show the earlier
    // requests again.
    tableItems_.clear();
    auto data = taskData();
    const Value* groups = data ? data->find("joinRequests") : nullptr;
    if (groups && groups->isDictionary()) {
        // The key of each entry is the workspace's ID; the group itself holds its name and
        // requests.
        for (const auto& [policyID, group] : groups->asDictionary()) appendGroup(policyID, group);
    } else {
        DAVOLogManager::logInfo(DAVOLogManager::logMessage(
            "%@ task: no valid \"joinRequests\", the entry is left out", {kTaskType}));
    }
    // Runs after the list is filled, and also when it stayed empty, so rows from an earlier set-up
    // disappear from the table.
    setTableHeight(calculateTableHeight());
    tableView()->reloadData();
}

// Adds one group to tableItems_ as a header followed by its requests. Each request row carries the
// policyID, because submitAction needs it and the header is not looked up again.
void AcceptPolicyJoinRequestInboxTaskViewController::appendGroup(const std::string& policyID,
                                                                 const Value& group) {
    InboxTaskRowReader reader(kTaskType, group);
    auto name = reader.string("policyName");
    const Value::Array* requests = reader.dictionaries("requests");
    // The fields are read first and checked together. A malformed group is left out whole, and the
    // check has to stand before name and requests are dereferenced.
    if (reader.isMalformed()) return;
    tableItems_.push_back(std::make_shared<HeaderModel>(*name));
    for (const Value& request : *requests) {
        InboxTaskRowReader row(kTaskType, request);
        auto email = row.string("email");
        auto avatarURL = row.url("avatarURL");
        auto displayName = row.string("requesterDisplayName");
        // A malformed request costs only its own row. A group of three requests with one malformed
        // adds a header and two rows; a group with no usable request still shows its header.
        if (row.isMalformed()) continue;
        tableItems_.push_back(std::make_shared<RowModel>(*email, avatarURL, policyID, *displayName));
    }
}

void AcceptPolicyJoinRequestInboxTaskViewController::fillHeaderCell(
    AcceptPolicyJoinRequestHeaderTableViewCell& cell, std::size_t row) {
    // The cast is unchecked and relies on kindOfRow, which gives the header kind only to items
    // whose isHeader is true.
    const auto& header = static_cast<const HeaderModel&>(*tableItems_[row]);
    if (auto label = cell.policyNameLabel()) label->setText(header.policyName);
}

void AcceptPolicyJoinRequestInboxTaskViewController::fillRequestCell(
    AcceptPolicyJoinRequestTableViewCell& cell, std::size_t row) {
    // Also an unchecked cast: the row must lie inside tableItems_ and must not be a header.
    const auto& request = static_cast<const RowModel&>(*tableItems_[row]);
    if (auto avatar = cell.avatarImageView())
        UIImageViewLoading::loadImage(avatar, request.avatarURL->absoluteString(),
                                      std::string(placeholderAvatarName));
    if (auto label = cell.displayNameLabel()) label->setText(request.requesterDisplayName);
    // The tag counts the headers too: it is the index in tableItems.
    for (const auto& button : {cell.acceptButton(), cell.ignoreButton()})
        if (button) button->setTag(static_cast<long>(row));
}

// Prepares what does not depend on the row. The button targets are given no row; the handlers find
// it through the tag set by fillRequestCell, so a reused cell acts for the request it last showed.
void AcceptPolicyJoinRequestInboxTaskViewController::setUpRequestCell(
    AcceptPolicyJoinRequestTableViewCell& cell) {
    if (auto avatar = cell.avatarImageView()) {
        // Half the width turns a square avatar into a circle: 40 points wide gives a radius of 20.
        // The radius is worked out once from the current bounds and does not follow a later
        // resize; clipping is what cuts the image to the shape.
        avatar->layer()->setCornerRadius(avatar->bounds().width() / 2);
        avatar->setClipsToBounds(true);
    }
    using Self = AcceptPolicyJoinRequestInboxTaskViewController;
    if (auto accept = cell.acceptButton()) {
        accept->applySubmitStyle();
        accept->titleLabel()->setFont(UIFontTallyvane::appFontBoldOfSize(12));
        InboxTaskTable::addRowButtonTarget<Self>(*this, accept, &Self::onAcceptButtonTapped);
    }
    if (auto ignore = cell.ignoreButton()) {
        ignore->applyCancelStyle();
        ignore->titleLabel()->setFont(UIFontTallyvane::appFontBoldOfSize(12));
        InboxTaskTable::addRowButtonTarget<Self>(*this, ignore, &Self::onIgnoreButtonTapped);
    }
}

// Finds the request behind a tapped button. The pointer belongs to tableItems_ and is valid only
// while the item stays there, so it must not be kept past the next setUpTaskView.
const AcceptPolicyJoinRequestInboxTaskViewController::RowModel*
AcceptPolicyJoinRequestInboxTaskViewController::requestOfTag(const UIView& sender) const {
    auto index = InboxTaskTable::rowOfTag(sender, tableItems_.size());
    if (!index) return nullptr;
    // The cast gives null for a header. With a header at 0 and requests at 1 and 2, tag 2 gives
    // the second request and tag 0 gives nullptr, so the handlers submit nothing.
    return dynamic_cast<const RowModel*>(tableItems_[*index].get());
}

void AcceptPolicyJoinRequestInboxTaskViewController::onAcceptButtonTapped(UIButton& sender) {
    if (const RowModel* row = requestOfTag(sender)) submitAction(ACTION_ACCEPT, row);
}

void AcceptPolicyJoinRequestInboxTaskViewController::onIgnoreButtonTapped(UIButton& sender) {
    if (const RowModel* row = requestOfTag(sender)) submitAction(ACTION_REJECT, row);
}

void AcceptPolicyJoinRequestInboxTaskViewController::customViewPressed(const std::shared_ptr<UIView>&) {
    // The null row leaves policyID and email out, as this action is not about a single request.
    submitAction(ACTION_ACCEPT_ALL, nullptr);
}

// Sends the action to the Inbox as a dictionary. With a row, policyID and email are both added,
// since an email alone does not tell which workspace is meant when someone asks to join two.
void AcceptPolicyJoinRequestInboxTaskViewController::submitAction(const std::string& action,
                                                                  const RowModel* row) {
    Value::Dictionary value{{"action", Value(action)}};
    if (row) {
        value.set("policyID", Value(row->policyID));
        value.set("email", Value(row->email));
    }
    InboxTaskTable::submit(*this, Value(std::move(value)));
}
