/*
 * Implements a multi-line text input on top of a scroll view, keeping the plain string and
 * selection in editing_ and the attributed string in textStorage_. Setters write both copies
 * without calling the delegate, while user edits reach replace, which asks the delegate, updates
 * both copies and reports the change. Height is measured from the plain text wrapped to a given
 * width, and only a view that does not scroll offers it as its intrinsic height. A tap takes the
 * focus and then places the caret.
 */
#include "platform/uikit/UITextView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engines/text/TextLayout.h"
#include "platform/uikit/NSLayoutManager.h"
#include "platform/uikit/NSTextContainer.h"
#include "platform/uikit/NSTextLayoutManager.h"
#include "platform/uikit/NSTextStorage.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UITextEditActions.h"
#include "platform/uikit/UITextViewDelegate.h"
#include "platform/uikit/UITouch.h"
#include "platform/uikit/UIWindow.h"

UITextView::UITextView() {
    makeTextSystem();
}

UITextView::UITextView(const CGRect& frame) : UIScrollView(frame) {
    makeTextSystem();
}

// Two layout managers share the one storage: the NSLayoutManager kept as a member and the
// NSTextLayoutManager reached through the container. Replacing the storage object would mean
// attaching the new one to both.
void UITextView::makeTextSystem() {
    textStorage_ = std::make_shared<NSTextStorage>();
    layoutManager_ = std::make_shared<NSLayoutManager>();
    layoutManager_->setTextStorage(textStorage_);
    textContainer_ = std::make_shared<NSTextContainer>();
    auto textLayoutManager = std::make_shared<NSTextLayoutManager>();
    textLayoutManager->setTextStorage(textStorage_);
    textContainer_->setTextLayoutManager(textLayoutManager);
}

std::shared_ptr<NSTextLayoutManager> UITextView::textLayoutManager() const {
    return textContainer_->textLayoutManager();
}

void UITextView::setText(std::string text) {
    if (text != editing_.text()) invalidateIntrinsicContentSize();
    editing_.setText(text);
    // With the flag off attributedText() answers nullopt, even though the storage still holds the
    // string with the default attributes.
    hasAttributedText_ = false;
    textStorage_->setAttributedString(NSMutableAttributedString(text, defaultTextAttributes_));
}

std::optional<NSMutableAttributedString> UITextView::attributedText() const {
    if (!hasAttributedText_) return std::nullopt;
    return NSMutableAttributedString(*textStorage_);
}

void UITextView::setAttributedText(const NSMutableAttributedString& text) {
    invalidateIntrinsicContentSize();
    editing_.setText(text.string());
    // Edits made through replace leave this flag alone, so attributedText() goes on returning the
    // storage with those edits in it.
    hasAttributedText_ = true;
    textStorage_->setAttributedString(text);
}

// Existing text keeps its attributes; the new ones serve later setText calls and are passed along
// with later edits. Observers are told even when the value is equal.
void UITextView::setDefaultTextAttributes(NSAttributes attributes) {
    defaultTextAttributes_ = std::move(attributes);
    observers_.notify("defaultTextAttributes");
}

void UITextView::setSelectedRange(NSRange range) {
    editing_.setSelectedRange(range);
    // The range is read back from editing_ rather than taken from the argument, so the attributes
    // follow the selection actually held. New typing continues the style of the character before
    // it: a caret at 5 takes the attributes at index 4. At 0 there is no such character and the
    // typing attributes stay as they were; the upper bound keeps the index inside the storage.
    NSRange selected = editing_.selectedRange();
    if (selected.location > 0 && selected.location <= textStorage_->length())
        typingAttributes_ = textStorage_->attributesAtIndex(selected.location - 1);
}

void UITextView::selectAll(const std::shared_ptr<NSObject>&) {
    // Goes to editing_ directly, so selecting everything does not change the typing attributes.
    editing_.setSelectedRange(NSRange{0, editing_.length()});
}

CGSize UITextView::intrinsicContentSize() const {
    if (isScrollEnabled()) return {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric};
    // Before layout has given the view a width, the text is measured without wrapping.
    double width = bounds().width() > 0 ? bounds().width() : std::numeric_limits<double>::infinity();
    return {UIViewNoIntrinsicMetric, sizeThatFits(CGSize{width, 0}).height};
}

std::optional<double> UITextView::intrinsicHeightForWidth(double width) const {
    if (isScrollEnabled()) return std::nullopt;
    return sizeThatFits(CGSize{width, 0}).height;
}

CGSize UITextView::sizeThatFits(CGSize size) const {
    // Without a font of its own a text view draws in the system font at 12 points.
    std::shared_ptr<UIFont> font = font_ ? font_ : UIFont::systemFontOfSize(12);
    UIEdgeInsets inset = textContainerInset_;
    // The wrapping width is what insets and padding leave: a width of 200 with side insets of 8
    // and a padding of 5 gives 200 - 16 - 10 = 174. The minimum of 1 keeps it positive when the
    // view is narrower than its margins.
    double width = std::max(1.0, size.width - inset.left - inset.right - 2 * lineFragmentPadding_);
    const std::string& shown = editing_.text();
    double textHeight =
        shown.empty()
            ? font->lineHeight()
            : TextLayout().boundingRect(shown, font->textFont(), width, maximumNumberOfLines_).height();
    // The width is returned as given, and the height is rounded up so that the last line is not
    // cut: 33.2 of text with insets of 8 above and below gives 50.
    return {size.width, std::ceil(textHeight + inset.top + inset.bottom)};
}

