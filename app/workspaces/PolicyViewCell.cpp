/*
 * Builds the workspace row and keeps its look and touch handling in step with its setters.
 * buildNib creates the views and fills the outlets; awakeFromNib then styles them and attaches the
 * tap actions once. Later fillings only replace stored values and callbacks, which those actions
 * look up when they run. The outlets must therefore be set before awakeFromNib, since a missing
 * view is skipped without a retry.
 */
#include "app/workspaces/PolicyViewCell.h"

#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIImageViewTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(PolicyViewCell);
TALLYVANE_REGISTER_NIB(PolicyViewCell);

namespace {
constexpr double kSide = 15;
constexpr double kIconSide = 32;
constexpr double kArrowSide = 12;
constexpr double kButtonWidth = 80;
constexpr double kButtonHeight = 30;
}  // namespace

// Frames are laid out for a card 370 wide, and the constraints then tie the content to the card's
// real edges. The name starts at 15 + 32 + 10 = 57, and icon, button and arrow are centred in the
// height of 64, for example the icon at (64 - 32) / 2 = 16.
UINib::Objects PolicyViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<PolicyViewCell>(kCardHeight);
    auto icon =
        std::make_shared<UIImageView>(CGRect(kSide, (kCardHeight - kIconSide) / 2, kIconSide, kIconSide));
    auto name = std::make_shared<UILabel>(CGRect(kSide + kIconSide + 10, 22, 180, 20));
    // Measured from the right edge with the gap open: 370 - 15 - 12 - 10 - 80 = 253.
    auto button =
        std::make_shared<UIButton>(CGRect(370 - kSide - kArrowSide - actionArrowSpacingAmount - kButtonWidth,
                                          (kCardHeight - kButtonHeight) / 2, kButtonWidth, kButtonHeight));
    auto arrow = std::make_shared<UIImageView>(
        CGRect(370 - kSide - kArrowSide, (kCardHeight - kArrowSide) / 2, kArrowSide, kArrowSide));
    arrow->setImage(UIImage::imageNamed("row-arrow"));
    auto line = std::make_shared<UIView>(CGRect(0, kCardHeight - 1, 370, 1));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {icon, name, button, arrow, line});
    // Starts closed, matching shouldShowArrowIcon_ being false; setShouldShowArrowIcon changes the
    // constant. A weak outlet is enough because this constraint stays active. The arrow keeps its
    // width of 12 even when hidden, so on a 370 wide card the button ends at 343 with the gap
    // closed and at 333 with it open. The name must stop 8 before the button, which leaves it at
    // most 198 or 188.
    auto spacing = arrow->leadingAnchor().constraintEqualToAnchor(button->trailingAnchor(), 0);
    NSLayoutConstraint::activateConstraints({
        card->heightAnchor().constraintEqualToConstant(kCardHeight),
        icon->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        icon->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        icon->widthAnchor().constraintEqualToConstant(kIconSide),
        icon->heightAnchor().constraintEqualToConstant(kIconSide),
        name->leadingAnchor().constraintEqualToAnchor(icon->trailingAnchor(), 10),
        name->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        button->leadingAnchor().constraintGreaterThanOrEqualToAnchor(name->trailingAnchor(), 8),
        button->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        // The nib holds the button at its frame's size, with or without a title.
        button->widthAnchor().constraintEqualToConstant(kButtonWidth),
        button->heightAnchor().constraintEqualToConstant(kButtonHeight),
        spacing,
        card->trailingAnchor().constraintEqualToAnchor(arrow->trailingAnchor(), kSide),
        arrow->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        arrow->widthAnchor().constraintEqualToConstant(kArrowSide),
        arrow->heightAnchor().constraintEqualToConstant(kArrowSide),
        line->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor()),
        line->trailingAnchor().constraintEqualToAnchor(card->trailingAnchor()),
        line->bottomAnchor().constraintEqualToAnchor(card->bottomAnchor()),
        line->heightAnchor().constraintEqualToConstant(1),
    });
    ListPagesStyler::styleSeparatorView(line);
    cell->outlets_ = {.policyNameLabel = name,
                      .policyIconImageView = icon,
                      .policyActionButton = button,
                      .separatorView = line,
                      .arrowIconImageView = arrow,
                      .actionArrowSpacingConstraint = spacing};
    return {cell};
}

