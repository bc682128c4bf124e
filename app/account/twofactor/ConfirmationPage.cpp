/*
 * Builds the closing page of the two-factor flow from a script model. The factory has the model's
 * three strings checked first, then creates the page and passes the same model to the builder. The
 * builder reads the keys without testing the lookups again, so it may run only after that check
 * has passed. It fills and styles the views, adds them to the page and ties them together with
 * constraints; the step button comes from the base class and is only titled and placed here.
 */
#include "app/account/twofactor/ConfirmationPage.h"

#include "app/account/twofactor/TwoFactorStepStyler.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UILabelTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

std::shared_ptr<ConfirmationPage> ConfirmationPage::make(const Value& model) {
    if (!TwoFactorStepStyler::requiredStrings(
            model, {"confirmationTitle", "confirmationText", "nextButtonText"}, "ConfirmationPage")) {
        return nullptr;
    }
    auto page = StepPageView::make<ConfirmationPage>();
    page->build(model);
    return page;
}

void ConfirmationPage::build(const Value& model) {
    auto text = std::make_shared<UILabel>();
    auto title = std::make_shared<UILabel>();
    auto image = std::make_shared<UIImageView>();
    image->setImage(UIImage::imageNamed("drawer-tada"));
    text->setText(model.find("confirmationText")->asString());
    title->setText(model.find("confirmationTitle")->asString());
    submitButton()->setTitle(model.find("nextButtonText")->asString(), UIControlStateNormal);

    image->setContentMode(UIViewContentMode::ScaleAspectFit);
    // The shared style goes on first, so the alignment here and the colours and fonts below are
    // the settings that last.
    for (const auto& label : {title, text}) {
        UILabelTallyvane::styleMultilineSecondaryText(label);
        label->setTextAlignment(NSTextAlignment::Center);
    }
    title->setTextColor(UIColorTallyvane::textHeading());
    title->setFont(UIFontTallyvane::appFontRegularOfSize(18));
    text->setTextColor(UIColorTallyvane::textBody());
    text->setFont(UIFontTallyvane::appFontRegularOfSize(15));

    std::shared_ptr<UIView> button = submitButton();
    // The views have to be in the page before the constraints are activated: Auto Layout rejects a
    // constraint between views that share no ancestor.
    UIViewTallyvane::addSubviewsForAutoLayout(*this, {image, title, text, button});
    // The two side inequalities keep the picture inside a page narrower than 140, and its height
    // follows its width. At the full 140 the title starts at 20 + 140 + 40 = 200 from the top. The
    // button hangs from the bottom edge instead, so the space between text and button takes up the
    // remaining height.
    NSLayoutConstraint::activateConstraints({
        image->widthAnchor().constraintLessThanOrEqualToConstant(140),
        image->heightAnchor().constraintEqualToAnchorMultiplier(image->widthAnchor(), 1),
        image->leadingAnchor().constraintGreaterThanOrEqualToAnchor(leadingAnchor()),
        image->trailingAnchor().constraintLessThanOrEqualToAnchor(trailingAnchor()),
        image->centerXAnchor().constraintEqualToAnchor(centerXAnchor()),
        title->leadingAnchor().constraintEqualToAnchor(leadingAnchor()),
        title->trailingAnchor().constraintEqualToAnchor(trailingAnchor()),
        text->leadingAnchor().constraintEqualToAnchor(leadingAnchor()),
        text->trailingAnchor().constraintEqualToAnchor(trailingAnchor()),
        image->topAnchor().constraintEqualToAnchor(topAnchor(), 20),
        title->topAnchor().constraintEqualToAnchor(image->bottomAnchor(), 40),
        text->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), 25),
        button->leadingAnchor().constraintEqualToAnchor(leadingAnchor()),
        button->trailingAnchor().constraintEqualToAnchor(trailingAnchor()),
        button->bottomAnchor().constraintEqualToAnchor(bottomAnchor(), -20),
    });
}
