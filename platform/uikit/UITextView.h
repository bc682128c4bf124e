#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/PropertyObservers.h"
#include "platform/uikit/NSAdaptiveImageGlyph.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/NSLineBreakMode.h"
#include "platform/uikit/NSTextAlignment.h"
#include "platform/uikit/UIKeyInput.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UITextEditActions.h"
#include "platform/uikit/UITextEditingState.h"
#include "platform/uikit/UITextInputTraits.h"
#include "platform/uikit/UITextPosition.h"

class NSLayoutManager;
class NSTextContainer;
class NSTextLayoutManager;
class NSTextStorage;
class UIColor;
class UIFont;
class UITextViewDelegate;

// A multi-line text input that scrolls and edits: text with selection and marked text, focus
// as first responder with the delegate's should/did begin and end editing, typing (the return
// key inserts a line break) through the delegate's should-change question followed by
// did-change, the standard edit actions on the general pasteboard, and a tap that takes the
// focus and places the caret.
class UITextView : public UIScrollView, public UITextInputTraits, public UIKeyInput {
public:
    UITextView();
    explicit UITextView(const CGRect& frame);

    // Setting the text tells no one but the text storage's delegate; the text takes the default
    // text attributes.
    virtual std::string text() const { return editing_.text(); }
    virtual void setText(std::string text);
    // The text storage's content once attributed text was set (none after setText). Setting it
    // sets the plain text to its characters and the caret after them.
    std::optional<NSMutableAttributedString> attributedText() const;
    void setAttributedText(const NSMutableAttributedString& text);
    const NSAttributes& defaultTextAttributes() const { return defaultTextAttributes_; }
    // Tells the observers of "defaultTextAttributes".
    void setDefaultTextAttributes(NSAttributes attributes);
    // What typed text takes (the default attributes while empty).
    const NSAttributes& typingAttributes() const { return typingAttributes_; }
    void setTypingAttributes(NSAttributes attributes) { typingAttributes_ = std::move(attributes); }
    PropertyObservers& propertyObservers() { return observers_; }

    // The view's text system: typed and set text go through its text storage, which both layout
    // managers lay out (the older one, and the newer one of its text container).
    const std::shared_ptr<NSTextStorage>& textStorage() const { return textStorage_; }
    const std::shared_ptr<NSLayoutManager>& layoutManager() const { return layoutManager_; }
    const std::shared_ptr<NSTextContainer>& textContainer() const { return textContainer_; }
    std::shared_ptr<NSTextLayoutManager> textLayoutManager() const;
    virtual std::shared_ptr<UIColor> textColor() const { return textColor_; }
    virtual void setTextColor(std::shared_ptr<UIColor> color) { textColor_ = std::move(color); }
    std::shared_ptr<UIFont> font() const { return font_; }
    void setFont(std::shared_ptr<UIFont> font) {
        font_ = std::move(font);
        invalidateIntrinsicContentSize();
    }
    NSTextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(NSTextAlignment alignment) { textAlignment_ = alignment; }
    bool isEditable() const { return editable_; }
    void setEditable(bool editable) { editable_ = editable; }
    UIEdgeInsets textContainerInset() const { return textContainerInset_; }
    void setTextContainerInset(const UIEdgeInsets& inset) { textContainerInset_ = inset; }
    // The text container's padding at both ends of each line.
    double lineFragmentPadding() const { return lineFragmentPadding_; }
    void setLineFragmentPadding(double padding) { lineFragmentPadding_ = padding; }
    // The text container's line limit (0: none) and how the last line that fits is cut.
    int maximumNumberOfLines() const { return maximumNumberOfLines_; }
    void setMaximumNumberOfLines(int lines) { maximumNumberOfLines_ = lines; }
    NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(NSLineBreakMode mode) { lineBreakMode_ = mode; }

    // The size its shown text needs at that width: the laid-out lines (one line of the font
    // when empty) inside the container insets, the line padding taken off the width.
    CGSize sizeThatFits(CGSize size) const override;
    // With scrolling off, a text view is as high as its text wrapped at its width; no width of
    // its own. Scrolling, it has no intrinsic size.
    CGSize intrinsicContentSize() const override;
    std::optional<double> intrinsicHeightForWidth(double width) const override;

