/*
 * Builds the step where the user picks a replacement reason and keeps the picker's title, the
 * selected index and the delegate in agreement. make() stores the delegate, and applyModel()
 * checks the model, fills the views, preselects the first reason and lays the step out. After that
 * a tap opens the sheet, and a pick runs through reasonSelected(), which updates index and title
 * before reporting the code.
 */
#include "app/workspaces/CardReplacementChooseReasonStep.h"

#include <algorithm>

#include "app/runtime/DAVOLogManager.h"
#include "app/uikit/InboxOptionPickerButton.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UILabelTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "app/workspaces/CardReplacementChooseReasonStepDelegate.h"
#include "platform/components/pickers/ActionSheetStringPicker.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIStackView.h"

std::shared_ptr<CardReplacementChooseReasonStep> CardReplacementChooseReasonStep::make(
    const Value& model, const std::shared_ptr<CardReplacementChooseReasonStepDelegate>& delegate) {
    auto step = StepPageView::make<CardReplacementChooseReasonStep>();
    // Must come before applyModel, which already reports the preselected reason; set later, the
    // delegate would miss that first report.
    step->delegate_ = delegate;
    if (!step->applyModel(model)) {
        DAVOLogManager::logAlert("CardReplacementChooseReasonStep missing required strings in model");
        return nullptr;
    }
    return step;
}

CardReplacementChooseReasonStep::CardReplacementChooseReasonStep()
    : StepPageView(CGRect()), stepMessageLabel_(std::make_shared<UILabel>()) {}

// Needs reasonPicker_, which exists only once applyModel has made it; the button is used without a
// check.
void CardReplacementChooseReasonStep::setReasonName(std::string name) {
    reasonName_ = std::move(name);
    reasonPicker_->setTitle(reasonName_, UIControlStateNormal);
}

std::vector<std::string> CardReplacementChooseReasonStep::reasonNames() const {
    return AddressItem::names(reasonList_);
}

std::string CardReplacementChooseReasonStep::selectedReasonCode() const {
    return AddressItem::code(reasonList_, reasonIndex_);
}

// All three entries are checked before anything is changed, so a false return leaves the step as
// it was constructed.
bool CardReplacementChooseReasonStep::applyModel(const Value& model) {
    const Value* message = model.find("stepMessage");
    if (!message || !message->isString()) return false;
    auto list = AddressItem::entriesOf(model.find("reasonList"));
    if (!list) return false;
    const Value* buttonText = model.find("nextButtonText");
    if (!buttonText || !buttonText->isString()) return false;

    // The button and the list must both be in place before setUpReasonPicker, which titles the one
    // from the names in the other.
    reasonPicker_ = InboxOptionPickerButton::make();
    reasonList_ = std::move(*list);
    stepMessageLabel_->setText(message->asString());
    submitButton()->setTitle(buttonText->asString(), UIControlStateNormal);
    setUpReasonPicker();
    UILabelTallyvane::styleBodyMessage(stepMessageLabel_);
    setUpLayout();
    return true;
}

void CardReplacementChooseReasonStep::setUpReasonPicker() {
    auto names = reasonNames();
    setReasonName(names.empty() ? "" : names.front());
    // With no names the title is empty and the index is -1, meaning no selection. The index has to
    // be set before the report below, because selectedReasonCode() reads it.
    reasonIndex_ = names.empty() ? -1 : 0;
    if (auto listener = delegate()) listener->didChooseReason(selectedReasonCode());
    // The step owns the button and the button keeps the action, so a strong capture would keep the
    // step alive forever. sharedFromThis also needs a shared owner, so this cannot run in the
    // constructor.
    std::weak_ptr<CardReplacementChooseReasonStep> weak = sharedFromThis<CardReplacementChooseReasonStep>();
    reasonPicker_->setAction([weak] {
        if (auto self = weak.lock()) self->showReasonPicker();
    });
}

// The sheet opens on the current selection. Its cancel handler does nothing, so closing it without
// a pick keeps the reason and reports nothing.
void CardReplacementChooseReasonStep::showReasonPicker() {
    std::weak_ptr<CardReplacementChooseReasonStep> weak = sharedFromThis<CardReplacementChooseReasonStep>();
    ActionSheetStringPicker::showPickerWithTitle(
        "Reason", reasonNames(), reasonIndex_,
        [weak](const std::shared_ptr<ActionSheetStringPicker>&, std::size_t index, const std::string&) {
            if (auto self = weak.lock()) self->reasonSelected(static_cast<long>(index));
        },
        [](const std::shared_ptr<ActionSheetStringPicker>&) {}, reasonPicker_);
}

void CardReplacementChooseReasonStep::reasonSelected(long index) {
    auto names = reasonNames();
    // With three names, indexes 0 to 2 pass, while -1 and 3 leave the selection unchanged and
    // unreported. The negative test comes first because the cast would turn -1 into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return;
    reasonIndex_ = index;
    setReasonName(names[static_cast<std::size_t>(index)]);
    if (auto listener = delegate()) listener->didChooseReason(selectedReasonCode());
}

void CardReplacementChooseReasonStep::setUpLayout() {
    UIViewTallyvane::addSubviewsForAutoLayout(*this, {stepMessageLabel_});
    // The plain view between picker and button has no height constraint here, so it can take up
    // the spare height and leave the button at the bottom.
    auto stack =
        addVerticalStack({makeSpacer(17), reasonPicker_, std::make_shared<UIView>(CGRect()), submitButton()},
                         std::make_shared<UIStackView>(CGRect()));
    // Constants grow toward the trailing and bottom edges, so insets there are negative. In a step
    // 375 points wide the stack gets 375 - 26 - 26 = 323 points.
    NSLayoutConstraint::activateConstraints({
        stepMessageLabel_->topAnchor().constraintEqualToAnchor(topAnchor(), 22),
        stepMessageLabel_->leadingAnchor().constraintEqualToAnchor(leadingAnchor()),
        stepMessageLabel_->trailingAnchor().constraintEqualToAnchor(trailingAnchor()),
        reasonPicker_->heightAnchor().constraintEqualToConstant(50),
        stack->topAnchor().constraintEqualToAnchor(stepMessageLabel_->bottomAnchor()),
        stack->leadingAnchor().constraintEqualToAnchor(leadingAnchor(), 26),
        stack->trailingAnchor().constraintEqualToAnchor(trailingAnchor(), -26),
        stack->bottomAnchor().constraintEqualToAnchor(bottomAnchor(), -24),
    });
}