UITextPosition UITextView::closestPositionToPointWithinRange(CGPoint point, NSRange range) const {
    range = editing_.clamp(range);
    std::size_t offset = closestPositionToPoint(point).offset;
    // Both ends are allowed, including the place after the last character: for location 3 and
    // length 5, a nearest offset of 12 becomes 8.
    return {std::clamp(offset, range.location, range.end())};
}

bool UITextView::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder() || !window()) return false;
    auto delegate = messageDelegate();
    // The delegate's answer is optional, and no answer counts as consent.
    if (delegate && !delegate->textViewShouldBeginEditing(*this).value_or(true)) return false;
    if (!UIScrollView::becomeFirstResponder()) return false;
    if (delegate) delegate->textViewDidBeginEditing(*this);
    return true;
}

bool UITextView::resignFirstResponder() {
    if (!isFirstResponder()) return UIScrollView::resignFirstResponder();
    auto delegate = messageDelegate();
    if (delegate && !delegate->textViewShouldEndEditing(*this).value_or(true)) return false;
    if (!UIScrollView::resignFirstResponder()) return false;
    // The marked range is dropped once the focus is really gone, since a refusal above must leave
    // a composition intact, and before the delegate hears that editing ended.
    editing_.setMarkedRange(std::nullopt);
    if (delegate) delegate->textViewDidEndEditing(*this);
    return true;
}

bool UITextView::replace(NSRange range, const std::string& replacement,
                         const std::function<void()>& beforeTelling) {
    range = editing_.clamp(range);
    auto delegate = messageDelegate();
    if (delegate && !delegate->textViewShouldChangeTextInRange(*this, range, replacement).value_or(true))
        return false;
    UITextEditActions::applyReplacement(editing_, *textStorage_, range, replacement, typingAttributes_,
                                        defaultTextAttributes_);
    invalidateIntrinsicContentSize();
    // Runs between the edit and the notice, so the delegate sees the caller's follow-up changes as
    // well.
    if (beforeTelling) beforeTelling();
    if (delegate) delegate->textViewDidChange(*this);
    return true;
}

void UITextView::insertText(const std::string& text) {
    // A newline is inserted like any other text; there is no return-key question here.
    replace(editing_.insertionRange(), text);
}

void UITextView::deleteBackward() {
    UITextEditActions::deleteBackward(editing_, replacer());
}

void UITextView::setMarkedText(const std::string& markedText, NSRange selectedRange) {
    UITextEditActions::setMarkedText(editing_, markedText, selectedRange, replacer());
}

UITextEditActions::Replace UITextView::replacer() {
    return [this](NSRange range, const std::string& replacement, const std::function<void()>& beforeTelling) {
        return replace(range, replacement, beforeTelling);
    };
}

bool UITextView::canPerformAction(const std::string& action, const std::shared_ptr<NSObject>&) const {
    // Editing counts as active only while the view is both editable and focused.
    return UITextEditActions::canPerform(action, editing_, true, editable_ && isFirstResponder());
}

bool UITextView::performAction(const std::string& action, const std::shared_ptr<NSObject>& sender) {
    return UITextEditActions::perform(action, editing_, textStorage_, replacer(),
                                      [this, &sender] { selectAll(sender); });
}

void UITextView::touchesEnded(const Touches& touches, const UIEvent*) {
    if (touches.empty() || !touches.front()) return;
    // The point is taken before the focus is requested, because that request runs delegate code
    // which could move the view. If the focus is refused the selection stays; if it is already
    // held, the tap just moves the caret.
    CGPoint point = touches.front()->locationInView(sharedFromThis<UIView>());
    if (!becomeFirstResponder()) return;
    setSelectedRange(NSRange{closestPositionToPoint(point).offset, 0});
}

std::optional<std::string> UITextView::viewTreeDumpText() const {
    if (!editing_.text().empty()) return editing_.text();
    return std::nullopt;
}

void UITextView::insertAdaptiveImageGlyph(const NSAdaptiveImageGlyph& glyph, NSRange replacementRange) {
    if (auto& insertion = adaptiveImageGlyphInsertion()) insertion(*this, glyph, replacementRange);
}

NSAdaptiveImageGlyph::Insertion& UITextView::adaptiveImageGlyphInsertion() {
    // Separate from the text field's insertion, so replacing one leaves the other in place.
    static NSAdaptiveImageGlyph::Insertion insertion = &UITextView::platformInsertAdaptiveImageGlyph;
    return insertion;
}

void UITextView::platformInsertAdaptiveImageGlyph(UIView& input, const NSAdaptiveImageGlyph& glyph,
                                                  NSRange replacementRange) {
    // Unchecked cast: a replacement that forwards here must pass on a UITextView.
    auto& self = static_cast<UITextView&>(input);
    UITextEditActions::insertAdaptiveImageGlyph(self.editing_, self.textStorage_, glyph, replacementRange,
                                                self.replacer());
}
