/*
 * Runs a one-line text field inside a card and passes its focus and edits to the scripts. The nib
 * step creates the label and the field, and the wake-up step attaches the keyboard toolbar, the
 * editing events and a tap that focuses the field. Each event reads the field's current text and
 * calls a script function if there is one. Focus events also update the active input field. The
 * setters restyle views at once, so they need the outlets that the nib step fills.
 */
#include "app/lists/GenericInputFieldViewCell.h"

#include "app/lists/GenericRowStyler.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIUtils.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIToolbar.h"

TALLYVANE_REGISTER_CLASS(GenericInputFieldViewCell);
TALLYVANE_REGISTER_NIB(GenericInputFieldViewCell);

namespace {
constexpr double kSide = 15;
}  // namespace

// Shared by this row and rows derived from it, which choose the height and the space kept free at
// the trailing side. This row passes 58 and 15; the receipt row passes 70 and 65 to make room for
// its button. The separator's trailing constraint is handed out only when a pointer is given.
std::shared_ptr<NSLayoutConstraint> GenericInputFieldViewCell::buildFields(
    const std::shared_ptr<GenericInputFieldViewCell>& cell, double height, double trailingSpace,
    std::shared_ptr<NSLayoutConstraint>* separatorTrailing) {
    cell->buildCard(height);
    auto title = std::make_shared<UILabel>();
    auto field = std::make_shared<UITextField>();
    auto titleTop = cell->buildTitledValue(title, field, trailingSpace);
    cell->buildSeparator(separatorTrailing);
    cell->outlets_ = {.titleLabel = title, .textField = field};
    return titleTop;
}

UINib::Objects GenericInputFieldViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<GenericInputFieldViewCell>();
    buildFields(cell, 58, kSide);
    return {cell};
}

void GenericInputFieldViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    // This needs a cell already held by a shared pointer, which is why the set-up happens here and
    // not in a constructor.
    auto self = sharedFromThis<GenericInputFieldViewCell>();
    setupTextField();
    if (auto card = mainView()) {
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->addTarget(self, &GenericInputFieldViewCell::onBackgroundTap);
        card->addGestureRecognizer(tap);
    }
    GenericRowStyler::styleMiddleCard(self);
    ListPagesStyler::styleFieldTitleLabel(titleLabel());
}

void GenericInputFieldViewCell::setHasViolation(bool hasViolation) {
    hasViolation_ = hasViolation;
    if (auto separator = separatorLineView()) GenericRowStyler::styleSeparator(separator, hasViolation);
}

void GenericInputFieldViewCell::setKeyboardType(std::optional<std::string> type) {
    keyboardType_ = std::move(type);
    // The call with an argument picks the static mapping, not the getter of the same name.
    if (auto field = textField()) field->setKeyboardType(keyboardType(keyboardType_));
}

void GenericInputFieldViewCell::onBackgroundTap(const std::shared_ptr<UIGestureRecognizer>&) {
    if (auto field = textField()) field->becomeFirstResponder();
}

void GenericInputFieldViewCell::setupTextField() {
    auto field = textField();
    if (!field) return;
    field->setAutocapitalizationType(UITextAutocapitalizationType::Sentences);
    field->setInputAccessoryView(makeDoneToolbar());
    // The cell owns the field through its view tree: the actions hold the cell weakly.
    std::weak_ptr<GenericInputFieldViewCell> weak = sharedFromThis<GenericInputFieldViewCell>();
    // Wraps a member function in a closure that locks the cell for the length of one call. For
    // editingChanged, a living cell runs the method, while a destroyed cell makes the event do
    // nothing. A strong pointer here would form a cycle from cell to field to closure and back.
    auto action = [weak](void (GenericInputFieldViewCell::*member)()) {
        return [weak, member] {
            if (auto cell = weak.lock()) ((*cell).*member)();
        };
    };
    field->addTarget(weak, action(&GenericInputFieldViewCell::editingDidBegin),
                     UIControlEventEditingDidBegin);
    field->addTarget(weak, action(&GenericInputFieldViewCell::editingChanged), UIControlEventEditingChanged);
    field->addTarget(weak, action(&GenericInputFieldViewCell::editingDidEnd), UIControlEventEditingDidEnd);
}

// Gives an empty string when the field is gone, so the callbacks get a text argument in either
// case.
std::string GenericInputFieldViewCell::currentText() const {
    auto field = textField();
    return field ? field->text() : std::string();
}

void GenericInputFieldViewCell::reportFocus(bool focused) {
    if (onFocusChangedCallback_.isCallable())
        VAVIVE::callFunction(onFocusChangedCallback_, {Value(focused), Value(currentText())});
}

void GenericInputFieldViewCell::editingDidBegin() {
    reportFocus(true);
    setActiveInputField(textField());
}

void GenericInputFieldViewCell::editingChanged() {
    if (onTextChangedCallback_.isCallable())
        VAVIVE::callFunction(onTextChangedCallback_, {Value(currentText())});
}

void GenericInputFieldViewCell::editingDidEnd() {
    reportFocus(false);
    auto active = activeInputField();
    // When focus moves straight to another row, that row may already have recorded its field as
    // active. Clearing without this comparison would erase the newer entry, so only this cell's
    // own field is removed.
    if (!active || active == textField()) setActiveInputField(nullptr);
}

void GenericInputFieldViewCell::setReadonly(bool readonly) {
    auto field = textField();
    GenericRowStyler::styleLargeValueLabel(field);
    // Only the field is disabled. The card still takes touches, which keeps a derived row's
    // receipt button usable on a read-only row.
    if (field) field->setEnabled(!readonly);
}

UIKeyboardType GenericInputFieldViewCell::keyboardType(const std::optional<std::string>& type) {
    // An empty optional equals neither string and falls through to the default. The match is
    // exact, so "Number" gives the default keyboard too.
    if (type == "number") return UIKeyboardType::NumberPad;
    if (type == "decimal") return UIKeyboardType::DecimalPad;
    return UIKeyboardType::Default;
}

std::shared_ptr<UIToolbar> GenericInputFieldViewCell::makeDoneToolbar() {
    auto done = std::make_shared<UIBarButtonItem>("Done", UIBarButtonItemStyle::Done);
    done->setTarget(sharedFromThis<GenericInputFieldViewCell>(), &GenericInputFieldViewCell::closeKeyboard);
    // The flexible space takes up the free width and pushes "Done" to the trailing end.
    return UIUtils::makeKeyboardToolbar(
        {std::make_shared<UIBarButtonItem>(UIBarButtonSystemItem::FlexibleSpace), done});
}

void GenericInputFieldViewCell::closeKeyboard(const std::shared_ptr<UIBarButtonItem>&) {
    // Ending the edit fires editingDidEnd, which reports the lost focus and clears the active
    // field.
    if (auto field = textField()) field->endEditing(true);
}
