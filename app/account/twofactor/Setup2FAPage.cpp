/*
 * Builds the wizard step that shows the set-up secret and takes the confirmation code. A page is
 * created first, its model is checked, and then one build pass stores the texts, styles the code
 * field, makes the secret box and lays everything out. The box depends on the stored secret and
 * copy title, so the texts have to be read before it is made. The page is the delegate of the
 * secret field, while the code field reports to the delegate handed to make.
 */
#include "app/account/twofactor/Setup2FAPage.h"

#include "app/account/twofactor/TwoFactorStepStyler.h"
#include "app/uikit/StringTallyvane.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UICopyOnlyTextField.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UILabelTallyvane.h"
#include "app/uikit/UIViewKeyboardHelpers.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/components/floatingplaceholdertextfield/FloatingPlaceholderTextField.h"
#include "platform/components/floatingplaceholdertextfield/UnderlineInputController.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"

// The strings that requiredStrings collects are dropped and its answer serves as a check alone:
// build reads the same six keys again and dereferences every find result without testing it. A key
// that build starts to read therefore has to join this list as well. A refused page is released on
// return, before any subview was added by build.
std::shared_ptr<Setup2FAPage> Setup2FAPage::make(const Value& model,
                                                 const std::shared_ptr<UITextFieldDelegate>& delegate) {
    auto page = StepPageView::make<Setup2FAPage>();
    page->confirmationBox_->setDelegate(delegate);
    if (!TwoFactorStepStyler::requiredStrings(
            model,
            {"instructionText", "secretTokenText", "copyButtonText", "confirmationPromptText",
             "confirmationBoxPlaceholderText", "nextButtonText"},
            "Setup2FAPage")) {
        return nullptr;
    }
    page->build(model);
    return page;
}

// The controller is built around confirmationBox_, which works because members are initialised in
// the order of their declaration and the box is declared first. Swapping the two in the header
// would hand the controller an empty pointer.
Setup2FAPage::Setup2FAPage()
    : secretTokenTextField_(std::make_shared<UICopyOnlyTextField>(CGRect())),
      confirmationBox_(std::make_shared<FloatingPlaceholderTextField>(CGRect())),
      codeConfirmationControllerFloating_(std::make_shared<UnderlineInputController>(confirmationBox_)) {}

// Returning false rejects typing, pasting and deleting alike. The answer ignores which field asks,
// so the page must not become the delegate of the code field, where nothing could be typed any
// more.
bool Setup2FAPage::textFieldShouldChangeCharactersInRange(UITextField&, NSRange, const std::string&) {
    return false;
}

void Setup2FAPage::build(const Value& model) {
    // Both values are stored before makeSecretBox runs, since it fills the field and the button
    // title from them. The setters in the header change the stored value and leave what is on
    // screen as it was.
    secretToken_ = model.find("secretTokenText")->asString();
    copyText_ = model.find("copyButtonText")->asString();
    auto instruction = std::make_shared<UILabel>();
    instruction->setText(model.find("instructionText")->asString());
    auto prompt = std::make_shared<UILabel>();
    prompt->setText(model.find("confirmationPromptText")->asString());
    codeConfirmationControllerFloating_->setPlaceholderText(
        model.find("confirmationBoxPlaceholderText")->asString());
    submitButton()->setTitle(model.find("nextButtonText")->asString(), UIControlStateNormal);

    for (const auto& label : {instruction, prompt}) {
        label->setFont(UIFontTallyvane::appFontRegularOfSize(16));
        UILabelTallyvane::styleMultilineSecondaryText(label);
    }
    styleCodeField();
    auto secretBox = makeSecretBox();
    // The field's own "Copy" leaves the grouping spaces out too.
    secretTokenTextField_->setDoesStripSpacesWhenCopying(true);
    layOut(instruction, secretBox, prompt);
}

void Setup2FAPage::styleCodeField() {
    TwoFactorStepStyler::styleFloatingField(*codeConfirmationControllerFloating_);
    confirmationBox_->setKeyboardType(UIKeyboardType::NumberPad);
    confirmationBox_->setReturnKeyType(UIReturnKeyType::Continue);
}