void PolicyViewCell::setIsActivePolicy(bool active) {
    isActivePolicy_ = active;
    ListPagesStyler::stylePolicyNameLabel(policyNameLabel(), active);
}

// The flag is stored first because updateActionButtonTitleColor reads it.
void PolicyViewCell::setShouldShowArrowIcon(bool shows) {
    shouldShowArrowIcon_ = shows;
    if (auto arrow = arrowIconImageView()) arrow->setHidden(!shows);
    if (auto spacing = actionArrowSpacingConstraint())
        spacing->setConstant(shows ? actionArrowSpacingAmount : 0);
    updateActionButtonTitleColor();
    // Applies the new gap now instead of at the next layout pass.
    layoutIfNeeded();
}

// An absent callback has to be passed on too: it replaces the earlier row's function in a reused
// cell and turns touches off on both views.
void PolicyViewCell::setOnIconSelectedCallback(ScriptValue callback) {
    onIconSelectedCallback_ = std::move(callback);
    bool takesTouches = !onIconSelectedCallback_.isAbsent();
    if (auto icon = policyIconImageView()) icon->setUserInteractionEnabled(takesTouches);
    if (auto name = policyNameLabel()) name->setUserInteractionEnabled(takesTouches);
}

// Works like the icon's setter, but for the button alone. Only interaction is switched; the title
// and its colour stay as they are.
void PolicyViewCell::setOnActionSelectedCallback(ScriptValue callback) {
    onActionSelectedCallback_ = std::move(callback);
    if (auto button = policyActionButton())
        button->setUserInteractionEnabled(!onActionSelectedCallback_.isAbsent());
}

// Depends on the arrow flag alone, so it is run when the cell loads and again whenever that flag
// is assigned.
void PolicyViewCell::updateActionButtonTitleColor() {
    if (auto button = policyActionButton()) {
        button->setTitleColor(
            shouldShowArrowIcon_ ? UIColorTallyvane::textSupporting() : UIColorTallyvane::brandBlue(),
            UIControlStateNormal);
    }
}

// The button's width is fixed at 80, so a longer title does not widen it or move the name.
void PolicyViewCell::setActionButtonTitle(const std::string& title) {
    if (auto button = policyActionButton()) button->setTitle(title, UIControlStateNormal);
}

void PolicyViewCell::setIcon(const std::string& name) {
    if (auto icon = policyIconImageView()) icon->setImage(UIImage::imageNamed(name));
}

void PolicyViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    // The flag is still at its default unless set earlier, so a fresh cell starts with the regular
    // font.
    ListPagesStyler::stylePolicyNameLabel(policyNameLabel(), isActivePolicy_);
    // Image views ignore touches by default. Labels do as well, and the name is left so until
    // setOnIconSelectedCallback gives it a callback.
    if (auto icon = policyIconImageView()) icon->setUserInteractionEnabled(true);
    UIImageViewTallyvane::setTint(arrowIconImageView(), UIColorTallyvane::icon());
    updateActionButtonTitleColor();
    // The cell owns the views and the views keep these actions, so a strong capture would form a
    // cycle and the cell would never be freed. Taking the pointer requires the cell to be owned by
    // a shared_ptr already.
    std::weak_ptr<PolicyViewCell> weakSelf = sharedFromThis<PolicyViewCell>();
    auto iconSelected = [weakSelf] {
        if (auto self = weakSelf.lock()) VAVIVE::callFunction(self->onIconSelectedCallback_);
    };
    // Icon and name share one action, so a tap on either runs the same callback.
    if (auto icon = policyIconImageView()) UIViewTallyvane::addTouchUpInsideAction(icon, iconSelected);
    if (auto name = policyNameLabel()) UIViewTallyvane::addTouchUpInsideAction(name, iconSelected);
    if (auto button = policyActionButton()) {
        UIViewTallyvane::addTouchUpInsideAction(button, [weakSelf] {
            if (auto self = weakSelf.lock()) VAVIVE::callFunction(self->onActionSelectedCallback_);
        });
    }
}
