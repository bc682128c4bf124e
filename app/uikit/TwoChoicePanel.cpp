/*
 * Builds a panel of two equally wide buttons in code, in place of a nib file, and can attach it to
 * a host with a script function behind the buttons. buildNib creates the views and fills the
 * outlets, awakeFromNib then adjusts the buttons through those outlets, and addChoicePanel loads
 * the finished panel, pins it and wires the taps.
 */
#include "app/uikit/TwoChoicePanel.h"

#include "app/runtime/AppUtils.h"
#include "app/runtime/ScriptValue.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIViewAutoLayout.h"

TALLYVANE_REGISTER_CLASS(TwoChoicePanel);
TALLYVANE_REGISTER_NIB(TwoChoicePanel);

namespace {
constexpr double kButtonHeight = 36;
constexpr double kSideInset = 5;
constexpr double kMargin = 10;

void setUpButton(const std::shared_ptr<UIButton>& button, const std::shared_ptr<NSLayoutConstraint>& height) {
    if (!button) return;
    button->titleLabel()->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    button->setContentEdgeInsets(UIEdgeInsets{0, kSideInset, 0, kSideInset});
    if (height) height->setConstant(kButtonHeight);
}
}  // namespace

// The frames agree with the constraints at a width of 390: 10 + 180 + 10 + 180 + 10. At other
// widths each button gets (width - 30) / 2, for example 145 at 320.
UINib::Objects TwoChoicePanel::buildNib(const std::shared_ptr<NSObject>&) {
    auto panel = std::make_shared<TwoChoicePanel>(CGRect(0, 0, 390, 60));
    auto left = std::make_shared<UIButton>(CGRect(kMargin, 10, 180, 40));
    auto right = std::make_shared<UIButton>(CGRect(200, 10, 180, 40));
    UIViewTallyvane::addSubviewsForAutoLayout(panel, {left, right});
    auto leftHeight = left->heightAnchor().constraintEqualToConstant(40);
    auto rightHeight = right->heightAnchor().constraintEqualToConstant(40);
    // Just below required, so a host may pin the right button elsewhere once the left one is hidden.
    auto spacing = right->leadingAnchor().constraintEqualToAnchor(left->trailingAnchor(), kMargin);
    auto sharedWidth = right->widthAnchor().constraintEqualToAnchor(left->widthAnchor());
    // Priorities are lowered before activation, since UIKit does not allow an active constraint to
    // change from required to optional.
    spacing->setPriority(UILayoutPriorityRequired - 1);
    sharedWidth->setPriority(UILayoutPriorityRequired - 1);
    NSLayoutConstraint::activateConstraints({
        leftHeight,
        rightHeight,
        left->leadingAnchor().constraintEqualToAnchor(panel->leadingAnchor(), kMargin),
        left->centerYAnchor().constraintEqualToAnchor(panel->centerYAnchor()),
        spacing,
        right->centerYAnchor().constraintEqualToAnchor(panel->centerYAnchor()),
        sharedWidth,
        panel->trailingAnchor().constraintEqualToAnchor(right->trailingAnchor(), kMargin),
    });
    // The outlets are weak; the buttons live on as the panel's subviews after the local pointers
    // are gone.
    panel->outlets_ = {.leftButton = left,
                       .rightButton = right,
                       .leftButtonHeightConstraint = leftHeight,
                       .rightButtonHeightConstraint = rightHeight};
    return {panel};
}

// Needs the outlets filled in already. The buttons go from the 40 points set in buildNib to 36
// here.
void TwoChoicePanel::awakeFromNib() {
    UIView::awakeFromNib();
    setUpButton(leftButton(), leftButtonHeightConstraint());
    setUpButton(rightButton(), rightButtonHeightConstraint());
}

std::shared_ptr<TwoChoicePanel> TwoChoicePanel::addChoicePanel(const std::shared_ptr<UIView>& host,
                                                               const Value& onButtonTapped,
                                                               const std::string& leftChoice,
                                                               const std::string& rightChoice) {
    auto panel = std::dynamic_pointer_cast<TwoChoicePanel>(AppUtils::loadViewFromNib("TwoChoicePanel"));
    // Checked before anything is added, so on failure the host is left unchanged.
    if (!host || !panel || !panel->leftButton() || !panel->rightButton()) return nullptr;
    host->addSubview(panel);
    panel->setBackgroundColor(UIColor::clearColor());
    UIViewAutoLayout::pinEdgesToSuperviewEdges(panel);
    // A value that is not a script function becomes an empty ScriptValue; the panel is still added
    // and its buttons still get their actions.
    ScriptValue function =
        onButtonTapped.isScript() ? ScriptValue::fromWrappedValue(onButtonTapped) : ScriptValue();
    // Each action holds its own copies of the function and the word, because it runs long after
    // this call has returned. With "Yes" and "No", a tap on the left button passes "Yes". The
    // words are not set as titles here; that is left to the caller.
    for (const auto& [button, choice] :
         {std::pair(panel->leftButton(), leftChoice), std::pair(panel->rightButton(), rightChoice)}) {
        UIViewTallyvane::addTouchUpInsideAction(
            button, [function, choice] { VAVIVE::callFunction(function, {Value(choice)}); });
    }
    return panel;
}
