/*
 * Builds the switch row and passes its two kinds of input to the scripts: a change of the switch,
 * with the new position, and a tap on the row. setUpViews attaches both handlers once, when the
 * cell wakes, and they read the callbacks stored in the cell at the time of the event. State set
 * by a page goes straight to the switch or the separator.
 */
#include "app/lists/GenericToggleViewCell.h"

#include "app/lists/GenericRowStyler.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UISwitch.h"
#include "platform/uikit/UITapGestureRecognizer.h"

TALLYVANE_REGISTER_CLASS(GenericToggleViewCell);
TALLYVANE_REGISTER_NIB(GenericToggleViewCell);

UINib::Objects GenericToggleViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<GenericToggleViewCell>(56);
    CGSize size = card->bounds().size;
    auto toggle = std::make_shared<UISwitch>();
    // Placed 15 from the card's right edge and centred in its height, the same position the
    // constraints below ask for.
    toggle->setFrame(CGRect(size.width - 15 - UISwitchDefaultSize.width,
                            (size.height - UISwitchDefaultSize.height) / 2, UISwitchDefaultSize.width,
                            UISwitchDefaultSize.height));
    // The switch is added with plain addSubview, so its autoresizing mask has to be turned off
    // here, or it would produce constraints that conflict with the ones below.
    toggle->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The title starts at 15 and is 25 narrower than the switch's x, so it ends 10 before the
    // switch, matching the minimum gap in the constraints.
    auto title = std::make_shared<UILabel>(CGRect(15, 18, toggle->frame().origin.x - 25, 20));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {title});
    card->addSubview(toggle);
    NSLayoutConstraint::activateConstraints({
        title->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), 15),
        title->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        toggle->leadingAnchor().constraintGreaterThanOrEqualToAnchor(title->trailingAnchor(), 10),
        card->trailingAnchor().constraintEqualToAnchor(toggle->trailingAnchor(), 15),
        toggle->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
    });
    cell->buildSeparator();
    cell->outlets_ = {.titleLabel = title, .toggleItem = toggle};
    return {cell};
}

void GenericToggleViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    setUpViews();
}

// Must run once per cell, since each call would add another target and another recognizer. It
// needs the switch outlet in place.
void GenericToggleViewCell::setUpViews() {
    auto self = sharedFromThis<GenericToggleViewCell>();
    std::weak_ptr<GenericToggleViewCell> weak = self;
    auto toggle = toggleItem();
    // The switch lives inside the cell, so the handler captures the cell weakly to avoid a cycle.
    toggle->addTarget(
        self,
        [weak] {
            if (auto cell = weak.lock()) cell->toggleChanged();
        },
        UIControlEventValueChanged);
    toggle->setTintColor(UIColorTallyvane::icon());
    toggle->setOnTintColor(UIColorTallyvane::brandGreen());
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(self, &GenericToggleViewCell::onRowSelected);
    // As the delegate, the cell can have a say in which touches the tap recognizer accepts.
    tap->setDelegate(self);
    contentView()->addGestureRecognizer(tap);
}

// By the time the value-changed event arrives the switch has already moved, so the script receives
// the new position as its one argument.
void GenericToggleViewCell::toggleChanged() {
    VAVIVE::callFunction(onToggleChangedCallback_, {Value(toggleItem()->isOn())});
}

void GenericToggleViewCell::onRowSelected(const std::shared_ptr<UIGestureRecognizer>&) {
    VAVIVE::callFunction(onRowSelectedCallback_);
}

// Setting a UISwitch from code sends no value-changed event, so a page's update is not reported
// back to the scripts as a user's change.
void GenericToggleViewCell::setToggleState(bool isOn) {
    toggleItem()->setOn(isOn, false);
}

// Disables the switch alone; the recognizer for taps on the row stays as it is.
void GenericToggleViewCell::setReadonly(bool readonly) {
    toggleItem()->setEnabled(!readonly);
    GenericRowStyler::styleBodyLabel(titleLabel());
}

void GenericToggleViewCell::setHasViolation(bool hasViolation) {
    hasViolation_ = hasViolation;
    updateViolationStyle();
}

// The separator is the one part of this row that shows a violation; it has no message, and its
// height does not change.
void GenericToggleViewCell::updateViolationStyle() {
    GenericRowStyler::styleSeparator(separatorLineView(), hasViolation_);
}
