/*
 * Builds and runs an amount entry made of a prefix label and a text field. embedIn() loads the
 * view, pins it and calls setupTextField(), which makes the view its text field's delegate and
 * editing target. A proposed edit is first filtered by textFieldShouldChangeCharactersInRange();
 * an accepted one leads to editingChanged(), which trims decimals, restores the selection and
 * hands signedAmount() to the owner. setAmount(), flipAmountSign() and signedAmount() share the
 * label's leading "-" as their only record of the sign, so they must agree on its form.
 */
#include "app/uikit/UIAmountTextField.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>

#include "app/runtime/AppUtils.h"
#include "app/uikit/UIUtils.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextEditingState.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIToolbar.h"

TALLYVANE_REGISTER_CLASS(UIAmountTextField);
TALLYVANE_REGISTER_NIB(UIAmountTextField);

namespace {
constexpr double kPrefixWidth = 40;

bool containsAny(const std::string& text, std::string_view characters) {
    return text.find_first_of(characters) != std::string::npos;
}

// A decimal digit of any script, or one of ".,-".
bool containsAcceptedCharacter(const std::string& text) {
    if (containsAny(text, ".,-")) return true;
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    // Stepping by code point keeps a surrogate pair together, so a digit stored as two UTF-16
    // units is tested whole.
    for (int32_t i = 0; i < unicode.length(); i = unicode.moveIndex32(i, 1)) {
        if (u_isdigit(unicode.char32At(i))) return true;
    }
    return false;
}

// The whole text reads as a number with "." as its point, and that number is zero.
bool isZeroAmount(const std::string& text) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars() accepts a leading minus but no plus, so the plus is skipped by hand.
    if (*begin == '+') ++begin;
    // from_chars() leaves value alone when parsing fails, hence the non-zero start. "0.00" counts
    // as zero; "0,00" stops at the comma, so parsedEnd differs from end and the answer is false.
    double value = 1;
    auto [parsedEnd, error] = std::from_chars(begin, end, value, std::chars_format::general);
    return error == std::errc() && parsedEnd == end && value == 0;
}
}  // namespace

UINib::Objects UIAmountTextField::buildNib(const std::shared_ptr<NSObject>&) {
    auto field = std::make_shared<UIAmountTextField>(CGRect(0, 0, 200, 30));
    auto prefix = std::make_shared<UILabel>(CGRect(0, 0, kPrefixWidth, 30));
    auto text = std::make_shared<UITextField>(CGRect(kPrefixWidth, 0, 200 - kPrefixWidth, 30));
    // kPrefixWidth shapes only the starting frames; no constraint below fixes the label's width.
    UIViewTallyvane::addSubviewsForAutoLayout(field, {prefix, text});
    NSLayoutConstraint::activateConstraints({
        prefix->leadingAnchor().constraintEqualToAnchor(field->leadingAnchor()),
        prefix->topAnchor().constraintEqualToAnchor(field->topAnchor()),
        field->bottomAnchor().constraintEqualToAnchor(prefix->bottomAnchor()),
        text->leadingAnchor().constraintEqualToAnchor(prefix->trailingAnchor()),
        text->topAnchor().constraintEqualToAnchor(field->topAnchor()),
        field->bottomAnchor().constraintEqualToAnchor(text->bottomAnchor()),
        field->trailingAnchor().constraintEqualToAnchor(text->trailingAnchor()),
    });
    // The outlets are weak, so the view tree has to keep the label and the text field alive after
    // this method's own pointers go.
    field->outlets_ = {.prefixLabel = prefix, .textField = text};
    return {field};
}

// The count is kept even without a text field. Text already shown is not trimmed here but at the
// next editingChanged().
void UIAmountTextField::setDecimalPlaces(int places) {
    decimalPlaces_ = places;
    if (auto text = textField())
        text->setKeyboardType(places < 1 ? UIKeyboardType::NumberPad : UIKeyboardType::DecimalPad);
}

void UIAmountTextField::setEnabled(bool enabled) {
    isEnabled_ = enabled;
    if (auto text = textField()) text->setEnabled(enabled);
}

void UIAmountTextField::setAllowNegativeValues(bool allow) {
    allowNegativeValues_ = allow;
    // The buttons are picked while the toolbar is built, so a changed flag needs a new one.
    if (auto text = textField()) text->setInputAccessoryView(makeInputToolbar());
}

std::shared_ptr<UIAmountTextField> UIAmountTextField::embedIn(const std::shared_ptr<UIView>& container) {
    auto field = std::dynamic_pointer_cast<UIAmountTextField>(AppUtils::loadViewFromNib("UIAmountTextField"));
    if (!field) return nullptr;
    if (container) {
        field->setFrame(container->bounds());
        UIViewTallyvane::addSubviewsForAutoLayout(container, {field});
        NSLayoutConstraint::activateConstraints({
            field->topAnchor().constraintEqualToAnchor(container->topAnchor()),
            field->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor()),
            container->trailingAnchor().constraintEqualToAnchor(field->trailingAnchor()),
            container->bottomAnchor().constraintEqualToAnchor(field->bottomAnchor()),
        });
    }
    field->setupTextField();
    return field;
}

void UIAmountTextField::setupTextField() {
    auto text = textField();
    if (!text) return;
    // sharedFromThis() needs a shared_ptr that already owns the view, so this work cannot move
    // into a constructor.
    auto self = sharedFromThis<UIAmountTextField>();
    text->setDelegate(self);
    // Passing the stored count back in gives the text field the matching keyboard type.
    setDecimalPlaces(decimalPlaces_);
    text->setInputAccessoryView(makeInputToolbar());
    // A strong capture would form a cycle: the view tree holds the text field, whose action would
    // hold the view.
    std::weak_ptr<UIAmountTextField> weak = self;
    text->addTarget(
        weak,
        [weak] {
            if (auto field = weak.lock()) field->editingChanged();
        },
        UIControlEventEditingChanged);
}

