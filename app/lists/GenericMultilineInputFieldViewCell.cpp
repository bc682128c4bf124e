/*
 * Runs a free-text row that grows with its text and can show a required mark and a violation
 * message. As the text view's delegate, the cell turns editing events into script calls and keeps
 * the active input field current. Each edit also refreshes the mark and, if the text needs another
 * height, makes the table measure its rows again. The row's height is the sum of fixed gaps, the
 * fitted text, the message and the margins, so the layout constants and the size calculation must
 * change together.
 */
#include "app/lists/GenericMultilineInputFieldViewCell.h"

#include "app/lists/GenericRowStyler.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UITextViewEnhanced.h"
#include "app/uikit/UIUtils.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UIToolbar.h"

TALLYVANE_REGISTER_CLASS(GenericMultilineInputFieldViewCell);
TALLYVANE_REGISTER_NIB(GenericMultilineInputFieldViewCell);

namespace {
constexpr double kSide = 15;
constexpr double kTitleTop = 10;
constexpr double kTitleHeight = 15;
constexpr double kTextTop = 4;
constexpr double kMessageTop = 2;
constexpr double kMessageBottom = 8;
// What the row needs beside its text view and message.
constexpr double kFixedHeight = kTitleTop + kTitleHeight + kTextTop + kMessageTop + kMessageBottom;
constexpr double kMarkSide = 6;
}  // namespace

UINib::Objects GenericMultilineInputFieldViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<GenericMultilineInputFieldViewCell>(80);
    auto title = std::make_shared<UILabel>(CGRect(kSide, kTitleTop, 300, kTitleHeight));
    // The offset 304 is the title's 300-point width plus the 4-point gap that the constraint below
    // repeats.
    auto mark = std::make_shared<UIView>(CGRect(kSide + 304, 14, kMarkSide, kMarkSide));
    // The fixed parts take 10 + 15 + 4 + 2 + 8 = 39 points, which leaves 80 - 39 = 41 for the text
    // view.
    auto textView = std::make_shared<UITextViewEnhanced>(
        CGRect(kSide, kTitleTop + kTitleHeight + kTextTop, 340, 80 - kFixedHeight));
    auto message = std::make_shared<UILabel>(CGRect(kSide, 70, 340, 0));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {title, mark, textView, message});
    // The message starts with no height. The constraint is kept in a variable because the outlet
    // needs it later to open and close that space.
    auto messageHeight = message->heightAnchor().constraintEqualToConstant(0);
    // Title, text view and message form one chain from the card's top to its bottom. The text view
    // has no height of its own here, so it takes whatever the card leaves over. The title has no
    // fixed width either, which lets the mark follow the end of its text.
    NSLayoutConstraint::activateConstraints({
        title->topAnchor().constraintEqualToAnchor(card->topAnchor(), kTitleTop),
        title->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        title->heightAnchor().constraintEqualToConstant(kTitleHeight),
        mark->leadingAnchor().constraintEqualToAnchor(title->trailingAnchor(), 4),
        mark->centerYAnchor().constraintEqualToAnchor(title->centerYAnchor()),
        mark->widthAnchor().constraintEqualToConstant(kMarkSide),
        mark->heightAnchor().constraintEqualToConstant(kMarkSide),
        textView->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), kTextTop),
        textView->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(textView->trailingAnchor(), kSide),
        message->topAnchor().constraintEqualToAnchor(textView->bottomAnchor(), kMessageTop),
        message->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(message->trailingAnchor(), kSide),
        messageHeight,
        card->bottomAnchor().constraintEqualToAnchor(message->bottomAnchor(), kMessageBottom),
    });
    cell->buildSeparator();
    cell->outlets_ = {.titleLabel = title,
                      .requiredFieldView = mark,
                      .textView = textView,
                      .violationMessageLabel = message,
                      .violationMessageLabelHeightConstraint = messageHeight};
    return {cell};
}

void GenericMultilineInputFieldViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    auto self = sharedFromThis<GenericMultilineInputFieldViewCell>();
    setUpTextView();
    if (auto card = mainView()) {
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->addTarget(self, &GenericMultilineInputFieldViewCell::onBackgroundTap);
        card->addGestureRecognizer(tap);
    }
    GenericRowStyler::styleMiddleCard(self);
    ListPagesStyler::styleFieldTitleLabel(titleLabel());
    GenericRowStyler::stylePill(requiredFieldView());
}

// Adds up the same gaps as the nib's vertical chain. With a fitted text of 60, no violation and
// margins of 0 and 10, the result is 39 + 60 + 0 + 0 + 10 = 109. The text is measured at the text
// view's present width, and the given width is passed back unchanged.
CGSize GenericMultilineInputFieldViewCell::sizeThatFits(CGSize size) const {
    auto text = textView();
    if (!text) return ListBaseViewCell::sizeThatFits(size);
    double height = kFixedHeight + text->sizeThatFits(text->frame().size).height;
    // The constraint's constant is the message's height, zero without a violation, so the row's
    // size follows the flag without a second check.
    if (auto message = violationMessageLabelHeightConstraint()) height += message->constant();
    if (auto top = topMarginConstraint()) height += top->constant();
    if (auto bottom = bottomMarginConstraint()) height += bottom->constant();
    return {size.width, height};
}

void GenericMultilineInputFieldViewCell::setHasViolation(bool hasViolation) {
    hasViolation_ = hasViolation;
    if (auto separator = separatorLineView()) GenericRowStyler::styleSeparator(separator, hasViolation);
    GenericRowStyler::styleHighlightedText(violationMessageLabel());
    updateViolationMessage();
}

