/*
 * Shows workspaces as rows inside an inbox card and reports the one tapped. setUpBottomView builds
 * the table and the button under it, setUpTaskView turns the task data into tableItems_ and
 * reloads the table, and each layout pass fits the bottom area to the table's content. A row's
 * index travels as the tag of its cell's content view: onRowSelected reads it back, finds the
 * model in tableItems_ and hands it to submit, which passes the workspace on to the inbox. The
 * tags therefore refer to tableItems_ as it was when the cells were configured.
 */
#include "app/inbox/tasks/CopySubmitPolicySettingsTaskViewController.h"

#include "app/inbox/InboxViewController.h"
#include "app/inbox/tasks/CopySubmitPolicySettingsModel.h"
#include "app/inbox/tasks/CopySubmitPolicySettingsTableViewCell.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITapGestureRecognizer.h"

TALLYVANE_REGISTER_CLASS(CopySubmitPolicySettingsTaskViewController);

namespace {
using Self = CopySubmitPolicySettingsTaskViewController;
constexpr double kShownButtonHeight = 34;
}  // namespace

// The views exist from construction on, so the accessors can be used before the card is set up.
// Wiring them waits for setUpBottomView, as sharedFromThis needs a controller that is already held
// by a shared pointer.
CopySubmitPolicySettingsTaskViewController::CopySubmitPolicySettingsTaskViewController()
    : bottomView_(std::make_shared<UIView>()),
      showMoreButton_(std::make_shared<UIButton>()),
      tableView_(std::make_shared<UITableView>()) {}

void CopySubmitPolicySettingsTaskViewController::setUpBottomView() {
    bottomView_->setBackgroundColor(UIColorTallyvane::background());
    bottomView_->setClipsToBounds(true);
    // Starts at 0; viewWillLayoutSubviews gives it the real height.
    taskContentBottomViewHeightContraint_ = NSLayoutConstraint::constraintWithItem(
        bottomView_, NSLayoutAttribute::Height, NSLayoutRelation::Equal, nullptr,
        NSLayoutAttribute::NotAnAttribute, 1, 0);
    // Below required, so that this height gives way when it cannot be met together with the
    // required constraints inside the view.
    taskContentBottomViewHeightContraint_->setPriority(UILayoutPriorityDefaultHigh);
    bottomView_->addConstraint(taskContentBottomViewHeightContraint_);
    addBottomView(bottomView_);
    // The table comes before the button, whose top is anchored to the table's bottom.
    setUpTableView();
    setUpShowMoreButton();
}

void CopySubmitPolicySettingsTaskViewController::setUpTableView() {
    auto& table = *tableView_;
    table.registerNib(UINib::nibWithNibName("CopySubmitPolicySettingsTableViewCell"), CELL_IDENTIFIER);
    auto self = sharedFromThis<Self>();
    table.setDataSource(self);
    table.setDelegate(self);
    table.setBackgroundColor(UIColorTallyvane::background());
    table.setSeparatorStyle(UITableViewCellSeparatorStyle::None);
    table.setRowHeight(UITableViewAutomaticDimension);
    table.setEstimatedRowHeight(CELL_HEIGHT);
    // The bottom area grows to show all rows, so the table has nothing to scroll by itself.
    table.setScrollEnabled(false);
    table.setBounces(false);
    table.setTranslatesAutoresizingMaskIntoConstraints(false);
    bottomView_->addSubview(tableView_);
    // The table gets no bottom or height of its own here. The button's constraints close the chain
    // down to the bottom view, and the table takes what the gap and the button leave.
    NSLayoutConstraint::activateConstraints({
        tableView_->topAnchor().constraintEqualToAnchor(bottomView_->topAnchor()),
        tableView_->leftAnchor().constraintEqualToAnchor(bottomView_->leftAnchor()),
        tableView_->rightAnchor().constraintEqualToAnchor(bottomView_->rightAnchor()),
    });
}

void CopySubmitPolicySettingsTaskViewController::setUpShowMoreButton() {
    auto& button = *showMoreButton_;
    // The controller owns the button, so a strong pointer in the button's action would keep both
    // alive for good.
    std::weak_ptr<Self> weak = sharedFromThis<Self>();
    button.addTarget(
        weak,
        [weak] {
            if (auto self = weak.lock()) self->onShowMoreButtonSelected();
        },
        UIControlEventTouchUpInside);
    button.setTitle("Show More", UIControlStateNormal);
    button.setTitleColor(UIColorTallyvane::brandGreen(), UIControlStateNormal);
    button.layer()->setBorderWidth(1);
    button.layer()->setBorderColor(UIColorTallyvane::brandGreen());
    button.setBackgroundColor(UIColorTallyvane::background());
    button.setContentEdgeInsets(UIEdgeInsets{10, 28, 10, 28});
    button.setClipsToBounds(true);
    button.setTranslatesAutoresizingMaskIntoConstraints(false);
    bottomView_->addSubview(showMoreButton_);
    // Kept in a member so that setShowMoreButtonVisible can collapse the button later.
    showMoreButtonHeightConstraint_ = button.heightAnchor().constraintEqualToConstant(showMoreButtonHeight_);
    NSLayoutConstraint::activateConstraints({
        button.centerXAnchor().constraintEqualToAnchor(bottomView_->centerXAnchor()),
        showMoreButtonHeightConstraint_,
        button.topAnchor().constraintEqualToAnchor(tableView_->bottomAnchor(), showMoreButtonMargin),
        button.bottomAnchor().constraintEqualToAnchor(bottomView_->bottomAnchor()),
    });
}

