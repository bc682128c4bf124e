/*
 * Shows the first few reports of the task data as rows in an inbox card and reuses the card's
 * dismiss button to ask the scripts for the rest. setUpBottomView puts the table in a container
 * whose height constraint starts at 0, setUpTaskView turns the data into tableItems_ and reloads
 * the table, and viewWillLayoutSubviews copies the table's content height into that constraint.
 * The data source methods read tableItems_ alone. Taps end in callDataFunction, which looks the
 * function up in the task data.
 */
#include "app/inbox/tasks/StarredReportsInboxTaskViewController.h"

#include <algorithm>

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/tasks/StarredReportModel.h"
#include "app/inbox/tasks/StarredReportTableViewCell.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/runtime/ScriptValue.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(StarredReportsInboxTaskViewController);

namespace {
constexpr double kEstimatedRowHeight = 133;
constexpr double kShowMoreTopSpacing = 10;
// The list reaches beyond the card's bottom area: 10 above and below, 15 on each side.
constexpr UIEdgeInsets kListInsets{-10, -15, -10, -15};
// Matches the 15 by which kListInsets widens the list on each side, so the row padding takes back
// what the wider list adds: -15 + 15 = 0.
constexpr double kRowHorizontalPadding = 15;
}  // namespace

StarredReportsInboxTaskViewController::StarredReportsInboxTaskViewController()
    : tableView_(std::make_shared<UITableView>()) {}

void StarredReportsInboxTaskViewController::setUpBottomView() {
    auto container = std::make_shared<UIView>();
    addBottomView(container, kListInsets);
    // With no second item the constant alone is the height: 0 until viewWillLayoutSubviews writes
    // the real one.
    taskContentBottomViewHeightContraint_ =
        NSLayoutConstraint::constraintWithItem(container, NSLayoutAttribute::Height, NSLayoutRelation::Equal,
                                               nullptr, NSLayoutAttribute::NotAnAttribute, 1, 0);
    // Below required priority, so Auto Layout can give up this height when it conflicts with a
    // required constraint instead of finding the layout unsatisfiable.
    taskContentBottomViewHeightContraint_->setPriority(UILayoutPriorityDefaultHigh);
    container->addConstraint(taskContentBottomViewHeightContraint_);
    setUpTableView(container);
}

void StarredReportsInboxTaskViewController::setUpTableView(const std::shared_ptr<UIView>& container) {
    auto& table = *tableView_;
    // The identifier must be registered before the first dequeue in
    // tableViewCellForRowAtIndexPath, which uses the same one.
    table.registerNib(UINib::nibWithNibName("StarredReportTableViewCell"), STARRED_REPORT_CELL_IDENTIFIER);
    // Works only once a shared_ptr owns this object, so this setup can't move into the
    // constructor.
    auto self = sharedFromThis<StarredReportsInboxTaskViewController>();
    table.setDataSource(self);
    table.setDelegate(self);
    table.setScrollEnabled(false);
    table.setBounces(false);
    table.setSeparatorStyle(UITableViewCellSeparatorStyle::None);
    // The estimate only serves until a row is measured; automatic dimension takes the real height
    // from the cell's own constraints.
    table.setEstimatedRowHeight(kEstimatedRowHeight);
    table.setRowHeight(UITableViewAutomaticDimension);
    // Otherwise the autoresizing mask would add constraints of its own that conflict with the four
    // anchors below.
    table.setTranslatesAutoresizingMaskIntoConstraints(false);
    container->addSubview(tableView_);
    NSLayoutConstraint::activateConstraints({
        tableView_->topAnchor().constraintEqualToAnchor(container->topAnchor()),
        tableView_->leftAnchor().constraintEqualToAnchor(container->leftAnchor()),
        tableView_->bottomAnchor().constraintEqualToAnchor(container->bottomAnchor()),
        tableView_->rightAnchor().constraintEqualToAnchor(container->rightAnchor()),
    });
}

