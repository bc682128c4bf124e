/*
 * Shows one of two cards, chosen by whether the task data holds a usable list of policies.
 * setUpTaskView makes the choice again on each call: it rebuilds tableItems_ from the data or
 * shows the prompt, then sizes and reloads the table. tableItems_ is the shared state: the row
 * count, the cell contents and a button's tag all refer to it, not to the list in the data. Both
 * cards answer with a submit, a policyID from a row or 0 from the prompt.
 */
#include "app/inbox/tasks/JoinExistingPoliciesInboxTaskViewController.h"

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/InboxTaskTable.h"
#include "app/inbox/tasks/InboxTaskRowReader.h"
#include "app/inbox/tasks/JoinExistingPolicyTableViewCell.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/TallyvaneSubmitButtonBuilder.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIImageViewLoading.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(JoinExistingPoliciesInboxTaskViewController);

namespace {
constexpr const char* kTaskType = "JoinExistingPolicies";
constexpr double kMaximumScreenShare = 0.5;
constexpr double kPromptImageHeight = 150;

// The result points into `data` and can be used only while that lives. An empty list is still a
// listing, with no rows, while one entry that is no dictionary makes the whole list count as
// absent.
const Value::Array* policiesIn(const std::optional<Value>& data) {
    const Value* policies = data ? data->find("policies") : nullptr;
    if (!policies || !policies->isArray()) return nullptr;
    for (const Value& policy : policies->asArray())
        if (!policy.isDictionary()) return nullptr;
    return &policies->asArray();
}
}  // namespace

bool JoinExistingPoliciesInboxTaskViewController::hasPolicies() const {
    return policiesIn(taskData()) != nullptr;
}

// Follows the same test as setUpTaskView, so the title stands apart just when the prompt shows it
// at the top.
bool JoinExistingPoliciesInboxTaskViewController::combinesTitleAndMessage() {
    return hasPolicies();
}

void JoinExistingPoliciesInboxTaskViewController::viewDidLoad() {
    GenericInboxTableTaskViewController::viewDidLoad();
    auto dismiss = genericInboxTask()->dismissButton();
    if (!dismiss) return;
    // The layout is forced inside the block, so the new title takes its place while animations are
    // off and not in a later, animated pass.
    UIView::performWithoutAnimation([&] {
        dismiss->setTitle("I don't want to join an existing team", UIControlStateNormal);
        dismiss->layoutIfNeeded();
    });
}

void JoinExistingPoliciesInboxTaskViewController::setUpBottomView() {
    auto holder = std::make_shared<UIView>();
    holder->setBackgroundColor(UIColorTallyvane::background());
    holder->setClipsToBounds(true);
    addBottomView(holder);
    // On a screen 800 points high the limit is 400: two rows of 145 take 290 and fit, three take
    // 435 and scroll.
    holder->heightAnchor()
        .constraintLessThanOrEqualToConstant(kMaximumScreenShare * UIScreen::mainScreen().bounds().height())
        ->setActive(true);
    installTable(holder);
}

const InboxTaskTable& JoinExistingPoliciesInboxTaskViewController::rowKinds() const {
    using Self = JoinExistingPoliciesInboxTaskViewController;
    // One list serves every instance, which is why it holds member function pointers and no
    // object.
    static const InboxTaskTable kinds({InboxTaskTable::kind<Self, JoinExistingPolicyTableViewCell>(
        "JoinExistingPolicyTableViewCell", JOIN_POLICY_CELL_IDENTIFIER, JOIN_POLICY_CELL_HEIGHT,
        &Self::setUpPolicyCell, &Self::fillPolicyCell)});
    return kinds;
}

void JoinExistingPoliciesInboxTaskViewController::setUpTaskView() {
    GenericInboxTableTaskViewController::setUpTaskView();
    tableItems_.clear();
    if (const Value::Array* policies = policiesIn(taskData())) {
        // A refresh into the listing takes the prompt's button away with it.
        if (resendButton_) {
            resendButton_->removeFromSuperview();
            // Cleared as well as removed, since showResendValidation builds a button only when
            // this is null.
            resendButton_.reset();
        }
        for (const Value& policy : *policies) {
            InboxTaskRowReader reader(kTaskType, policy);
            JoinPolicyModel model;
            auto id = reader.string("policyID");
            auto name = reader.string("policyName");
            auto owner = reader.string("policyOwner");
            auto count = reader.string("employeeCountFormatted");
            model.avatarURL = reader.url("avatarURL");
            auto ownerName = reader.string("policyOwnerDisplayName");
            // All keys are required, policyOwner too although no label shows it. The check comes
            // before the dereferences, because a failed read leaves an empty optional or a null
            // URL. If the second of three policies lacks its avatarURL, tableItems_ gets two
            // entries and the third policy becomes row 1.
            if (reader.isMalformed()) continue;
            model.policyID = *id;
            model.policyName = *name;
            model.policyOwner = *owner;
            model.employeeCountFormatted = *count;
            model.policyOwnerDisplayName = *ownerName;
            tableItems_.push_back(std::move(model));
        }
    } else {
        showResendValidation();
    }
    setTableHeight(rowsHeight());
    tableView()->reloadData();
}