// Sets the text only. Whether it can be seen depends on the violation flag, so the two setters may
// be called in either order.
void GenericMultilineInputFieldViewCell::setViolationMessage(std::string message) {
    violationMessage_ = std::move(message);
    if (auto label = violationMessageLabel()) label->setText(violationMessage_);
}

void GenericMultilineInputFieldViewCell::setIsRequired(bool required) {
    isRequired_ = required;
    updateRequiredFieldView();
}

void GenericMultilineInputFieldViewCell::onBackgroundTap(const std::shared_ptr<UIGestureRecognizer>&) {
    if (auto text = textView()) text->becomeFirstResponder();
}

void GenericMultilineInputFieldViewCell::setUpTextView() {
    auto text = textView();
    if (!text) return;
    text->setDelegate(sharedFromThis<GenericMultilineInputFieldViewCell>());
    text->setAutocapitalizationType(UITextAutocapitalizationType::Sentences);
    text->setInputAccessoryView(makeDoneToolbar());
}

// Only a replacement that is exactly one line break is refused; "a\nb" goes in whole.
std::optional<bool> GenericMultilineInputFieldViewCell::textViewShouldChangeTextInRange(
    UITextView&, NSRange, const std::string& replacement) {
    // Return inserts nothing; a pasted text keeps its line breaks.
    return replacement != "\n";
}

void GenericMultilineInputFieldViewCell::textViewDidBeginEditing(UITextView&) {
    reportFocus(true);
    setActiveInputField(textView());
}

// The mark is updated even when the row has no callback, and so is the height, because only the
// script call depends on one.
void GenericMultilineInputFieldViewCell::textViewDidChange(UITextView&) {
    updateRequiredFieldView();
    if (onTextChangedCallback_.isCallable()) {
        auto text = textView();
        VAVIVE::callFunction(onTextChangedCallback_, {Value(text ? text->text() : std::string())});
    }
    growWithText();
}

void GenericMultilineInputFieldViewCell::textViewDidEndEditing(UITextView&) {
    reportFocus(false);
    auto text = textView();
    // Another input may have become active before this event arrives; its entry must survive, so
    // only this text view is cleared.
    if (text && activeInputField() == text) setActiveInputField(nullptr);
}

void GenericMultilineInputFieldViewCell::reportFocus(bool focused) {
    if (!onFocusChangedCallback_.isCallable()) return;
    auto text = textView();
    VAVIVE::callFunction(onFocusChangedCallback_,
                         {Value(focused), Value(text ? text->text() : std::string())});
}

// Compares the text view's present height with the one its text needs, and leaves the table alone
// when they are equal or the cell is in no table. It handles shrinking as well as growing.
void GenericMultilineInputFieldViewCell::growWithText() {
    auto text = textView();
    if (!text) return;
    double current = text->frame().height();
    double fitted = text->sizeThatFits(text->frame().size).height;
    auto table = UIViewTallyvane::enclosingTableView(sharedFromThis<UIView>());
    if (!table || current == fitted) return;
    // Animations are off for the whole update, so the row does not slide at each new line. The
    // switch is global to views, so any exit added before the last line must turn them on again.
    UIView::setAnimationsEnabled(false);
    // An empty update pair makes the table ask for row heights again without reloading the cells.
    // A reload could replace this cell and close the keyboard in the middle of typing.
    table->beginUpdates();
    table->endUpdates();
    // Scrolls to the end of the list: with 1200 points of content in a table 700 high, the offset
    // becomes 500.
    table->setContentOffset(CGPoint{0, table->contentSize().height - table->frame().height()}, false);
    UIView::setAnimationsEnabled(true);
}

void GenericMultilineInputFieldViewCell::setReadonly(bool readonly) {
    auto text = textView();
    if (text) text->setUserInteractionEnabled(!readonly);
    // Disabling the card stops its background tap too, so a read-only row cannot take focus that
    // way.
    if (auto card = mainView()) card->setUserInteractionEnabled(!readonly);
    GenericRowStyler::styleMultilineTextView(text);
}

void GenericMultilineInputFieldViewCell::updateRequiredFieldView() {
    auto text = textView();
    // The mark shows only on a required row that can be edited and is still empty. It reads the
    // interaction flag that setReadonly changes, and setReadonly does not refresh it, so set the
    // read-only state before setIsRequired.
    bool shown = isRequired_ && text && text->isUserInteractionEnabled() && text->text().empty();
    if (auto mark = requiredFieldView()) mark->setHidden(!shown);
}

std::shared_ptr<UIToolbar> GenericMultilineInputFieldViewCell::makeDoneToolbar() {
    auto done = std::make_shared<UIBarButtonItem>("Done", UIBarButtonItemStyle::Done);
    done->setTarget(sharedFromThis<GenericMultilineInputFieldViewCell>(),
                    &GenericMultilineInputFieldViewCell::closeKeyboard);
    return UIUtils::makeKeyboardToolbar(
        {std::make_shared<UIBarButtonItem>(UIBarButtonSystemItem::FlexibleSpace), done});
}

void GenericMultilineInputFieldViewCell::closeKeyboard(const std::shared_ptr<UIBarButtonItem>&) {
    if (auto text = textView()) text->endEditing(true);
}

void GenericMultilineInputFieldViewCell::updateViolationMessage() {
    if (auto label = violationMessageLabel()) label->setHidden(!hasViolation_);
    // Hiding the label alone would leave its space in the layout, so the height goes to zero with
    // it. This also changes what sizeThatFits returns; the table is not asked to measure again
    // here.
    if (auto height = violationMessageLabelHeightConstraint())
        height->setConstant(hasViolation_ ? kMessageHeight : 0);
}
