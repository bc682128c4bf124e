/*
 * Builds the two-button row once with all its competing constraints active, then switches between
 * its layouts purely by changing three priorities. The ladder is low, 500, 750, 999: a switch
 * constraint at low loses to the shared layout or normal height, and at 999 it beats them.
 * buildNib must connect the outlets before awakeFromNib or setButtonsVisible runs, because both
 * use them without a null check. Taps go through weak references to the cell.
 */
#include "app/lists/GenericTwoButtonFooterViewCell.h"

#include "app/lists/GenericRowStyler.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"

TALLYVANE_REGISTER_CLASS(GenericTwoButtonFooterViewCell);
TALLYVANE_REGISTER_NIB(GenericTwoButtonFooterViewCell);

namespace {
constexpr double kRowHeight = 50;
// One below required (1000): UIKit does not let an active constraint change between required and
// optional, and these priorities change while active.
constexpr UILayoutPriority kWins = 999;
// Below kWins, so that a full-width or collapsed constraint at kWins breaks the shared layout.
constexpr UILayoutPriority kShared = 750;
// Must stay between low and kWins, so that the collapsed constraint loses to it at rest and beats
// it once raised.
constexpr UILayoutPriority kNormalHeight = 500;

// Sets the priority before activation and returns the same constraint, so the call can sit inside
// the activation list.
std::shared_ptr<NSLayoutConstraint> withPriority(std::shared_ptr<NSLayoutConstraint> constraint,
                                                 UILayoutPriority priority) {
    constraint->setPriority(priority);
    return constraint;
}
}  // namespace

// Buttons and line fill the card's height; both buttons take equal widths around the line.
UINib::Objects GenericTwoButtonFooterViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    // The cell is 65 high: 50 for the card plus the 15 in the insets, so change the two together.
    auto [cell, card] = makeCardCell<GenericTwoButtonFooterViewCell>(kRowHeight + 15, {0, 10, 15, 10});
    // One point is kept for the line: a card 301 wide gives two buttons of 150, the line at 150
    // and the right button at 151.
    double half = (card->bounds().size.width - 1) / 2;
    auto left = std::make_shared<UIButton>(CGRect(0, 0, half, kRowHeight));
    auto line = std::make_shared<UIView>(CGRect(half, 10, 1, kRowHeight - 20));
    auto right = std::make_shared<UIButton>(CGRect(half + 1, 0, half, kRowHeight));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {left, line, right});
    // Left and right each have a constraint that stretches them to the opposite edge. At low
    // priority it yields to the 750 constraints that place the buttons around the line.
    auto leftFullscreen = withPriority(left->trailingAnchor().constraintEqualToAnchor(card->trailingAnchor()),
                                       UILayoutPriorityDefaultLow);
    auto rightFullscreen = withPriority(right->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor()),
                                        UILayoutPriorityDefaultLow);
    auto collapsed =
        withPriority(card->heightAnchor().constraintEqualToConstant(0), UILayoutPriorityDefaultLow);
    // The outer edges are required and never change. Only the inner edges, the equal widths and
    // the card height are optional, so raising a switch constraint breaks just those.
    NSLayoutConstraint::activateConstraints({
        left->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor()),
        left->topAnchor().constraintEqualToAnchor(card->topAnchor()),
        left->bottomAnchor().constraintEqualToAnchor(card->bottomAnchor()),
        right->trailingAnchor().constraintEqualToAnchor(card->trailingAnchor()),
        right->topAnchor().constraintEqualToAnchor(card->topAnchor()),
        right->bottomAnchor().constraintEqualToAnchor(card->bottomAnchor()),
        withPriority(line->leadingAnchor().constraintEqualToAnchor(left->trailingAnchor()), kShared),
        withPriority(right->leadingAnchor().constraintEqualToAnchor(line->trailingAnchor()), kShared),
        withPriority(left->widthAnchor().constraintEqualToAnchor(right->widthAnchor()), kShared),
        line->widthAnchor().constraintEqualToConstant(1),
        line->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        line->heightAnchor().constraintEqualToConstant(kRowHeight - 20),
        withPriority(card->heightAnchor().constraintEqualToConstant(kRowHeight), kNormalHeight),
        leftFullscreen,
        rightFullscreen,
        collapsed,
    });
    // The outlets are weak and the locals end with this function, so the views and constraints
    // live on only through the card's tree and the activation above.
    cell->outlets_ = {.leftButton = left,
                      .rightButton = right,
                      .buttonSeparatorLineView = line,
                      .mainContentCollapsedConstraint = collapsed,
                      .leftButtonConstraintFullscreenConstraint = leftFullscreen,
                      .rightButtonConstraintFullscreenConstraint = rightFullscreen};
    return {cell};
}

void GenericTwoButtonFooterViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    setUpButtonActions();
    GenericRowStyler::styleLastCard(sharedFromThis<GenericTwoButtonFooterViewCell>());
    GenericRowStyler::styleSeparator(buttonSeparatorLineView());
}

// The actions read the callback members at tap time, so refilling a reused cell only has to set
// new callbacks, not add new actions.
void GenericTwoButtonFooterViewCell::setUpButtonActions() {
    // The button keeps the action and the cell's tree keeps the button, so a strong capture would
    // form a cycle that never frees the cell.
    std::weak_ptr<GenericTwoButtonFooterViewCell> weak = sharedFromThis<GenericTwoButtonFooterViewCell>();
    UIViewTallyvane::addTouchUpInsideAction(leftButton(), [weak] {
        if (auto cell = weak.lock()) VAVIVE::callFunction(cell->onLeftButtonTapCallback_);
    });
    UIViewTallyvane::addTouchUpInsideAction(rightButton(), [weak] {
        if (auto cell = weak.lock()) VAVIVE::callFunction(cell->onRightButtonTapCallback_);
    });
}

// Sets every priority and hidden flag on each call, so a reused cell carries nothing over from its
// previous row. For (true, false) the left button's stretch goes to 999 and fills the card, the
// right button and line are hidden, and the height stays 50.
void GenericTwoButtonFooterViewCell::setButtonsVisible(bool left, bool right) {
    // Each stretch depends on the other side's visibility: left takes the full width exactly when
    // right is not shown.
    leftButtonConstraintFullscreenConstraint()->setPriority(right ? UILayoutPriorityDefaultLow : kWins);
    leftButton()->setHidden(!left);
    rightButtonConstraintFullscreenConstraint()->setPriority(left ? UILayoutPriorityDefaultLow : kWins);
    rightButton()->setHidden(!right);
    buttonSeparatorLineView()->setHidden(!(left && right));
    // With neither button, height 0 at 999 beats height 50 at 500. The line's fixed height does
    // not resist, as it is only centred in the card and not tied to its top or bottom.
    mainContentCollapsedConstraint()->setPriority(left || right ? UILayoutPriorityDefaultLow : kWins);
}
