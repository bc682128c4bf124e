/*
 * Builds a text area in code and switches it between a focused and an unfocused look. The
 * placeholder is real text inside the text view, so isShowingPlaceholder_ records whether the
 * words there are the user's, and text() relies on it. Focus changes arrive through the text
 * view's delegate callbacks, which first start the height change and then restyle. setText and
 * setPlaceholder both end in applyUnfocusedStyle, which decides afresh from the current words
 * whether the placeholder shows. commonInit has to run before the styling and text methods,
 * because they use the subviews without a null check.
 */
#include "app/uikit/TextViewWithTitle.h"

#include "app/uikit/TextViewWithTitleDelegate.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextView.h"
#include "platform/uikit/UIViewAnimator.h"
#include "platform/uikit/UIViewController.h"

namespace {
constexpr double kTitleGap = 5;
constexpr double kAnimationDuration = 0.2;
}  // namespace

std::shared_ptr<TextViewWithTitle> TextViewWithTitle::make(const CGRect& frame) {
    auto widget = std::make_shared<TextViewWithTitle>(frame);
    widget->commonInit();
    return widget;
}

// All three views must exist and share this parent before any constraint is activated, because the
// setup methods refer to each other's views: the title hangs on the text view, and the text view
// on the underline.
void TextViewWithTitle::commonInit() {
    labelTitle_ = std::make_shared<UILabel>();
    textView_ = std::make_shared<UITextView>();
    bottomLine_ = std::make_shared<UIView>();
    UIViewTallyvane::addSubviewsForAutoLayout(
        *this, {std::static_pointer_cast<UIView>(textView_), std::static_pointer_cast<UIView>(labelTitle_),
                bottomLine_});
    layoutTitleLabel();
    setUpTextView();
    setUpBottomLine();
}

// The title, text view and underline form one chain from top to bottom edge, so the widget's
// height follows from its parts: title height + 5 + 55 + 1 when collapsed. A hidden title still
// takes part in layout, so showing it does not shift the text.
void TextViewWithTitle::layoutTitleLabel() {
    NSLayoutConstraint::activateConstraints({
        labelTitle_->topAnchor().constraintEqualToAnchor(topAnchor()),
        labelTitle_->leadingAnchor().constraintEqualToAnchor(leadingAnchor()),
        labelTitle_->trailingAnchor().constraintEqualToAnchor(trailingAnchor()),
        labelTitle_->bottomAnchor().constraintEqualToAnchor(textView_->topAnchor(), -kTitleGap),
    });
    labelTitle_->setHidden(true);
    labelTitle_->setFont(UIFontTallyvane::appFontBoldOfSize(10));
    labelTitle_->setTextColor(UIColorTallyvane::brandGreen());
}

void TextViewWithTitle::setUpTextView() {
    textView_->setDelegate(sharedFromThis<TextViewWithTitle>());
    textView_->setFont(UIFontTallyvane::appFontRegularOfSize(15));
    // A UITextView insets its text by default; with both insets at zero the text starts flush with
    // the title and the underline.
    textView_->setTextContainerInset(UIEdgeInsets());
    textView_->setLineFragmentPadding(0);
    textView_->setShowsVerticalScrollIndicator(true);
    textViewTrailingConstraint_ = textView_->trailingAnchor().constraintEqualToAnchor(trailingAnchor());
    textViewHeightContraint_ = textView_->heightAnchor().constraintEqualToConstant(collapsedTextViewHeight);
    NSLayoutConstraint::activateConstraints({
        textViewTrailingConstraint_,
        textView_->leadingAnchor().constraintEqualToAnchor(leadingAnchor()),
        textView_->bottomAnchor().constraintEqualToAnchor(bottomLine_->topAnchor()),
        textViewHeightContraint_,
    });
}

void TextViewWithTitle::setUpBottomLine() {
    bottomLineHeightContraint_ = bottomLine_->heightAnchor().constraintEqualToConstant(1);
    NSLayoutConstraint::activateConstraints({
        bottomLine_->topAnchor().constraintEqualToAnchor(textView_->bottomAnchor()),
        bottomLine_->trailingAnchor().constraintEqualToAnchor(trailingAnchor()),
        bottomLine_->leadingAnchor().constraintEqualToAnchor(leadingAnchor()),
        bottomLine_->bottomAnchor().constraintEqualToAnchor(bottomAnchor()),
        bottomLineHeightContraint_,
    });
    bottomLine_->setBackgroundColor(UIColorTallyvane::textSupporting());
}

std::string TextViewWithTitle::text() const {
    return isShowingPlaceholder_ ? std::string() : textView_->text();
}

