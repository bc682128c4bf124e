/*
 * Puts a task's table into its card and carries taps in the rows back to the inbox page. install
 * runs first: it leaves the height constraint with the task, where setTableHeight later finds it.
 * A tap comes back as a button, whose tag rowOfTag turns into a row, and the task's answer leaves
 * through submit.
 */
#include "app/inbox/tasks/InboxTaskTable.h"

#include "app/inbox/GenericInboxTableTaskViewController.h"
#include "app/inbox/InboxTaskStyler.h"
#include "app/inbox/InboxViewController.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewDataSource.h"

void InboxTaskTable::install(GenericInboxTableTaskViewController& task, const std::shared_ptr<UIView>& holder,
                             const CellNibs& nibs, bool pinBottom) {
    const auto& table = task.tableView();
    for (const auto& [nib, identifier] : nibs) table->registerNib(UINib::nibWithNibName(nib), identifier);
    InboxTaskStyler::styleTaskTableView(*table);
    table->setDelegate(task.sharedFromThis<GenericInboxTableTaskViewController>());
    table->setDataSource(std::dynamic_pointer_cast<UITableViewDataSource>(task.sharedFromThis<NSObject>()));
    // Off, so that no constraints made from the frame compete with the ones below.
    table->setTranslatesAutoresizingMaskIntoConstraints(false);
    holder->addSubview(table);
    std::vector<std::shared_ptr<NSLayoutConstraint>> edges{
        table->topAnchor().constraintEqualToAnchor(holder->topAnchor()),
        table->leadingAnchor().constraintEqualToAnchor(holder->leadingAnchor()),
        table->trailingAnchor().constraintEqualToAnchor(holder->trailingAnchor()),
    };
    if (pinBottom) edges.push_back(table->bottomAnchor().constraintEqualToAnchor(holder->bottomAnchor()));
    NSLayoutConstraint::activateConstraints(edges);
    auto height = table->heightAnchor().constraintEqualToConstant(0);
    // Lowered before activation, so a height of 0 never applies as a required constraint. With
    // rows of 725 in a holder limited to 400, the table ends up 400 high.
    height->setPriority(UILayoutPriorityDefaultLow);
    height->setActive(true);
    task.setTableViewHeightContraint(height);
    task.setUpTableViewMask();
}

void InboxTaskTable::setTableHeight(GenericInboxTableTaskViewController& task, double height) {
    if (auto constraint = task.tableViewHeightContraint()) constraint->setConstant(height);
}

void InboxTaskTable::submit(InboxTaskViewController& task, const Value& value) {
    auto page = task.inboxViewController();
    if (!page || !task.taskIndex()) return;
    page->invokeOnTaskSubmitWithValue(*task.taskIndex(), value);
}

std::optional<std::size_t> InboxTaskTable::rowOfTag(const UIView& sender, std::size_t rowCount) {
    long tag = sender.tag();
    // The sign is checked before the cast, which would turn -1 into a huge number. With three rows
    // the tags 0 to 2 pass and 3 gives nothing.
    if (tag < 0 || static_cast<std::size_t>(tag) >= rowCount) return std::nullopt;
    return static_cast<std::size_t>(tag);
}
