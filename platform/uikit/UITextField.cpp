/*
 * Implements a one-line text input whose content is held twice: the plain string with its
 * selection and marked range in editing_, and the attributed string in textStorage_. The text
 * setters write both copies directly and tell only the property observers, while user edits pass
 * through replace, which asks the delegate, updates both copies and then sends editing-changed.
 * Focus drives the rest: editingNow_ is set and cleared by the two first-responder methods, and it
 * decides which side views count towards the size. The constructors build the text storage before
 * anything else can run, since the setters dereference it without a check.
 */
#include "platform/uikit/UITextField.h"

#include <algorithm>
#include <limits>

#include "platform/engines/text/TextLayout.h"
#include "platform/uikit/NSTextContainer.h"
#include "platform/uikit/NSTextLayoutManager.h"
#include "platform/uikit/NSTextStorage.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextEditActions.h"
#include "platform/uikit/UITextFieldDelegate.h"
#include "platform/uikit/UITouch.h"
#include "platform/uikit/UIWindow.h"

UITextField::UITextField() {
    makeTextSystem();
}

UITextField::UITextField(const CGRect& frame) : UIControl(frame) {
    makeTextSystem();
}

// The layout manager is a local that gets its storage first and is then handed to the container,
// which from then on is the field's only path to it.
void UITextField::makeTextSystem() {
    textStorage_ = std::make_shared<NSTextStorage>();
    textContainer_ = std::make_shared<NSTextContainer>();
    auto layoutManager = std::make_shared<NSTextLayoutManager>();
    layoutManager->setTextStorage(textStorage_);
    textContainer_->setTextLayoutManager(layoutManager);
}

namespace {
constexpr double kBorderPadding = 7;

// Never matches none of the three cases and so yields false.
bool shows(UITextFieldViewMode mode, bool editing) {
    return mode == UITextFieldViewMode::Always || (mode == UITextFieldViewMode::WhileEditing && editing) ||
           (mode == UITextFieldViewMode::UnlessEditing && !editing);
}
}  // namespace

CGSize UITextField::intrinsicContentSize() const {
    std::shared_ptr<UIFont> font = font_ ? font_ : UILabel::defaultFont();
    // Reads through the virtual text(), so a subclass that overrides it is measured by its own
    // string.
    std::string shown = text();
    if (shown.empty()) shown = placeholder_;
    // The line height is a floor: with neither text nor placeholder the field is still one line
    // tall, though zero wide.
    CGSize size{0, font->lineHeight()};
    if (!shown.empty()) {
        // Unlimited width and a limit of one line keep long text from wrapping, so the width grows
        // with the text.
        CGRect used =
            TextLayout().boundingRect(shown, font->textFont(), std::numeric_limits<double>::infinity(), 1);
        size = {used.width(), std::max(used.height(), size.height)};
    }
    // Padding counts on both sides of each axis: text of 40 by 17 becomes 54 by 31.
    if (borderStyle_ != UITextBorderStyle::None) {
        size.width += 2 * kBorderPadding;
        size.height += 2 * kBorderPadding;
    }
    // Side views come after the border padding, so they are not padded themselves. Widths add up
    // while the height takes the tallest: a shown view of 20 by 40 turns 54 by 31 into 74 by 40. A
    // negative intrinsic dimension means the view has none, and its frame is used for that
    // dimension instead.
    for (const auto& [view, mode] :
         {std::pair{leftView_, leftViewMode_}, std::pair{rightView_, rightViewMode_}}) {
        if (!view || !shows(mode, editingNow_)) continue;
        CGSize side = view->intrinsicContentSize();
        CGSize frame = view->frame().size;
        size.width += side.width >= 0 ? side.width : frame.width;
        size.height = std::max(size.height, side.height >= 0 ? side.height : frame.height);
    }
    return size;
}

