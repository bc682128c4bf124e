/*
 * Lays out a card's bottom area as a submit button with a disclosure text below it. The adopting
 * class owns the area and the button; the code here reaches them only through the virtual
 * accessors. setUpCardButton stores the button it builds, and addCardDisclosureLabel reads it back
 * to place the label.
 */
#include "app/inbox/tasks/TaskWithTallyvaneCard.h"

#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/TallyvaneSubmitButtonBuilder.h"
#include "app/uikit/TallyvaneSubmitButtonConstants.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UILabel.h"

namespace {
constexpr double kDisclosureFontSize = 9;
constexpr double kButtonToDisclosureGap = 12;
}  // namespace

void TaskWithTallyvaneCard::setUpCardButton(const std::optional<std::string>& title,
                                            const std::shared_ptr<CustomOnPressViewDelegate>& delegate) {
    TallyvaneSubmitButtonBuilder builder(
        bottomView(), TallyvaneSubmitButtonBuilder::TallyvaneSubmitButtonType::submit,
        [&](TallyvaneSubmitButtonBuilder& configured) {
            configured.title = title;
            configured.customOnPressViewDelegate = delegate;
            // Placement for this layout, given to the builder along with the title and delegate.
            // It finds the area through the button's superview, so the button must already be in
            // the area when this runs.
            configured.applyConstraint = [](const std::shared_ptr<TallyvaneSubmitButton>& button) {
                auto area = button->superview();
                button->setTranslatesAutoresizingMaskIntoConstraints(false);
                // The trailing margin is negative because the offset is added to the area's
                // trailing edge. With a margin of 20 in an area 320 wide, the button runs from 20
                // to 300. No bottom anchor is set, since tying it to the area would leave no room
                // for the label.
                NSLayoutConstraint::activateConstraints({
                    button->leadingAnchor().constraintEqualToAnchor(
                        area->leadingAnchor(), TallyvaneSubmitButtonConstants::sideMargin),
                    button->trailingAnchor().constraintEqualToAnchor(
                        area->trailingAnchor(), -TallyvaneSubmitButtonConstants::sideMargin),
                    button->topAnchor().constraintEqualToAnchor(area->topAnchor()),
                    button->heightAnchor().constraintEqualToConstant(TallyvaneSubmitButtonConstants::height),
                });
            };
        });
    // Stored through the accessor because addCardDisclosureLabel gets its anchor from button().
    setButton(builder.build());
}

// Together with the button's constraints this forms an unbroken chain from the area's top to its
// bottom, which gives the area its height: 50 for the button, 12 for the gap, then the label. A
// label 33 high makes an area of 95.
void TaskWithTallyvaneCard::addCardDisclosureLabel() {
    auto area = bottomView();
    auto cardButton = button();
    auto label = makeCardDisclosureLabel();
    // The label must join the area first, because constraints can only be activated between views
    // that share an ancestor.
    UIViewTallyvane::addSubviewsForAutoLayout(area, {label});
    NSLayoutConstraint::activateConstraints({
        label->leadingAnchor().constraintEqualToAnchor(area->leadingAnchor()),
        label->trailingAnchor().constraintEqualToAnchor(area->trailingAnchor()),
        label->topAnchor().constraintEqualToAnchor(cardButton->bottomAnchor(), kButtonToDisclosureGap),
        label->bottomAnchor().constraintEqualToAnchor(area->bottomAnchor()),
    });
    area->layoutIfNeeded();
}

std::shared_ptr<UILabel> TaskWithTallyvaneCard::makeCardDisclosureLabel() {
    auto label = std::make_shared<UILabel>();
    // Zero removes UILabel's line limit; its default of one line would cut the text off and leave
    // the area too low.
    label->setNumberOfLines(0);
    label->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
    label->setFont(UIFontTallyvane::appFontRegularOfSize(kDisclosureFontSize));
    label->setTextColor(UIColorTallyvane::textSupporting());
    label->setText(cardDisclosureText);
    return label;
}