std::shared_ptr<UIView> Setup2FAPage::makeSecretBox() {
    // The spaces are for reading and exist in the field's text alone: "ABCDEFGH" is shown as "ABCD
    // EFGH", while secretToken_ keeps the unspaced form. An absent token shows as an empty text.
    secretTokenTextField_->setText(StringTallyvane::insertingSpaces(secretToken_.value_or(""), 4));
    // sharedFromThis needs a page that a shared pointer already owns, so this cannot move into the
    // constructor.
    secretTokenTextField_->setDelegate(sharedFromThis<Setup2FAPage>());
    secretTokenTextField_->setTextColor(UIColorTallyvane::coolGray());
    secretTokenTextField_->setFont(UIFontTallyvane::appFontRegularOfSize(16));

    auto copyButton = std::make_shared<UIButton>();
    TwoFactorStepStyler::styleTintedButton(copyButton, copyText_.value_or(""), "copy-link");
    // The action holds the field weakly, so the button does not keep it alive; a tap after the
    // field is gone does nothing.
    std::weak_ptr<UICopyOnlyTextField> field = secretTokenTextField_;
    copyButton->addTarget(
        field,
        [field] {
            if (auto target = field.lock()) target->copyTextWithNoSpaces();
        },
        UIControlEventTouchUpInside);

    auto box = std::make_shared<UIView>();
    UIViewKeyboardHelpers::applyCodeBoxStyle(box);
    UIViewTallyvane::addSubviewsForAutoLayout(box, {secretTokenTextField_, copyButton});
    // The box gets no width of its own and takes it from its content: 12 points, the field, a gap
    // of at least 25, the button and 12 more, so at least 49 points plus both widths. Offsets at
    // the trailing and bottom edges are negative because coordinates grow to the right and
    // downwards.
    NSLayoutConstraint::activateConstraints({
        secretTokenTextField_->leadingAnchor().constraintEqualToAnchor(box->leadingAnchor(), 12),
        secretTokenTextField_->topAnchor().constraintEqualToAnchor(box->topAnchor(), 12),
        secretTokenTextField_->bottomAnchor().constraintEqualToAnchor(box->bottomAnchor(), -12),
        secretTokenTextField_->trailingAnchor().constraintLessThanOrEqualToAnchor(copyButton->leadingAnchor(),
                                                                                  -25),
        copyButton->topAnchor().constraintEqualToAnchor(box->topAnchor(), 12),
        copyButton->bottomAnchor().constraintEqualToAnchor(box->bottomAnchor(), -12),
        copyButton->trailingAnchor().constraintEqualToAnchor(box->trailingAnchor(), -12),
    });
    return box;
}

void Setup2FAPage::layOut(const std::shared_ptr<UIView>& instruction,
                          const std::shared_ptr<UIView>& secretBox, const std::shared_ptr<UIView>& prompt) {
    // The braced list in the loop needs one element type, so the field and the button are first
    // converted to plain view pointers.
    std::shared_ptr<UIView> code = confirmationBox_;
    std::shared_ptr<UIView> button = submitButton();
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints;
    // These four span the page's full width. The secret box is added apart from them because it is
    // centred at its own width.
    for (const auto& view : {instruction, prompt, code, button}) {
        UIViewTallyvane::addSubviewsForAutoLayout(*this, {view});
        constraints.push_back(view->leadingAnchor().constraintEqualToAnchor(leadingAnchor()));
        constraints.push_back(view->trailingAnchor().constraintEqualToAnchor(trailingAnchor()));
    }
    UIViewTallyvane::addSubviewsForAutoLayout(*this, {secretBox});
    // The views form a chain from top to bottom, and the one flexible gap lies above the button,
    // so spare height goes there and the button stays 20 points from the bottom. The fixed parts
    // need 180 points: six gaps of 20 and the 60 of the code field.
    constraints.insert(constraints.end(),
                       {
                           secretBox->centerXAnchor().constraintEqualToAnchor(centerXAnchor()),
                           code->heightAnchor().constraintEqualToConstant(60),
                           instruction->topAnchor().constraintEqualToAnchor(topAnchor(), 20),
                           secretBox->topAnchor().constraintEqualToAnchor(instruction->bottomAnchor(), 20),
                           prompt->topAnchor().constraintEqualToAnchor(secretBox->bottomAnchor(), 20),
                           code->topAnchor().constraintEqualToAnchor(prompt->bottomAnchor(), 20),
                           button->topAnchor().constraintGreaterThanOrEqualToAnchor(code->bottomAnchor(), 20),
                           button->bottomAnchor().constraintEqualToAnchor(bottomAnchor(), -20),
                       });
    // Activation comes after the views were added, since a constraint between two views needs them
    // to share an ancestor.
    NSLayoutConstraint::activateConstraints(constraints);
}