void UITextField::setText(std::string text) {
    // The comparison has to precede the assignment, which overwrites the old string. Equal text
    // skips only the invalidation: the storage is still reset to the default attributes and
    // observers are still told.
    if (text != editing_.text()) invalidateIntrinsicContentSize();
    editing_.setText(text);
    textStorage_->setAttributedString(NSMutableAttributedString(text, defaultTextAttributes_));
    observers_.notify("text");
}

NSMutableAttributedString UITextField::attributedText() const {
    return *textStorage_;
}

void UITextField::setAttributedText(const NSMutableAttributedString& text) {
    invalidateIntrinsicContentSize();
    editing_.setText(text.string());
    textStorage_->setAttributedString(text);
    // Both copies are already updated here, so an observer of either key reads the new content.
    observers_.notify("attributedText");
    observers_.notify("text");
}

void UITextField::setDefaultTextAttributes(NSAttributes attributes) {
    if (NSAttributesEqual(attributes, defaultTextAttributes_)) return;
    defaultTextAttributes_ = std::move(attributes);
    textStorage_->setAttributes(defaultTextAttributes_, NSRange{0, textStorage_->length()});
    // A font among the attributes also becomes font_, the one used for measuring. The pointer form
    // of any_cast gives null for a value of another type instead of throwing, and without a font
    // entry font_ keeps its value.
    if (auto font = defaultTextAttributes_.find(NSFontAttributeName); font != defaultTextAttributes_.end()) {
        if (auto given = std::any_cast<std::shared_ptr<UIFont>>(&font->second)) font_ = *given;
    }
}

// A hidden field still takes the focus, as on a device.
bool UITextField::canBecomeFirstResponder() const {
    return isEnabled();
}

// A field that already has the focus answers true without asking the delegate again. The
// delegate's consent comes before the focus moves, and editingNow_ is set before the did-begin
// calls so that listeners find isEditing() true.
bool UITextField::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder() || !window()) return false;
    auto delegate = delegate_.lock();
    if (delegate && !delegate->textFieldShouldBeginEditing(*this)) return false;
    if (!UIControl::becomeFirstResponder()) return false;
    editingNow_ = true;
    if (delegate) delegate->textFieldDidBeginEditing(*this);
    sendActionsForControlEvents(UIControlEventEditingDidBegin);
    return true;
}

bool UITextField::resignFirstResponder() {
    if (!isFirstResponder()) return UIControl::resignFirstResponder();
    auto delegate = delegate_.lock();
    if (delegate && !delegate->textFieldShouldEndEditing(*this)) return false;
    if (!UIControl::resignFirstResponder()) return false;
    editingNow_ = false;
    // Ends any composition by forgetting the marked range; the characters stay in the text. It
    // happens before the did-end calls, so listeners see the finished state.
    editing_.setMarkedRange(std::nullopt);
    if (delegate) delegate->textFieldDidEndEditing(*this);
    sendActionsForControlEvents(UIControlEventEditingDidEnd);
    return true;
}

void UITextField::selectAll(const std::shared_ptr<NSObject>&) {
    editing_.setSelectedRange(NSRange{0, editing_.length()});
}

// Clamping comes first so that the delegate judges the same range that is then applied. A refusal
// returns before anything is touched, and neither beforeTelling nor the event runs. On success
// beforeTelling runs after the edit but ahead of the event, letting the caller settle its own
// state before listeners look.
bool UITextField::replace(NSRange range, const std::string& replacement,
                          const std::function<void()>& beforeTelling) {
    range = editing_.clamp(range);
    auto delegate = delegate_.lock();
    if (delegate && !delegate->textFieldShouldChangeCharactersInRange(*this, range, replacement))
        return false;
    UITextEditActions::applyReplacement(editing_, *textStorage_, range, replacement, typingAttributes_,
                                        defaultTextAttributes_);
    invalidateIntrinsicContentSize();
    if (beforeTelling) beforeTelling();
    sendActionsForControlEvents(UIControlEventEditingChanged);
    return true;
}