void StarredReportsInboxTaskViewController::setUpTaskView() {
    InboxTaskViewController::setUpTaskView();
    // Cleared before the data is read, so missing data or a "starredReports" that is no array
    // leaves an empty table instead of the previous rows.
    tableItems_.clear();
    auto data = taskData();
    const Value* reports = data ? data->find("starredReports") : nullptr;
    if (reports && reports->isArray()) {
        const auto& list = reports->asArray();
        // A row the scripts sent incomplete is left out; "Show more" still follows the list.
        for (std::size_t i = 0; i < std::min(list.size(), MAX_REPORTS_TO_SHOW); ++i) {
            if (auto model = StarredReportModel::make(list[i])) tableItems_.push_back(std::move(model));
        }
        // Compares the number sent, not the number kept. Three reports give false and four give
        // true; with five sent and one of the first three unusable, two rows show and the flag is
        // still true.
        shouldShowShowMoreButton_ = list.size() > MAX_REPORTS_TO_SHOW;
    }
    // Must follow the loop, because the table asks for its row count and cells from tableItems_.
    tableView_->reloadData();
    genericInboxTask()->setIsDismissable(shouldShowShowMoreButton_);
}

void StarredReportsInboxTaskViewController::viewDidLoad() {
    InboxTaskViewController::viewDidLoad();
    // The queued block may run after the card is gone; the weak pointer neither keeps the card
    // alive nor touches a dead one.
    std::weak_ptr<StarredReportsInboxTaskViewController> weak =
        sharedFromThis<StarredReportsInboxTaskViewController>();
    // After the base has laid out the dismiss strip.
    DispatchQueue::main().async([weak] {
        if (auto self = weak.lock()) self->styleShowMoreButton(self->genericInboxTask()->dismissButton());
    });
}

// The title and the spacing are handled separately, so a missing button doesn't stop the spacing
// from being set.
void StarredReportsInboxTaskViewController::styleShowMoreButton(
    const std::shared_ptr<TallyvaneSubmitButton>& button) {
    if (button) {
        button->setTitle("Show more", UIControlStateNormal);
        button->setTitleColor(UIColorTallyvane::textHeading(), UIControlStateNormal);
        button->layoutIfNeeded();
    }
    if (auto spacing = genericInboxTask()->skipContainerTopConstraint())
        spacing->setConstant(kShowMoreTopSpacing);
}

// Runs on each layout pass, so a content height first based on row estimates is replaced once the
// rows are measured. The constraint is null until setUpBottomView has run, hence the check.
void StarredReportsInboxTaskViewController::viewWillLayoutSubviews() {
    InboxTaskViewController::viewWillLayoutSubviews();
    if (taskContentBottomViewHeightContraint_)
        taskContentBottomViewHeightContraint_->setConstant(tableView_->contentSize().height);
}

std::size_t StarredReportsInboxTaskViewController::tableViewNumberOfRowsInSection(UITableView&, std::size_t) {
    return tableItems_.size();
}

std::shared_ptr<UITableViewCell> StarredReportsInboxTaskViewController::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<StarredReportTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(STARRED_REPORT_CELL_IDENTIFIER, indexPath));
    if (!cell) return std::make_shared<UITableViewCell>();
    const std::size_t row = indexPath.row;
    // setUpTaskView stores only non-null models, so the dereference holds; at() throws for a row
    // outside the list.
    cell->configure(*tableItems_.at(row));
    cell->setHorizontalPadding(kRowHorizontalPadding);
    std::weak_ptr<StarredReportsInboxTaskViewController> weak =
        sharedFromThis<StarredReportsInboxTaskViewController>();
    // The row is captured by value because indexPath is a reference that need not outlive this
    // call.
    UIViewTallyvane::addTouchUpInsideAction(cell->actionButton(), [weak, row] {
        if (auto self = weak.lock())
            self->callDataFunction("onStarredReportActionButtonTappedCallback", {Value(row)});
    });
    return cell;
}

void StarredReportsInboxTaskViewController::dismissTask() {
    callDataFunction("onShowMoreTapCallback", {});
}

void StarredReportsInboxTaskViewController::callDataFunction(const std::string& key,
                                                             const std::vector<Value>& arguments) {
    auto data = taskData();
    if (!data) return;
    // A missing function, or another kind of value, calls nothing.
    VAVIVE::callFunction(ScriptValue::fromWrappedValue(ScriptDataReader::function(*data, key)), arguments);
}
