/*
 * Builds the step that shows the recovery codes and holds the user there until they are copied or
 * saved. The factory checks all parts of the model before it creates a page, because the builder
 * dereferences each lookup without a test. The builder keeps the share text, lays out the codes
 * with the two action buttons below them, and ends by switching the step button off. Either action
 * hands out that kept text, not the codes on the labels, and then switches the step button on;
 * nothing here switches it off again.
 */
#include "app/account/twofactor/RecoveryCodesPage.h"

#include "app/account/twofactor/TwoFactorStepStyler.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UILabelTallyvane.h"
#include "app/uikit/UIViewKeyboardHelpers.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/UIActivityViewController.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIPasteboard.h"
#include "platform/uikit/UIStackView.h"

namespace {
// A model that is no dictionary, a missing key, a value that is no array and a wrong count all
// give false before an element is looked at. Nine strings fail on the count; ten entries with a
// number among them fail in the loop.
bool hasTenStringCodes(const Value& model) {
    const Value* codes = model.isDictionary() ? model.find("recoveryCodes") : nullptr;
    if (!codes || !codes->isArray() || codes->asArray().size() != RecoveryCodesPage::kCodeCount) return false;
    for (const auto& code : codes->asArray()) {
        if (!code.isString()) return false;
    }
    return true;
}

// Centre alignment lets each code label and the button below keep its own width instead of being
// stretched to the column's.
std::shared_ptr<UIStackView> makeColumn() {
    auto column = std::make_shared<UIStackView>();
    column->setAxis(UILayoutConstraintAxis::Vertical);
    column->setAlignment(UIStackViewAlignment::Center);
    column->setSpacing(10);
    column->setTranslatesAutoresizingMaskIntoConstraints(false);
    return column;
}
}  // namespace

std::shared_ptr<RecoveryCodesPage> RecoveryCodesPage::make(const Value& model) {
    const char* className = "RecoveryCodesPage";
    auto strings = TwoFactorStepStyler::requiredStrings(
        model, {"instructionTextBold", "instructionTextRegular", "nextButtonText", "shareSheetText"},
        className);
    if (!strings) return nullptr;
    // This check only answers yes or no, so the alert is logged here. It stands between the two
    // string checks, and the first one to fail ends the call: a model with bad codes and no copy
    // text gets only this alert.
    if (!hasTenStringCodes(model)) {
        DAVOLogManager::logAlert(std::string(className) + " missing required strings in model");
        return nullptr;
    }
    if (!TwoFactorStepStyler::requiredStrings(model, {"copyButtonText", "saveButtonText"}, className)) {
        return nullptr;
    }
    auto page = StepPageView::make<RecoveryCodesPage>();
    page->build(model);
    return page;
}

// The save button is made here rather than in the builder, so its getter has a button to return
// from the start and the share sheet can later use the same one as its anchor.
RecoveryCodesPage::RecoveryCodesPage() : shareSheetButton_(std::make_shared<UIButton>()) {}

void RecoveryCodesPage::build(const Value& model) {
    // Kept in the page because both button actions run later, when the model is no longer at hand.
    shareSheetText_ = model.find("shareSheetText")->asString();

    auto instruction = std::make_shared<UILabel>();
    UILabelTallyvane::styleMultilineSecondaryText(instruction);
    NSMutableAttributedString text(model.find("instructionTextBold")->asString(),
                                   {{NSFontAttributeName, UIFontTallyvane::appFontBoldOfSize(16)}});
    // The regular part is joined directly to the bold one, so a space between them has to come
    // from the model: "Keep these." and "Each works once." would read "Keep these.Each works
    // once."
    text.appendAttributedString(
        NSMutableAttributedString(model.find("instructionTextRegular")->asString(),
                                  {{NSFontAttributeName, UIFontTallyvane::appFontRegularOfSize(16)}}));
    instruction->setAttributedText(text);

    std::shared_ptr<UIStackView> left;
    std::shared_ptr<UIStackView> right;
    // The call also sets both columns, which are needed again below to take the buttons.
    auto codesView = makeCodesView(model.find("recoveryCodes")->asArray(), left, right);

    // The handlers hold the page weakly. The page owns its buttons, so a strong pointer inside a
    // handler would form a cycle and keep the page alive for good. If the page has gone, a tap
    // does nothing.
    std::weak_ptr<RecoveryCodesPage> weak = sharedFromThis<RecoveryCodesPage>();
    auto copyButton = std::make_shared<UIButton>();
    TwoFactorStepStyler::styleTintedButton(copyButton, model.find("copyButtonText")->asString(), "copy-link");
    copyButton->addTarget(
        weak,
        [weak] {
            if (auto self = weak.lock()) self->copyRecoveryCodes();
        },
        UIControlEventTouchUpInside);
    TwoFactorStepStyler::styleTintedButton(shareSheetButton_, model.find("saveButtonText")->asString(),
                                           "save");
    shareSheetButton_->addTarget(
        weak,
        [weak] {
            if (auto self = weak.lock()) self->activateShareSheet();
        },
        UIControlEventTouchUpInside);
    // Added after the codes, since a stack view shows its items in the order they were added: each
    // button lands below the fifth code of its column.
    left->addArrangedSubview(copyButton);
    right->addArrangedSubview(shareSheetButton_);

    auto codeBox = std::make_shared<UIView>();
    codeBox->setTranslatesAutoresizingMaskIntoConstraints(false);
    codeBox->addSubview(codesView);
    NSLayoutConstraint::activateConstraints({
        codesView->topAnchor().constraintEqualToAnchor(codeBox->topAnchor(), 12),
        codesView->leadingAnchor().constraintEqualToAnchor(codeBox->leadingAnchor(), 12),
        codesView->trailingAnchor().constraintEqualToAnchor(codeBox->trailingAnchor(), -12),
        codesView->bottomAnchor().constraintEqualToAnchor(codeBox->bottomAnchor(), -12),
    });
    UIViewKeyboardHelpers::applyCodeBoxStyle(codeBox);

    submitButton()->setTitle(model.find("nextButtonText")->asString(), UIControlStateNormal);

    auto stack = std::make_shared<UIStackView>();
    stack->setAxis(UILayoutConstraintAxis::Vertical);
    stack->setSpacing(25);
    stack->setDistribution(UIStackViewDistribution::Fill);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The order is top to bottom. The empty view has no content height of its own, so under the
    // Fill distribution it can stretch over the spare height and keep the step button at the
    // bottom.
    for (const std::shared_ptr<UIView>& view :
         {std::shared_ptr<UIView>(instruction), codeBox, std::make_shared<UIView>(),
          std::shared_ptr<UIView>(submitButton())}) {
        stack->addArrangedSubview(view);
    }
    addSubview(stack);
    NSLayoutConstraint::activateConstraints({
        stack->leadingAnchor().constraintEqualToAnchor(leadingAnchor()),
        stack->trailingAnchor().constraintEqualToAnchor(trailingAnchor()),
        stack->topAnchor().constraintEqualToAnchor(topAnchor()),
        stack->bottomAnchor().constraintEqualToAnchor(bottomAnchor(), -20),
    });

    // Touches and opacity are set as a pair, so the button looks as inactive as it is;
    // enableSubmitButton has to reverse both.
    submitButton()->setUserInteractionEnabled(false);
    submitButton()->setAlpha(0.5);
}

