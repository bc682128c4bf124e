/*
 * Builds the amount row's views and relays what the entry field reports to the script callbacks.
 * Waking from the nib embeds the field in the amount view and wires its reports, then styles the
 * card and the title. A report goes to its script callback, if that is callable, and then updates
 * activeInputField. The callbacks are looked up when a report arrives, so they can be replaced
 * without wiring the field again.
 */
#include "app/lists/GenericAmountInputFieldViewCell.h"

#include "app/lists/GenericRowStyler.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIAmountTextField.h"
#include "app/uikit/UIShadowView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"

TALLYVANE_REGISTER_CLASS(GenericAmountInputFieldViewCell);
TALLYVANE_REGISTER_NIB(GenericAmountInputFieldViewCell);

namespace {
constexpr double kSide = 15;
constexpr double kAmountBottom = 4;
}  // namespace

std::shared_ptr<NSLayoutConstraint> GenericAmountInputFieldViewCell::buildFields(
    const std::shared_ptr<GenericAmountInputFieldViewCell>& cell, double height, double trailingSpace,
    std::shared_ptr<NSLayoutConstraint>* separatorTrailing,
    std::shared_ptr<NSLayoutConstraint>* separatorBottom) {
    cell->buildCard(height);
    auto title = std::make_shared<UILabel>();
    auto amount = std::make_shared<UIView>();
    auto titleTop = cell->buildTitledValue(title, amount, trailingSpace);
    // The separator, and so the card's bottom, stays below the amount: a fitted height holds it.
    auto line = cell->buildSeparator(separatorTrailing, separatorBottom);
    // At least 4 points, not exactly 4: with the amount's bottom at y = 50 the line may start at
    // 54 or lower, so a taller card can still stretch.
    line->topAnchor()
        .constraintGreaterThanOrEqualToAnchor(amount->bottomAnchor(), kAmountBottom)
        ->setActive(true);
    // The outlets are weak, so the view tree must own both views by now; otherwise they would be
    // gone when the locals end.
    cell->outlets_ = {.titleLabel = title, .amountView = amount};
    return titleTop;
}

UINib::Objects GenericAmountInputFieldViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<GenericAmountInputFieldViewCell>();
    // With no button beside it, the amount gets the plain side margin of 15 as its trailing space.
    // The separator's constraints are not asked for, as this row does not change them later.
    buildFields(cell, 58, kSide);
    return {cell};
}

void GenericAmountInputFieldViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    setupAmountField();
    GenericRowStyler::styleMiddleCard(sharedFromThis<GenericAmountInputFieldViewCell>());
    ListPagesStyler::styleFieldTitleLabel(titleLabel());
}

void GenericAmountInputFieldViewCell::setupAmountField() {
    amountFieldComponent_ = UIAmountTextField::embedIn(amountView());
    auto field = amountFieldComponent_;
    // Without a field there is nothing to wire; componentTextField and setEditingState allow for
    // the null component too.
    if (!field) return;
    // The cell owns the field: its reports hold the cell weakly.
    std::weak_ptr<GenericAmountInputFieldViewCell> weak = sharedFromThis<GenericAmountInputFieldViewCell>();
    field->setOnFocusChangedCallback([weak](const std::string& text, bool isFocused) {
        if (auto cell = weak.lock()) cell->amountFocusChanged(text, isFocused);
    });
    field->setOnTextChangedCallback([weak](const std::string& text) {
        if (auto cell = weak.lock()) cell->amountTextChanged(text);
    });
}

std::shared_ptr<UIView> GenericAmountInputFieldViewCell::componentTextField() const {
    return amountFieldComponent_ ? amountFieldComponent_->textField() : nullptr;
}

void GenericAmountInputFieldViewCell::amountFocusChanged(const std::string& text, bool isFocused) {
    // The scripts get the flag before the text, the reverse of this method's parameters: gaining
    // focus with "12.50" is sent as [true, "12.50"].
    if (onFocusChangedCallback_.isCallable())
        VAVIVE::callFunction(onFocusChangedCallback_, {Value(isFocused), Value(text)});
    auto field = componentTextField();
    // A loss of focus clears the active field only if it is this one or none is set. If another
    // row's field has already become active, the late report from this one must leave it in place.
    if (isFocused) {
        setActiveInputField(field);
    } else if (auto active = activeInputField(); !active || active == field) {
        setActiveInputField(nullptr);
    }
}

void GenericAmountInputFieldViewCell::amountTextChanged(const std::string& text) {
    if (onTextChangedCallback_.isCallable()) VAVIVE::callFunction(onTextChangedCallback_, {Value(text)});
    // Typing marks the field as active too, so activeInputField is right even if another value was
    // set since the focus report.
    setActiveInputField(componentTextField());
}

void GenericAmountInputFieldViewCell::setEditingState(bool isReadonly, bool isEditable) {
    auto field = amountFieldComponent_;
    if (!field) return;
    GenericRowStyler::styleTwoValueLabels(field->textField(), field->prefixLabel());
    // Read-only wins: isReadonly and isEditable both true still give a disabled field.
    field->setEnabled(isEditable && !isReadonly);
}
