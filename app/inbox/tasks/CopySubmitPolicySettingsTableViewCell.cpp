/*
 * Builds, styles and fills the workspace card. buildNib creates the views with their constraints
 * and stores weak outlets to them, awakeFromNib then styles what the outlets point to, and the
 * list page or the inbox card fills in texts and avatars for each row. The height is fixed by the
 * constants below, whatever the texts hold, so a change to one part must go through those
 * constants to reach the frames, the constraints and sizeThatFits alike.
 */
#include "app/inbox/tasks/CopySubmitPolicySettingsTableViewCell.h"

#include "app/uikit/AvatarBubblesView.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(CopySubmitPolicySettingsTableViewCell);
TALLYVANE_REGISTER_NIB(CopySubmitPolicySettingsTableViewCell);

namespace {
constexpr double kWidth = 390;
constexpr double kVerticalMargin = 5;
constexpr double kPadding = 15;
constexpr double kAvatarRow = 24;
constexpr double kAvatarToText = 8;
constexpr double kRowGap = 12;
constexpr double kOwnersGap = 8;
constexpr double kOwnersTextHeight = 36;
// From top to bottom: 15 + 24 + 12 + 24 + 8 + 36 + 15 = 134.
constexpr double kContainerHeight =
    kPadding + kAvatarRow + kRowGap + kAvatarRow + kOwnersGap + kOwnersTextHeight + kPadding;
// 134 plus 5 above and 5 below gives 144.
constexpr double kCellHeight = kContainerHeight + 2 * kVerticalMargin;
}  // namespace

UINib::Objects CopySubmitPolicySettingsTableViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<CopySubmitPolicySettingsTableViewCell>();
    cell->setFrame(CGRect(0, 0, kWidth, kCellHeight));
    auto content = cell->contentView();
    content->setFrame(cell->bounds());

    // The frames repeat the positions that the constraints below produce at a width of 390. With a
    // nib margin of 0 the container is 390 wide, the approver text starts at 15 + 24 + 8 = 47 and
    // is 390 - 47 - 15 = 328 wide.
    const double containerWidth = kWidth - 2 * nibContainerMargin;
    auto container = std::make_shared<UIView>(
        CGRect(nibContainerMargin, kVerticalMargin, containerWidth, kContainerHeight));
    UIViewTallyvane::addSubviewsForAutoLayout(content, {container});
    auto approverAvatar =
        std::make_shared<AvatarBubblesView>(CGRect(kPadding, kPadding, kAvatarRow, kAvatarRow));
    const double textLeft = kPadding + kAvatarRow + kAvatarToText;
    auto approver = std::make_shared<UILabel>(
        CGRect(textLeft, kPadding, containerWidth - textLeft - kPadding, kAvatarRow));
    const double ownersTop = kPadding + kAvatarRow + kRowGap;
    auto ownersAvatars = std::make_shared<AvatarBubblesView>(
        CGRect(kPadding, ownersTop, containerWidth - 2 * kPadding, kAvatarRow));
    // The owners' avatars start at 15 + 24 + 12 = 51, so their text starts at 51 + 24 + 8 = 83 and
    // ends at 119, which leaves the padding of 15 below it.
    const double ownersTextTop = ownersTop + kAvatarRow + kOwnersGap;
    auto owners = std::make_shared<UILabel>(
        CGRect(kPadding, ownersTextTop, containerWidth - 2 * kPadding, kOwnersTextHeight));
    owners->setNumberOfLines(2);
    UIViewTallyvane::addSubviewsForAutoLayout(container, {approverAvatar, approver, ownersAvatars, owners});

    auto left =
        container->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor(), nibContainerMargin);
    // Written from the content to the container, the reverse of the left one, so that a positive
    // constant insets the card on both sides and setContainerMargin can give both the same value.
    auto right =
        content->trailingAnchor().constraintEqualToAnchor(container->trailingAnchor(), nibContainerMargin);
    // The views must already be in one hierarchy here, as constraints between views without a
    // common ancestor cannot be activated. Nothing ties the container to the bottom of the
    // content, so the row height is stated by sizeThatFits.
    NSLayoutConstraint::activateConstraints({
        left,
        right,
        container->topAnchor().constraintEqualToAnchor(content->topAnchor(), kVerticalMargin),
        container->heightAnchor().constraintEqualToConstant(kContainerHeight),
        approverAvatar->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor(), kPadding),
        approverAvatar->topAnchor().constraintEqualToAnchor(container->topAnchor(), kPadding),
        approverAvatar->heightAnchor().constraintEqualToConstant(kAvatarRow),
        approver->leadingAnchor().constraintEqualToAnchor(approverAvatar->trailingAnchor(), kAvatarToText),
        approver->topAnchor().constraintEqualToAnchor(container->topAnchor(), kPadding),
        approver->heightAnchor().constraintEqualToConstant(kAvatarRow),
        container->trailingAnchor().constraintEqualToAnchor(approver->trailingAnchor(), kPadding),
        ownersAvatars->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor(), kPadding),
        ownersAvatars->topAnchor().constraintEqualToAnchor(approverAvatar->bottomAnchor(), kRowGap),
        ownersAvatars->heightAnchor().constraintEqualToConstant(kAvatarRow),
        owners->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor(), kPadding),
        owners->topAnchor().constraintEqualToAnchor(ownersAvatars->bottomAnchor(), kOwnersGap),
        owners->heightAnchor().constraintEqualToConstant(kOwnersTextHeight),
        container->trailingAnchor().constraintEqualToAnchor(owners->trailingAnchor(), kPadding),
    });

    // The outlets are weak: the view hierarchy owns the views, which is why they are added to
    // their parents before the local pointers end. The initialisers must follow the order in which
    // Outlets declares its members.
    cell->outlets_ = {.containerView = container,
                      .approverAvatarBubblesView = approverAvatar,
                      .approverLabel = approver,
                      .policyOwnersLabel = owners,
                      .policyOwnerAvatarBubblesView = ownersAvatars,
                      .containerLeftMarginConstraint = left,
                      .containerRightMarginConstraint = right};
    return {cell};
}

void CopySubmitPolicySettingsTableViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    // The style methods reach the views through the outlets, so buildNib must have set them by
    // now.
    styleContainerView();
    styleApproverLabel();
    stylePolicyOwnersLabel();
}

void CopySubmitPolicySettingsTableViewCell::styleContainerView() {
    contentView()->setBackgroundColor(UIColorTallyvane::background());
    auto container = containerView();
    if (!container) return;
    // The shadow is drawn outside the bounds and would be cut off by clipping.
    container->setClipsToBounds(false);
    auto layer = container->layer();
    layer->setShadowOpacity(0.1F);
    layer->setShadowOffset(CGSize{0, 1});
    layer->setShadowRadius(4);
    layer->setBorderWidth(1);
    layer->setCornerRadius(8);
    layer->setBorderColor(UIColorTallyvane::border());
}

void CopySubmitPolicySettingsTableViewCell::styleApproverLabel() {
    if (auto label = approverLabel()) {
        label->setTextColor(UIColorTallyvane::textHeading());
        label->setFont(UIFontTallyvane::appFontRegularOfSize(16));
    }
}

void CopySubmitPolicySettingsTableViewCell::stylePolicyOwnersLabel() {
    if (auto label = policyOwnersLabel()) {
        label->setTextColor(UIColorTallyvane::textBody());
        label->setFont(UIFontTallyvane::appFontRegularOfSize(13));
    }
}

void CopySubmitPolicySettingsTableViewCell::setApproverAvatar(const std::optional<std::string>& url) {
    auto bubbles = approverAvatarBubblesView();
    if (!bubbles) return;
    // Clears what a reused cell still shows from its previous row before the new avatar is set.
    bubbles->reset();
    bubbles->setAvatars({url});
}

void CopySubmitPolicySettingsTableViewCell::setPolicyOwnerAvatars(const std::vector<std::string>& urls,
                                                                  std::int64_t numberOfExtras) {
    auto bubbles = policyOwnerAvatarBubblesView();
    if (!bubbles) return;
    bubbles->reset();
    // The bubbles take optional URLs, so the strings are copied into a list of optionals, each of
    // them holding a value. Three URLs with numberOfExtras 2 stand for five owners, the last two
    // shown as "+2".
    bubbles->setAvatars(std::vector<std::optional<std::string>>(urls.begin(), urls.end()));
    bubbles->setOverflowCount(static_cast<long>(numberOfExtras));
}

void CopySubmitPolicySettingsTableViewCell::setContainerMargin(double margin) {
    containerMargin_ = margin;
    // The margin is applied to both sides: 10 on a content width of 390 leaves a card of 390 - 2 *
    // 10 = 370. A constraint that no longer exists is skipped.
    for (const auto& constraint : {containerLeftMarginConstraint(), containerRightMarginConstraint()}) {
        if (constraint) constraint->setConstant(margin);
    }
    layoutIfNeeded();
}

// Keeps the offered width and answers 144 for the height, without looking at the texts.
CGSize CopySubmitPolicySettingsTableViewCell::sizeThatFits(CGSize size) const {
    return {size.width, kCellHeight};
}
