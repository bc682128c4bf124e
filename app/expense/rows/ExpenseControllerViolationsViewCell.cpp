/*
 * Lays out a violation's two labels beside a button and passes taps on to the script. buildNib
 * makes the views and sets the weak outlets, awakeFromNib styles them and installs the tap action,
 * and configure then fills them for each row. The stored callback links the last two: configure
 * replaces it and the action reads it.
 */
#include "app/expense/rows/ExpenseControllerViolationsViewCell.h"

#include "app/expense/ExpensePagesStyler.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(ExpenseControllerViolationsViewCell);
TALLYVANE_REGISTER_NIB(ExpenseControllerViolationsViewCell);

namespace {
constexpr double kSide = 15;
constexpr double kButtonHeight = 26;
constexpr double kResolveWidth = 82;
constexpr double kOtherWidth = 102;
}  // namespace

UINib::Objects ExpenseControllerViolationsViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<ExpenseControllerViolationsViewCell>(kCardHeight);
    auto title = std::make_shared<UILabel>(CGRect(kSide, 10, 240, 15));
    auto subtitle = std::make_shared<UILabel>(CGRect(kSide, 28, 240, 15));
    subtitle->setNumberOfLines(0);
    // A starting frame for a card 370 wide: 370 - 15 - 82 puts the left edge at 273. The trailing
    // constraint below places the button for the real card width.
    auto button =
        std::make_shared<UIButton>(CGRect(370 - kSide - kResolveWidth, 15, kResolveWidth, kButtonHeight));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {title, subtitle, button});
    // Held in a local so that it can become an outlet; configure changes its constant to suit the
    // button's title.
    auto width = button->widthAnchor().constraintEqualToConstant(kResolveWidth);
    // The labels have no width of their own and only have to stop 10 points before the button,
    // which is pinned to the right edge. On a card 370 wide the 82-point button starts at 273 and
    // leaves the labels 15 to 263; at 102 it starts at 253 and they end by 243.
    NSLayoutConstraint::activateConstraints({
        title->topAnchor().constraintEqualToAnchor(card->topAnchor(), 10),
        title->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        subtitle->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), 3),
        subtitle->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        button->leadingAnchor().constraintGreaterThanOrEqualToAnchor(title->trailingAnchor(), 10),
        button->leadingAnchor().constraintGreaterThanOrEqualToAnchor(subtitle->trailingAnchor(), 10),
        card->trailingAnchor().constraintEqualToAnchor(button->trailingAnchor(), kSide),
        button->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        button->heightAnchor().constraintEqualToConstant(kButtonHeight),
        width,
        card->bottomAnchor().constraintGreaterThanOrEqualToAnchor(subtitle->bottomAnchor(), 10),
        card->bottomAnchor().constraintGreaterThanOrEqualToAnchor(button->bottomAnchor(), 10),
    });
    cell->outlets_ = {.mainLabel = title,
                      .subtitleLabel = subtitle,
                      .resolveButton = button,
                      .buttonWidthConstraint = width};
    return {cell};
}

void ExpenseControllerViolationsViewCell::configure(const std::string& title, const std::string& subtitle,
                                                    const std::string& buttonTitle,
                                                    ScriptValue onButtonTappedCallback) {
    if (auto label = mainLabel()) label->setText(title);
    if (auto label = subtitleLabel()) label->setText(subtitle);
    if (auto button = resolveButton()) button->setTitle(buttonTitle, UIControlStateNormal);
    // The match is exact, so "resolve" or a translated title gets the wider button. The width is
    // set on every call, since a reused cell still has the earlier row's.
    if (auto width = buttonWidthConstraint())
        width->setConstant(buttonTitle == "Resolve" ? kResolveWidth : kOtherWidth);
    // The action installed once at wake reads it on each tap.
    onButtonTappedCallback_ = std::move(onButtonTappedCallback);
}

void ExpenseControllerViolationsViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    ListPagesStyler::styleCaptionLabelBold12Heading(mainLabel());
    ExpensePagesStyler::styleCaptionLabel(subtitleLabel());
    ExpensePagesStyler::styleSmallRoundedButton(resolveButton());
    auto self = sharedFromThis<ExpenseControllerViolationsViewCell>();
    ExpensePagesStyler::styleMiddleCard(self);
    std::weak_ptr<ExpenseControllerViolationsViewCell> weak = self;
    // Installed here and not in configure, which runs again for each row and would add one more
    // action each time. The weak capture keeps the button's action from holding the cell that
    // contains the button.
    UIViewTallyvane::addTouchUpInsideAction(resolveButton(), [weak] {
        if (auto cell = weak.lock()) VAVIVE::callFunction(cell->onButtonTappedCallback_);
    });
}