void JoinExistingPoliciesInboxTaskViewController::showResendValidation() {
    const auto& card = genericInboxTask();
    if (auto image = card->topContentHeaderImageView()) {
        image->setHidden(false);
        image->setImage(UIImage::imageNamed("inbox_invite"));
        image->layer()->setCornerRadius(GenericInboxTask::taskCornerRadius);
        image->setClipsToBounds(true);
        image->setContentMode(UIViewContentMode::ScaleAspectFit);
    }
    if (auto height = card->topContentHeaderImageViewHeightConstraint())
        height->setConstant(kPromptImageHeight);
    card->layoutIfNeeded();
    card->showTopTitle();
    if (auto message = card->aidwrightMessageLabel()) message->setTextAlignment(NSTextAlignment::Center);
    auto bottom = card->taskContentBottomView();
    // Without a bottom view resendButton_ stays as it is, and a later refresh can still build the
    // button.
    if (!bottom) return;
    bottom->setBackgroundColor(UIColor::clearColor());
    // Every refresh of the prompt keeps the one button it has.
    if (resendButton_) return;
    auto self = sharedFromThis<JoinExistingPoliciesInboxTaskViewController>();
    resendButton_ =
        TallyvaneSubmitButtonBuilder(bottom, TallyvaneSubmitButtonBuilder::TallyvaneSubmitButtonType::submit,
                                     [&](TallyvaneSubmitButtonBuilder& builder) {
                                         builder.title = "Resend Validation";
                                         builder.customOnPressViewDelegate = self;
                                     })
            .build();
}

void JoinExistingPoliciesInboxTaskViewController::fillPolicyCell(JoinExistingPolicyTableViewCell& cell,
                                                                 std::size_t row) {
    // `row` is not checked here and has to be below rowCount().
    const JoinPolicyModel& policy = tableItems_[row];
    if (auto label = cell.policyNameLabel()) label->setText(policy.policyName);
    if (auto label = cell.employeeCountLabel()) label->setText(policy.employeeCountFormatted);
    // The URL can be dereferenced because setUpTaskView stores no policy without one.
    if (auto avatar = cell.avatarImageView())
        UIImageViewLoading::loadImage(avatar, policy.avatarURL->absoluteString(),
                                      std::string(placeholderAvatarName));
    if (auto label = cell.policyOwnerLabel()) label->setText(policy.policyOwnerDisplayName);
    // Set on every fill, because a reused cell still carries the tag of the row it showed before.
    if (auto button = cell.joinButton()) button->setTag(static_cast<long>(row));
}

void JoinExistingPoliciesInboxTaskViewController::setUpPolicyCell(JoinExistingPolicyTableViewCell& cell) {
    if (auto avatar = cell.avatarImageView()) {
        // Half the width makes the square avatar a circle: 48 wide gives a radius of 24.
        avatar->layer()->setCornerRadius(avatar->bounds().width() / 2);
        avatar->setClipsToBounds(true);
    }
    auto button = cell.joinButton();
    if (!button) return;
    button->applySubmitStyle();
    button->titleLabel()->setFont(UIFontTallyvane::appFontBoldOfSize(12));
    // The row is not known at this point, so the action reads it from the tag that fillPolicyCell
    // sets.
    InboxTaskTable::addRowButtonTarget<JoinExistingPoliciesInboxTaskViewController>(
        *this, button, &JoinExistingPoliciesInboxTaskViewController::onJoinTeamButtonTapped);
}

void JoinExistingPoliciesInboxTaskViewController::onJoinTeamButtonTapped(UIButton& sender) {
    // A tag beyond the current rows, as after a refresh with fewer policies, submits nothing.
    if (auto row = InboxTaskTable::rowOfTag(sender, tableItems_.size())) submitPolicy(tableItems_[*row]);
}

void JoinExistingPoliciesInboxTaskViewController::submitPolicy(const JoinPolicyModel& policy) {
    InboxTaskTable::submit(*this, Value(policy.policyID));
}

void JoinExistingPoliciesInboxTaskViewController::customViewPressed(const std::shared_ptr<UIView>&) {
    InboxTaskTable::submit(*this, Value(0));
}
