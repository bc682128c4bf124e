#include "app/inbox/InboxTaskTable.h"

#include "app/inbox/InboxTaskStyler.h"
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

const InboxTaskTable::Kind* InboxTaskTable::kindOfRow(const GenericInboxTableTaskViewController& task,
                                                      std::size_t row) const {
    if (row >= task.rowCount()) return nullptr;
    std::size_t kind = task.kindOfRow(row);
    return kind < kinds_.size() ? &kinds_[kind] : nullptr;
}

std::size_t InboxTaskTable::numberOfRows(const GenericInboxTableTaskViewController& task) const {
    return task.rowCount();
}

double InboxTaskTable::heightOfRow(const GenericInboxTableTaskViewController& task, std::size_t row) const {
    const Kind* kind = kindOfRow(task, row);
    return kind ? kind->height : 0;
}

double InboxTaskTable::tableHeight(const GenericInboxTableTaskViewController& task) const {
    double height = 0;
    for (std::size_t row = 0; row < task.rowCount(); ++row) height += heightOfRow(task, row);
    return height;
}

std::shared_ptr<UITableViewCell> InboxTaskTable::cellForRow(GenericInboxTableTaskViewController& task,
                                                            UITableView& tableView,
                                                            const NSIndexPath& indexPath) const {
    const Kind* kind = kindOfRow(task, indexPath.row);
    if (!kind) return nullptr;
    auto cell = tableView.dequeueReusableCellWithIdentifier(kind->identifier, indexPath);
    if (!cell || !kind->fill(task, *cell, indexPath.row)) return nullptr;
    return cell;
}

void InboxTaskTable::install(GenericInboxTableTaskViewController& task, const std::shared_ptr<UIView>& holder,
                             bool pinBottom) {
    const auto& table = task.tableView();
    task.rowKinds().registerCells(*table);
    InboxTaskStyler::styleTaskTableView(*table);
    auto self = task.sharedFromThis<GenericInboxTableTaskViewController>();
    table->setDelegate(self);
    table->setDataSource(self);
    UIViewTallyvane::addSubviewsForAutoLayout(holder, {table});
    std::vector<std::shared_ptr<NSLayoutConstraint>> edges{
        table->topAnchor().constraintEqualToAnchor(holder->topAnchor()),
        table->leadingAnchor().constraintEqualToAnchor(holder->leadingAnchor()),
        table->trailingAnchor().constraintEqualToAnchor(holder->trailingAnchor()),
    };
    if (pinBottom) edges.push_back(table->bottomAnchor().constraintEqualToAnchor(holder->bottomAnchor()));
    NSLayoutConstraint::activateConstraints(edges);
    auto height = table->heightAnchor().constraintEqualToConstant(0);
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
    if (tag < 0 || static_cast<std::size_t>(tag) >= rowCount) return std::nullopt;
    return static_cast<std::size_t>(tag);
}