void CopySubmitPolicySettingsTaskViewController::setUpTaskView() {
    InboxTaskViewController::setUpTaskView();
    // Emptied first, so that a repeated call replaces the rows instead of adding to them.
    tableItems_.clear();
    // Without task data an empty value is read instead, which gives no rows and a hidden button.
    auto data = taskData().value_or(Value());
    shouldShowShowMoreButton_ = ScriptDataReader::requiredBool(data, "shouldShowShowMoreButton");
    setShowMoreButtonVisible(shouldShowShowMoreButton_);
    onShowMoreCallback_ =
        ScriptValue::fromWrappedValue(ScriptDataReader::function(data, "onShowMoreButtonCallback"));
    const Value rows = ScriptDataReader::requiredArray(data, "submitPolicySettings");
    for (const Value& row : rows.asArray()) {
        // make gives nothing for a row that lacks a key, so the indexes in tableItems_ count the
        // usable rows: if the second of three is dropped, the third has index 1.
        if (auto model = CopySubmitPolicySettingsModel::make(row)) tableItems_.push_back(std::move(model));
    }
    tableView_->reloadData();
}

void CopySubmitPolicySettingsTaskViewController::setShowMoreButtonVisible(bool visible) {
    showMoreButton_->setHidden(!visible);
    // The constraint exists once setUpShowMoreButton has run; before that, just the hidden flag
    // changes.
    if (showMoreButtonHeightConstraint_)
        showMoreButtonHeightConstraint_->setConstant(visible ? kShownButtonHeight : 0);
}

void CopySubmitPolicySettingsTaskViewController::viewWillLayoutSubviews() {
    InboxTaskViewController::viewWillLayoutSubviews();
    // Worked out again on each pass, so a height given to setShowMoreButtonHeight lasts until the
    // next one.
    showMoreButtonHeight_ = shouldShowShowMoreButton_ ? kShownButtonHeight : 0;
    if (taskContentBottomViewHeightContraint_)
        taskContentBottomViewHeightContraint_->setConstant(tableView_->contentSize().height +
                                                           showMoreButtonHeight_ + showMoreButtonMargin);
}

void CopySubmitPolicySettingsTaskViewController::viewDidLayoutSubviews() {
    InboxTaskViewController::viewDidLayoutSubviews();
    // Done after layout, when the frame is final: half the height rounds the ends fully, 17 for a
    // height of 34.
    showMoreButton_->layer()->setCornerRadius(showMoreButton_->frame().height() / 2);
}

std::size_t CopySubmitPolicySettingsTaskViewController::tableViewNumberOfRowsInSection(UITableView&,
                                                                                       std::size_t) {
    return tableItems_.size();
}

std::shared_ptr<UITableViewCell> CopySubmitPolicySettingsTaskViewController::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<CopySubmitPolicySettingsTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(CELL_IDENTIFIER, indexPath));
    // A plain cell stands in when the dequeued one is of another class, since the table must be
    // given a cell.
    if (!cell) return std::make_shared<UITableViewCell>();
    const auto& model = *tableItems_.at(indexPath.row);
    if (auto approver = cell->approverLabel()) {
        approver->setText(model.approver());
        // Replaces the heading colour that the cell set in awakeFromNib; the full list page leaves
        // that colour as it is.
        approver->setTextColor(UIColor::blackColor());
    }
    if (auto owners = cell->policyOwnersLabel()) owners->setText(model.policyOwnersText());
    cell->setPolicyOwnerAvatars(model.avatarURLs(), model.numberOfExtras());
    cell->setApproverAvatar(model.approverAvatarURL());
    auto content = cell->contentView();
    // Set at each configuration, because a reused cell still carries the index of its earlier row.
    content->setTag(static_cast<long>(indexPath.row));
    // Added at every configuration; a tap fires only the last one added to the view.
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(sharedFromThis<Self>(), &Self::onRowSelected);
    content->addGestureRecognizer(tap);
    return cell;
}

void CopySubmitPolicySettingsTaskViewController::onRowSelected(
    const std::shared_ptr<UIGestureRecognizer>& sender) {
    auto view = sender ? sender->view() : nullptr;
    // The sign is tested before the cast, which would turn a negative tag into a huge index. With
    // three rows the tags 0 to 2 pass and 3 is ignored, as can happen when the rows were replaced
    // by fewer.
    if (!view || view->tag() < 0 || static_cast<std::size_t>(view->tag()) >= tableItems_.size()) return;
    submit(*tableItems_[static_cast<std::size_t>(view->tag())]);
}

void CopySubmitPolicySettingsTaskViewController::submit(const CopySubmitPolicySettingsModel& model) {
    auto inbox = inboxViewController();
    // Both the inbox and this card's index in it are needed to address the submit, so nothing is
    // sent without either.
    if (!inbox || !taskIndex()) return;
    Value value = Value::Dictionary{{"policyOwner", model.policyOwner()}, {"policyID", model.policyID()}};
    inbox->invokeOnTaskSubmitWithValue(*taskIndex(), value);
}

void CopySubmitPolicySettingsTaskViewController::onShowMoreButtonSelected() {
    // The callback is optional in the task data; without one a tap does nothing.
    if (!onShowMoreCallback_.isAbsent()) VAVIVE::callFunction(onShowMoreCallback_);
}