// The flag is cleared only provisionally: applyUnfocusedStyle sets it again when the new text is
// empty or equals the placeholder. With the placeholder "Notes", setText("Notes") therefore reads
// back as "".
void TextViewWithTitle::setText(std::string text) {
    textView_->setText(std::move(text));
    isShowingPlaceholder_ = false;
    applyUnfocusedStyle();
}

// Clearing first lets applyUnfocusedStyle see an empty view and fill in the new words. Otherwise,
// going from "Old" to "New", "Old" would be neither empty nor equal to the placeholder and would
// stay as user text.
void TextViewWithTitle::setPlaceholder(std::optional<std::string> placeholder) {
    // Words shown as the old placeholder are no user text.
    if (isShowingPlaceholder_) textView_->setText("");
    placeholder_ = std::move(placeholder);
    labelTitle_->setText(placeholder_.value_or(""));
    applyUnfocusedStyle();
}

void TextViewWithTitle::toggleFocus() {
    if (textView_->isFirstResponder()) {
        textView_->resignFirstResponder();
    } else {
        textView_->becomeFirstResponder();
    }
}

void TextViewWithTitle::animateTextViewHeight(bool expanded) {
    auto controller = viewController();
    // Settles pending layout first, so that the animation carries just the height change.
    if (controller) controller->view()->layoutIfNeeded();
    if (textViewHeightContraint_)
        textViewHeightContraint_->setConstant(expanded ? expandedTextViewHeight : collapsedTextViewHeight);
    std::weak_ptr<UIViewController> weakController = controller;
    UIView::animate(
        kAnimationDuration, 0, UIViewAnimationOptionCurveEaseOut,
        [weakController] {
            // Layout runs two levels above the controller's view, so the views around it move
            // along with the new height. Without a controller or those ancestors nothing is
            // animated here, and the new constant takes effect at a later layout pass.
            auto controller = weakController.lock();
            auto superview = controller ? controller->view()->superview() : nullptr;
            auto outer = superview ? superview->superview() : nullptr;
            if (outer) outer->layoutIfNeeded();
        },
        [](bool) {});
}

bool TextViewWithTitle::textEqualsPlaceholder() const {
    return placeholder_.has_value() && textView_->text() == *placeholder_;
}

// User text keeps its words and colour; only a shown placeholder is emptied and given the body
// colour. Once the flag is cleared, text() reads the view directly.
void TextViewWithTitle::applyFocusedStyle() {
    bottomLine_->setBackgroundColor(UIColorTallyvane::brandGreen());
    bottomLine_->setAlpha(1);
    bottomLineHeightContraint_->setConstant(2);
    if (isShowingPlaceholder_ || textEqualsPlaceholder()) {
        textView_->setText("");
        textView_->setTextColor(UIColorTallyvane::textBody());
        isShowingPlaceholder_ = false;
    }
    labelTitle_->setHidden(false);
}

// With no placeholder set, empty text still counts as showing one: the view stays blank, the title
// is hidden and text() gives "".
void TextViewWithTitle::applyUnfocusedStyle() {
    bottomLine_->setAlpha(0.5);
    bottomLine_->setBackgroundColor(UIColorTallyvane::textSupporting());
    bottomLineHeightContraint_->setConstant(1);
    if (textView_->text().empty() || textEqualsPlaceholder()) {
        labelTitle_->setHidden(true);
        textView_->setText(placeholder_.value_or(""));
        textView_->setTextColor(UIColorTallyvane::textSupporting());
        isShowingPlaceholder_ = true;
    } else {
        textView_->setTextColor(UIColorTallyvane::textBody());
        labelTitle_->setHidden(false);
        isShowingPlaceholder_ = false;
    }
}

bool TextViewWithTitle::isFirstResponder() const {
    return textView_->isFirstResponder();
}

void TextViewWithTitle::textViewDidBeginEditing(UITextView&) {
    animateTextViewHeight(true);
    applyFocusedStyle();
}

void TextViewWithTitle::textViewDidEndEditing(UITextView&) {
    animateTextViewHeight(false);
    applyUnfocusedStyle();
}

void TextViewWithTitle::textViewDidChange(UITextView&) {
    // The placeholder is back while editing after a text was set in code; what is typed into
    // it must not read as nothing.
    isShowingPlaceholder_ = false;
}

std::optional<bool> TextViewWithTitle::textViewShouldChangeTextInRange(UITextView& textView, NSRange,
                                                                       const std::string& replacementText) {
    // Only a replacement of exactly one newline counts as the return key; longer text containing
    // one, such as "a\nb", is let through. Return is refused even when no delegate is left to hear
    // it.
    if (replacementText != "\n") return true;
    if (auto listener = delegate()) listener->textViewWithTitleDidPressReturn(textView);
    return false;
}