    NSRange selectedRange() const { return editing_.selectedRange(); }
    // The typing attributes become those of the character before the caret.
    virtual void setSelectedRange(NSRange range);
    std::optional<NSRange> markedTextRange() const { return editing_.markedRange(); }
    void selectAll(const std::shared_ptr<NSObject>& sender);

    std::shared_ptr<UIView> inputAccessoryView() const override { return inputAccessoryView_; }
    void setInputAccessoryView(std::shared_ptr<UIView> view) { inputAccessoryView_ = std::move(view); }

    virtual std::shared_ptr<UITextViewDelegate> delegate() const { return delegate_.lock(); }
    virtual void setDelegate(const std::shared_ptr<UITextViewDelegate>& delegate) { delegate_ = delegate; }

    // Positions. Without glyph layout a point lies after the last character.
    UITextPosition beginningOfDocument() const { return {0}; }
    UITextPosition endOfDocument() const { return {editing_.length()}; }
    virtual UITextPosition closestPositionToPoint(CGPoint point) const { return endOfDocument(); }
    virtual UITextPosition closestPositionToPointWithinRange(CGPoint point, NSRange range) const;

    // Adaptive image glyphs: whether the input takes them, and their insertion, which goes
    // through the class's insertion (the platform's until replaced: the glyph as one character).
    bool supportsAdaptiveImageGlyph() const { return supportsAdaptiveImageGlyph_; }
    void setSupportsAdaptiveImageGlyph(bool supports) { supportsAdaptiveImageGlyph_ = supports; }
    void insertAdaptiveImageGlyph(const NSAdaptiveImageGlyph& glyph, NSRange replacementRange);
    static NSAdaptiveImageGlyph::Insertion& adaptiveImageGlyphInsertion();
    static void platformInsertAdaptiveImageGlyph(UIView& input, const NSAdaptiveImageGlyph& glyph,
                                                 NSRange replacementRange);

    bool canBecomeFirstResponder() const override { return editable_ && !isHidden(); }
    // Refused outside a window or when the delegate says no.
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    bool hasText() const override { return !editing_.text().empty(); }
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void setMarkedText(const std::string& markedText, NSRange selectedRange) override;
    void unmarkText() override { editing_.setMarkedRange(std::nullopt); }

    // "cut:", "copy:", "paste:", "select:", "selectAll:".
    bool canPerformAction(const std::string& action, const std::shared_ptr<NSObject>& sender) const override;
    bool performAction(const std::string& action, const std::shared_ptr<NSObject>& sender) override;

    void touchesBegan(const Touches& touches, const UIEvent* event) override {}
    void touchesEnded(const Touches& touches, const UIEvent* event) override;

    std::optional<std::string> viewTreeDumpText() const override;

protected:
    // A text view is named by the text it holds.
    std::string defaultAccessibilityLabel() const override { return text(); }
    std::string defaultAccessibilityValue() const override { return text(); }
    // The object the text view's delegate messages go to; a view may answer itself.
    virtual std::shared_ptr<UITextViewDelegate> messageDelegate() const { return delegate_.lock(); }
    // Asks the delegate, applies, tells did-change; false when refused.
    bool replace(NSRange range, const std::string& replacement,
                 const std::function<void()>& beforeTelling = {});
    // replace as the shared edit actions call it.
    UITextEditActions::Replace replacer();
    UITextEditingState& editingState() { return editing_; }

private:
    void makeTextSystem();

    UITextEditingState editing_;
    bool editable_ = true;
    bool hasAttributedText_ = false;
    std::shared_ptr<NSTextStorage> textStorage_;
    std::shared_ptr<NSLayoutManager> layoutManager_;
    std::shared_ptr<NSTextContainer> textContainer_;
    NSAttributes defaultTextAttributes_;
    NSAttributes typingAttributes_;
    PropertyObservers observers_;
    bool supportsAdaptiveImageGlyph_ = false;
    std::shared_ptr<UIColor> textColor_;
    std::shared_ptr<UIFont> font_;
    NSTextAlignment textAlignment_ = NSTextAlignment::Natural;
    UIEdgeInsets textContainerInset_{8, 0, 8, 0};
    double lineFragmentPadding_ = 5;
    int maximumNumberOfLines_ = 0;
    NSLineBreakMode lineBreakMode_ = NSLineBreakMode::ByWordWrapping;
    std::shared_ptr<UIView> inputAccessoryView_;
    std::weak_ptr<UITextViewDelegate> delegate_;
};