std::shared_ptr<UIView> RecoveryCodesPage::makeCodesView(const Value::Array& codes,
                                                         std::shared_ptr<UIStackView>& left,
                                                         std::shared_ptr<UIStackView>& right) {
    left = makeColumn();
    right = makeColumn();
    // Half of kCodeCount is 5, so indexes 0 to 4 go left and 5 to 9 go right, each column reading
    // downwards. The even split relies on the count checked in make.
    for (std::size_t index = 0; index < codes.size(); ++index) {
        auto label = std::make_shared<UILabel>();
        label->setTextColor(UIColorTallyvane::textSupporting());
        label->setFont(UIFontTallyvane::appFontRegularOfSize(15));
        label->setTextAlignment(NSTextAlignment::Center);
        label->setText(codes[index].asString());
        (index < kCodeCount / 2 ? left : right)->addArrangedSubview(label);
    }
    auto view = std::make_shared<UIView>();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->addSubview(left);
    view->addSubview(right);
    // The columns sit 15 to either side of the centre, which leaves 30 between them, and their
    // outer edges stay at least 12 from the sides. In a view 300 wide the left column ends at 135
    // and can be at most 123 wide, while the right one starts at 165.
    NSLayoutConstraint::activateConstraints({
        left->topAnchor().constraintEqualToAnchor(view->topAnchor()),
        right->topAnchor().constraintEqualToAnchor(view->topAnchor()),
        left->bottomAnchor().constraintEqualToAnchor(view->bottomAnchor()),
        right->bottomAnchor().constraintEqualToAnchor(view->bottomAnchor()),
        left->leadingAnchor().constraintGreaterThanOrEqualToAnchor(view->leadingAnchor(), 12),
        left->trailingAnchor().constraintEqualToAnchor(view->centerXAnchor(), -15),
        right->leadingAnchor().constraintEqualToAnchor(view->centerXAnchor(), 15),
        right->trailingAnchor().constraintLessThanOrEqualToAnchor(view->trailingAnchor(), -12),
    });
    return view;
}

void RecoveryCodesPage::copyRecoveryCodes() {
    UIPasteboard::generalPasteboard().setString(shareSheetText_);
    enableSubmitButton();
}

void RecoveryCodesPage::activateShareSheet() {
    auto sheet = std::make_shared<UIActivityViewController>(
        std::vector<UIActivityViewController::ActivityItem>{shareSheetText_});
    // UIKit raises an exception when an activity sheet is shown as a popover on an iPad without an
    // anchor, so the source must be set before presenting.
    if (DAVOUtils::isIpad()) {
        sheet->setModalPresentationStyle(UIModalPresentationStyle::Popover);
        auto popover = sheet->popoverPresentationController();
        popover->setSourceView(shareSheetButton_);
        // The rectangle is in the source view's own coordinates: the button's bounds, not its
        // frame, so the sheet points at the button.
        popover->setSourceRect(shareSheetButton_->bounds());
        // An empty set of directions gives a popover without an arrow.
        popover->setPermittedArrowDirections(0);
    }
    if (auto active = ViewManager::getActiveViewController())
        active->presentViewController(sheet, true, nullptr);
    // Runs right after the presentation is requested, without waiting for a result, so closing the
    // sheet without saving also unlocks the step.
    enableSubmitButton();
}

// Repeating this is harmless, as when the user first copies and then saves: it sets fixed values.
void RecoveryCodesPage::enableSubmitButton() {
    submitButton()->setUserInteractionEnabled(true);
    submitButton()->setAlpha(1);
}
