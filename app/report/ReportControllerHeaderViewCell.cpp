/*
 * Builds the header card in code and keeps its measurements in one place. buildNib creates the
 * views with starting frames, adds them to the card, constrains them and connects the outlets.
 * awakeFromNib relies on those outlets and on the avatar's starting frame to make the picture
 * round, so both must be set before it runs.
 */
#include "app/report/ReportControllerHeaderViewCell.h"

#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(ReportControllerHeaderViewCell);
TALLYVANE_REGISTER_NIB(ReportControllerHeaderViewCell);

namespace {
constexpr double kSide = 15;
constexpr double kAvatarSide = 40;
// Equals the avatar plus its margin above and below: 15 + 40 + 15 = 70. Change the three values
// together.
constexpr double kCardHeight = 70;
}  // namespace

UINib::Objects ReportControllerHeaderViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    // The 15 added to the height matches the 15 in the insets: a cell of 85 leaves 70 for the
    // card.
    auto [cell, card] = makeCardCell<ReportControllerHeaderViewCell>(kCardHeight + 15, {15, 10, 0, 10});
    double width = card->bounds().width();
    auto avatar = std::make_shared<UIImageView>(CGRect(kSide, kSide, kAvatarSide, kAvatarSide));
    // The 100 taken off is the status width of 80 and a gap of 10 on either side of the name. On a
    // card 320 wide the name runs from 65 to 215 and the status starts at 225.
    auto name = std::make_shared<UILabel>(
        CGRect(kSide + kAvatarSide + 10, 25, width - 2 * kSide - kAvatarSide - 100, 20));
    // A label 20 high at 25 has its middle at 35, the same as the avatar's: 15 + 40 / 2.
    auto status = std::make_shared<UILabel>(CGRect(width - kSide - 80, 25, 80, 20));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {avatar, name, status});
    // Neither label gets a fixed width. The status is pinned to the right edge and the name to the
    // avatar, and the minimum gap of 10 keeps a long name from running under the status.
    NSLayoutConstraint::activateConstraints({
        avatar->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        avatar->topAnchor().constraintEqualToAnchor(card->topAnchor(), kSide),
        avatar->widthAnchor().constraintEqualToConstant(kAvatarSide),
        avatar->heightAnchor().constraintEqualToConstant(kAvatarSide),
        name->leadingAnchor().constraintEqualToAnchor(avatar->trailingAnchor(), 10),
        name->centerYAnchor().constraintEqualToAnchor(avatar->centerYAnchor()),
        status->leadingAnchor().constraintGreaterThanOrEqualToAnchor(name->trailingAnchor(), 10),
        card->trailingAnchor().constraintEqualToAnchor(status->trailingAnchor(), kSide),
        status->centerYAnchor().constraintEqualToAnchor(avatar->centerYAnchor()),
        status->heightAnchor().constraintEqualToConstant(20),
    });
    cell->outlets_ = {
        .statusLabel = status, .submitterDisplayNameLabel = name, .submitterAvatarImageView = avatar};
    return {cell};
}

void ReportControllerHeaderViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    auto avatar = submitterAvatarImageView();
    if (!avatar) return;
    // The width comes from the frame, not from the constraints: 40 / 2 = 20. A different starting
    // frame in buildNib would spoil the circle.
    avatar->layer()->setCornerRadius(avatar->frame().width() / 2);
    // Without clipping, the image would still be drawn square over the rounded layer.
    avatar->layer()->setMasksToBounds(true);
    avatar->setContentMode(UIViewContentMode::ScaleAspectFill);
}

CGSize ReportControllerHeaderViewCell::sizeThatFits(CGSize size) const {
    return cardRowSize(size, kCardHeight);
}