void UITextField::insertText(const std::string& text) {
    // Only a string that is exactly one newline counts as the return key; a longer string
    // containing one goes to replace as text.
    if (text == "\n") {
        auto delegate = delegate_.lock();
        if (!delegate || delegate->textFieldShouldReturn(*this))
            sendActionsForControlEvents(UIControlEventEditingDidEndOnExit);
        return;
    }
    replace(editing_.insertionRange(), text);
}

void UITextField::deleteBackward() {
    UITextEditActions::deleteBackward(editing_, replacer());
}

void UITextField::setMarkedText(const std::string& markedText, NSRange selectedRange) {
    UITextEditActions::setMarkedText(editing_, markedText, selectedRange, replacer());
}

// The callback holds a bare this, so it must not outlive the field.
UITextEditActions::Replace UITextField::replacer() {
    return [this](NSRange range, const std::string& replacement, const std::function<void()>& beforeTelling) {
        return replace(range, replacement, beforeTelling);
    };
}

bool UITextField::canPerformAction(const std::string& action, const std::shared_ptr<NSObject>&) const {
    return UITextEditActions::canPerform(action, editing_, !isSecureTextEntry(), editingNow_);
}

bool UITextField::performAction(const std::string& action, const std::shared_ptr<NSObject>& sender) {
    // The lambda refers to the sender parameter by reference and is valid only during this call.
    return UITextEditActions::perform(action, editing_, textStorage_, replacer(),
                                      [this, &sender] { selectAll(sender); });
}

void UITextField::touchesBegan(const Touches&, const UIEvent*) {
    if (!isEnabled()) return;
    tracking_ = true;
    sendActionsForControlEvents(UIControlEventTouchDown);
}

// Acts only on a touch that began while the field was enabled, as tracking_ shows. Lifting outside
// the bounds just ends the tracking; inside, touch-up-inside goes out before the focus is
// requested, so its handlers run first.
void UITextField::touchesEnded(const Touches& touches, const UIEvent*) {
    if (!tracking_) return;
    tracking_ = false;
    auto self = sharedFromThis<UIView>();
    bool inside =
        !touches.empty() && touches.front() && pointInside(touches.front()->locationInView(self), nullptr);
    if (!inside) return;
    sendActionsForControlEvents(UIControlEventTouchUpInside);
    becomeFirstResponder();
}

std::string UITextField::defaultAccessibilityLabel() const {
    std::string shown = text();
    return shown.empty() || isSecureTextEntry() ? placeholder_ : shown;
}

std::string UITextField::defaultAccessibilityValue() const {
    return isSecureTextEntry() ? std::string() : text();
}

std::optional<std::string> UITextField::viewTreeDumpText() const {
    if (editing_.text().empty()) return std::nullopt;
    if (!isSecureTextEntry()) return editing_.text();
    std::string bullets;
    for (std::size_t i = 0; i < editing_.length(); ++i) bullets += "\u2022";
    return bullets;
}

void UITextField::insertAdaptiveImageGlyph(const NSAdaptiveImageGlyph& glyph, NSRange replacementRange) {
    // An emptied insertion turns this into a no-op.
    if (auto& insertion = adaptiveImageGlyphInsertion()) insertion(*this, glyph, replacementRange);
}

NSAdaptiveImageGlyph::Insertion& UITextField::adaptiveImageGlyphInsertion() {
    // One function-local static serves every text field, and it is returned by reference so that
    // assigning to it replaces the insertion for all of them.
    static NSAdaptiveImageGlyph::Insertion insertion = &UITextField::platformInsertAdaptiveImageGlyph;
    return insertion;
}

void UITextField::platformInsertAdaptiveImageGlyph(UIView& input, const NSAdaptiveImageGlyph& glyph,
                                                   NSRange replacementRange) {
    // The cast is unchecked: input must really be a UITextField.
    auto& self = static_cast<UITextField&>(input);
    UITextEditActions::insertAdaptiveImageGlyph(self.editing_, self.textStorage_, glyph, replacementRange,
                                                self.replacer());
}
