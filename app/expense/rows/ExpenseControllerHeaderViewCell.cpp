/*
 * Builds the expense header card: a round avatar, the title above a type icon with details, and a
 * pending and a status pill on the right. The layout is made once in buildNib; waking from the nib
 * then styles the labels, rounds the avatar and makes the status pill tappable. After that the
 * setters store each value and pass it straight on to its view, so they can be called again on a
 * reused cell. A tap on the status reaches the script through the callback stored at that moment.
 */
#include "app/expense/rows/ExpenseControllerHeaderViewCell.h"

#include "app/expense/ExpensePagesStyler.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIImageViewLoading.h"
#include "app/uikit/UILabelPadding.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(ExpenseControllerHeaderViewCell);
TALLYVANE_REGISTER_NIB(ExpenseControllerHeaderViewCell);

namespace {
constexpr double kSide = 15;
constexpr double kAvatarSide = 32;
constexpr double kIconSide = 16;
constexpr double kPillHeight = 20;
}  // namespace

UINib::Objects ExpenseControllerHeaderViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    // The extra 15 in the height matches the top inset of 15, which leaves kCardHeight for the
    // card itself.
    auto [cell, card] = makeCardCell<ExpenseControllerHeaderViewCell>(15 + kCardHeight, {15, 10, 0, 10});
    // The frames agree with the constraints below: the title starts at 15 + 32 + 12 = 59, the icon
    // at 13 + 15 + 4 = 32 from the top, the details at 59 + 16 + 4 = 79. Avatar and pills share
    // the centre line at 31. Change a distance in both places.
    auto avatar = std::make_shared<UIImageView>(CGRect(kSide, 15, kAvatarSide, kAvatarSide));
    auto title = std::make_shared<UILabel>(CGRect(59, 13, 180, 15));
    auto icon = std::make_shared<UIImageView>(CGRect(59, 32, kIconSide, kIconSide));
    auto details = std::make_shared<UILabel>(CGRect(79, 32, 160, 15));
    auto pendingContainer = std::make_shared<UIView>(CGRect(245, 21, 50, kPillHeight));
    auto pending = std::make_shared<UILabel>(CGRect(0, 0, 50, kPillHeight));
    pending->setText("Pending");
    auto status = std::make_shared<UILabelPadding>(CGRect(300, 21, 55, kPillHeight));
    status->setTextAlignment(NSTextAlignment::Center);
    UIViewTallyvane::addSubviewsForAutoLayout(card, {avatar, title, icon, details, pendingContainer, status});
    UIViewTallyvane::addSubviewsForAutoLayout(pendingContainer, {pending});
    // Title and details each keep at least 8 from the pending pill, so the longer of the two sets
    // the limit. The pills form a chain from the card's right edge: 15, status, 5, pending. The
    // two bottom constraints are minimums, and the avatar alone asks for 15 + 32 + 15 = 62.
    NSLayoutConstraint::activateConstraints({
        avatar->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        avatar->topAnchor().constraintEqualToAnchor(card->topAnchor(), 15),
        avatar->widthAnchor().constraintEqualToConstant(kAvatarSide),
        avatar->heightAnchor().constraintEqualToConstant(kAvatarSide),
        title->leadingAnchor().constraintEqualToAnchor(avatar->trailingAnchor(), 12),
        title->topAnchor().constraintEqualToAnchor(card->topAnchor(), 13),
        icon->leadingAnchor().constraintEqualToAnchor(title->leadingAnchor()),
        icon->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), 4),
        icon->widthAnchor().constraintEqualToConstant(kIconSide),
        icon->heightAnchor().constraintEqualToConstant(kIconSide),
        details->leadingAnchor().constraintEqualToAnchor(icon->trailingAnchor(), 4),
        details->centerYAnchor().constraintEqualToAnchor(icon->centerYAnchor()),
        pendingContainer->leadingAnchor().constraintGreaterThanOrEqualToAnchor(title->trailingAnchor(), 8),
        pendingContainer->leadingAnchor().constraintGreaterThanOrEqualToAnchor(details->trailingAnchor(), 8),
        pendingContainer->centerYAnchor().constraintEqualToAnchor(avatar->centerYAnchor()),
        pending->leadingAnchor().constraintEqualToAnchor(pendingContainer->leadingAnchor()),
        pending->trailingAnchor().constraintEqualToAnchor(pendingContainer->trailingAnchor()),
        pending->topAnchor().constraintEqualToAnchor(pendingContainer->topAnchor()),
        pending->bottomAnchor().constraintEqualToAnchor(pendingContainer->bottomAnchor()),
        status->leadingAnchor().constraintEqualToAnchor(pendingContainer->trailingAnchor(), 5),
        card->trailingAnchor().constraintEqualToAnchor(status->trailingAnchor(), kSide),
        status->centerYAnchor().constraintEqualToAnchor(avatar->centerYAnchor()),
        status->heightAnchor().constraintEqualToConstant(kPillHeight),
        card->bottomAnchor().constraintGreaterThanOrEqualToAnchor(avatar->bottomAnchor(), 15),
        card->bottomAnchor().constraintGreaterThanOrEqualToAnchor(icon->bottomAnchor(), 13),
    });
    // The outlets are weak; the card owns these views, and the pending label is owned by its
    // container.
    cell->outlets_ = {.pendingLabel = pending,
                      .avatarImageView = avatar,
                      .titleLabel = title,
                      .expenseTypeIconImageView = icon,
                      .expenseTypeDetailsLabel = details,
                      .pendingLabelContainer = pendingContainer,
                      .statusLabel = status};
    return {cell};
}

void ExpenseControllerHeaderViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    ExpensePagesStyler::styleHeaderCard(sharedFromThis<ExpenseControllerHeaderViewCell>());
    ListPagesStyler::styleFieldTitleLabel(titleLabel());
    ListPagesStyler::styleLabelRegular12Supporting(expenseTypeDetailsLabel());
    // Works from the avatar's bounds, which already hold the size given by its frame in buildNib,
    // so no layout pass is needed first.
    roundAvatar();
    makeStatusTappable();
}

void ExpenseControllerHeaderViewCell::setAvatarFilePath(std::optional<std::string> path) {
    avatarFilePath_ = std::move(path);
    // The path is handed on even when it is absent, together with the name of the default avatar,
    // so the call is made for each row.
    UIImageViewLoading::loadImage(avatarImageView(), avatarFilePath_, std::string("avatar_default"), false,
                                  false);
}

void ExpenseControllerHeaderViewCell::setExpenseType(std::optional<std::string> type) {
    expenseType_ = std::move(type);
    // Set on each call, also for an absent type, so a reused cell does not keep the icon of the
    // row before.
    if (auto icon = expenseTypeIconImageView()) icon->setImage(ExpensePagesStyler::icon(expenseType_));
}

// Text and pill style come from the same stored string, so they cannot drift apart as long as the
// status is changed only through here.
void ExpenseControllerHeaderViewCell::setStatus(std::string status) {
    status_ = std::move(status);
    if (auto label = statusLabel()) label->setText(status_);
    ListPagesStyler::styleReportStatusPill(statusLabel(), status_);
}

void ExpenseControllerHeaderViewCell::roundAvatar() {
    auto avatar = avatarImageView();
    if (!avatar) return;
    // Half the width makes a circle only because the avatar is square: 32 wide gives a radius of
    // 16. Aspect fill covers the whole circle with a picture of any proportions, and the mask cuts
    // off what sticks out.
    avatar->layer()->setCornerRadius(avatar->bounds().size.width / 2);
    avatar->layer()->setMasksToBounds(true);
    avatar->setContentMode(UIViewContentMode::ScaleAspectFill);
}

void ExpenseControllerHeaderViewCell::makeStatusTappable() {
    // The label belongs to the cell's own view tree, so its action holds the cell weakly to avoid
    // an ownership cycle. The callback is looked up on each tap, which lets it be assigned or
    // replaced after waking from the nib.
    std::weak_ptr<ExpenseControllerHeaderViewCell> weak = sharedFromThis<ExpenseControllerHeaderViewCell>();
    UIViewTallyvane::addTouchUpInsideAction(statusLabel(), [weak] {
        if (auto cell = weak.lock()) VAVIVE::callFunction(cell->onStatusLabelTappedCallback_);
    });
}
