/*
 * Turns a row's kind, an index into kinds_, into a nib registration, a height and a filled cell,
 * and passes a task's result on to its page. install registers the cells and must run before
 * cellOfKind, which dequeues them by the same identifiers.
 */
#include "app/inbox/InboxTaskTable.h"

#include "app/inbox/InboxTaskStyler.h"
#include "app/inbox/InboxTaskViewController.h"
#include "app/inbox/InboxViewController.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/uikit/NSIndexPath.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"

void InboxTaskTable::registerCells(UITableView& tableView) const {
    for (const Kind& kind : kinds_)
        tableView.registerNib(UINib::nibWithNibName(kind.nibName), kind.identifier);
}

double InboxTaskTable::heightOfKind(std::size_t kind) const {
    return kind < kinds_.size() ? kinds_[kind].height : 0;
}

std::shared_ptr<UITableViewCell> InboxTaskTable::cellOfKind(std::size_t kind, InboxTaskViewController& task,
                                                            UITableView& tableView,
                                                            const NSIndexPath& indexPath) const {
    if (kind >= kinds_.size()) return nullptr;
    auto cell = tableView.dequeueReusableCellWithIdentifier(kinds_[kind].identifier, indexPath);
    // The null check comes first because fill takes the cell by reference. A fill that answers
    // false drops the cell.
    if (!cell || !kinds_[kind].fill(task, *cell, indexPath.row)) return nullptr;
    return cell;
}

std::shared_ptr<NSLayoutConstraint> InboxTaskTable::install(const std::shared_ptr<UITableView>& table,
                                                            const std::shared_ptr<UIView>& holder,
                                                            bool pinBottom) const {
    registerCells(*table);
    InboxTaskStyler::styleTaskTableView(*table);
    // The table must be inside the holder before the edge constraints between them are activated.
    UIViewTallyvane::addSubviewsForAutoLayout(holder, {table});
    std::vector<std::shared_ptr<NSLayoutConstraint>> edges{
        table->topAnchor().constraintEqualToAnchor(holder->topAnchor()),
        table->leadingAnchor().constraintEqualToAnchor(holder->leadingAnchor()),
        table->trailingAnchor().constraintEqualToAnchor(holder->trailingAnchor()),
    };
    if (pinBottom) edges.push_back(table->bottomAnchor().constraintEqualToAnchor(holder->bottomAnchor()));
    NSLayoutConstraint::activateConstraints(edges);
    auto height = table->heightAnchor().constraintEqualToConstant(0);
    // The priority is lowered before activation, because UIKit does not allow an active constraint
    // to go from required to optional. With the bottom pinned, rows of 900 points in a holder
    // capped at 464 then give a table of 464 that scrolls.
    height->setPriority(UILayoutPriorityDefaultLow);
    height->setActive(true);
    return height;
}

void InboxTaskTable::submit(InboxTaskViewController& task, const Value& value) {
    auto page = task.inboxViewController();
    if (!page || !task.taskIndex()) return;
    page->invokeOnTaskSubmitWithValue(*task.taskIndex(), value);
}

std::optional<std::size_t> InboxTaskTable::rowOfTag(const UIView& sender, std::size_t rowCount) {
    long tag = sender.tag();
    // With 3 rows, tags 0 to 2 are answered, while -1 and 3 give nothing. A view's tag is 0 by
    // default, so a button that was never tagged names the first row.
    if (tag < 0 || static_cast<std::size_t>(tag) >= rowCount) return std::nullopt;
    return static_cast<std::size_t>(tag);
}