void UIAmountTextField::setAmount(const std::string& prefix, const std::string& amount) {
    if (amount.empty()) return;
    auto text = textField();
    auto label = prefixLabel();
    // front() needs a non-empty string, which the early return ensures. Prefix "$" with amount
    // "-12.50" shows "-$" in the label and "12.50" in the field.
    bool negative = amount.front() == '-';
    if (text) text->setText(negative ? amount.substr(1) : amount);
    if (label) label->setText(negative ? "-" + prefix : prefix);
}

std::string UIAmountTextField::limitDecimalPlaces(const std::string& text) const {
    std::size_t separator = text.find('.');
    if (separator == std::string::npos) separator = text.find(',');
    if (separator == std::string::npos) return text;
    // find() answers a byte offset while the cut counts UTF-16 units. Two Arabic-Indic digits
    // before the point take 4 bytes but only 2 units.
    std::size_t position = UITextEditingState::utf16Length(text.substr(0, separator));
    std::size_t length = UITextEditingState::utf16Length(text);
    // Clamped before the cast, because a negative count would turn into a huge unsigned one and
    // lift the limit.
    auto places = static_cast<std::size_t>(std::max(decimalPlaces_, 0));
    if (length - position - 1 < places) return text;
    // With 2 places, "12.345" has position 2 and length 6, so its first 5 units, "12.34", stay.
    // With 0 places "12.3" becomes "12.", separator included.
    return UITextEditingState::substring(text, NSRange{0, position + 1 + places});
}

void UIAmountTextField::closeKeyboard(const std::shared_ptr<UIBarButtonItem>&) {
    if (auto text = textField()) text->endEditing(true);
}

void UIAmountTextField::editingChanged() {
    auto text = textField();
    if (!text) return;
    std::string current = text->text();
    // Read before setText(), which may move the caret.
    NSRange selection = text->selectedRange();
    text->setText(limitDecimalPlaces(current));
    std::size_t length = UITextEditingState::utf16Length(text->text());
    std::size_t location = std::min(selection.location, length);
    // location is at most length, so the subtraction cannot wrap. A caret at 6 in a text cut to 5
    // units lands at 5.
    text->setSelectedRange(NSRange{location, std::min(selection.length, length - location)});
    if (onTextChangedCallback_) onTextChangedCallback_(signedAmount());
}

// Turns "$" into "-$" and back. The sender is not read, so the delegate method can pass null.
void UIAmountTextField::flipAmountSign(const std::shared_ptr<UIBarButtonItem>&) {
    if (auto label = prefixLabel()) {
        std::string prefix = label->text();
        if (prefix.starts_with('-'))
            std::erase(prefix, '-');
        else
            prefix.insert(prefix.begin(), '-');
        label->setText(prefix);
    }
    // The digits are unchanged but the signed amount is not, so the owner is told as after typing.
    editingChanged();
}

std::shared_ptr<UIToolbar> UIAmountTextField::makeInputToolbar() {
    auto self = sharedFromThis<UIAmountTextField>();
    auto flip = std::make_shared<UIBarButtonItem>("Flip Sign", UIBarButtonItemStyle::Done);
    flip->setTarget(self, &UIAmountTextField::flipAmountSign);
    auto space = std::make_shared<UIBarButtonItem>(UIBarButtonSystemItem::FlexibleSpace);
    auto done = std::make_shared<UIBarButtonItem>("Done", UIBarButtonItemStyle::Done);
    done->setTarget(self, &UIAmountTextField::closeKeyboard);
    if (allowNegativeValues_) return UIUtils::makeKeyboardToolbar({flip, space, done});
    return UIUtils::makeKeyboardToolbar({space, done});
}

// Prefix "-$" and text "12,50" give "-12.50". Without a label the amount carries no sign from the
// prefix.
std::string UIAmountTextField::signedAmount() const {
    auto label = prefixLabel();
    auto text = textField();
    std::string amount = (label && label->text().starts_with('-')) ? "-" : "";
    if (text) amount += text->text();
    std::replace(amount.begin(), amount.end(), ',', '.');
    return amount;
}

void UIAmountTextField::textFieldDidBeginEditing(UITextField& textField) {
    // Clearing a zero lets typing start from an empty field. It happens before the callback, which
    // therefore gets the amount without the zero.
    if (isZeroAmount(textField.text())) textField.setText("");
    if (onFocusChangedCallback_) onFocusChangedCallback_(signedAmount(), true);
}

void UIAmountTextField::textFieldDidEndEditing(UITextField&) {
    if (onFocusChangedCallback_) onFocusChangedCallback_(signedAmount(), false);
}

bool UIAmountTextField::textFieldShouldChangeCharactersInRange(UITextField& textField, NSRange,
                                                               const std::string& replacement) {
    // An empty replacement is a deletion and has to pass before the character test, which would
    // refuse it.
    if (replacement.empty()) return true;
    if (!containsAcceptedCharacter(replacement)) return false;
    // A lone minus never enters the text: it toggles the prefix where negatives are allowed and is
    // dropped otherwise.
    if (replacement == "-") {
        if (allowNegativeValues_) flipAmountSign(nullptr);
        return false;
    }
    if (decimalPlaces_ == 0 && (replacement == "." || replacement == ",")) return false;
    // Keeps a second separator out once the text has one: with "1.5" shown, a typed "," is
    // refused.
    if (containsAny(textField.text(), ".,") && containsAny(replacement, ".,-")) return false;
    return true;
}
