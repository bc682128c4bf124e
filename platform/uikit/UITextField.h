#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/PropertyObservers.h"
#include "platform/uikit/NSAdaptiveImageGlyph.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/NSTextAlignment.h"
#include "platform/uikit/UIControl.h"
#include "platform/uikit/UIKeyInput.h"
#include "platform/uikit/UITextEditActions.h"
#include "platform/uikit/UITextEditingState.h"
#include "platform/uikit/UITextInputTraits.h"

class NSTextContainer;
class NSTextStorage;
class UIColor;
class UIFont;
class UITextFieldDelegate;

enum class UITextFieldViewMode { Never, WhileEditing, UnlessEditing, Always };
enum class UITextBorderStyle { None, Line, Bezel, RoundedRect };

// A one-line text input that edits: text with selection and marked text, focus as first
// responder with the delegate's should/did begin and end editing, typing through the
// delegate's should-change question with editing-changed events, the return key, the standard
// edit actions on the general pasteboard, and a touch that sends touch-down and takes the focus.
class UITextField : public UIControl, public UITextInputTraits, public UIKeyInput {
public:
    UITextField();
    explicit UITextField(const CGRect& frame);

    // Tells no one: no delegate call, no editing event; only the observers of "text". The text
    // takes the default text attributes.
    virtual std::string text() const { return editing_.text(); }
    virtual void setText(std::string text);
    // The shown text with its attributes, kept in the field's text storage: typed text takes the
    // typing attributes (the default ones while those are empty). Setting it puts the caret at
    // the end and tells the observers of "attributedText" and "text".
    NSMutableAttributedString attributedText() const;
    virtual void setAttributedText(const NSMutableAttributedString& text);
    const NSAttributes& defaultTextAttributes() const { return defaultTextAttributes_; }
    // Attributes that differ from the held ones are applied to the whole text.
    void setDefaultTextAttributes(NSAttributes attributes);
    const NSAttributes& typingAttributes() const { return typingAttributes_; }
    void setTypingAttributes(NSAttributes attributes) { typingAttributes_ = std::move(attributes); }
    // Observers of "text" and "attributedText".
    PropertyObservers& propertyObservers() { return observers_; }

    // The field's own text system: its text container (whose text layout manager lays the
    // text out) and its text storage.
    const std::shared_ptr<NSTextContainer>& textContainer() const { return textContainer_; }
    const std::shared_ptr<NSTextStorage>& textStorage() const { return textStorage_; }
    const std::string& placeholder() const { return placeholder_; }
    // Drops the attributed placeholder.
    void setPlaceholder(std::string placeholder) {
        placeholder_ = std::move(placeholder);
        attributedPlaceholder_.reset();
        invalidateIntrinsicContentSize();
    }
    // Setting it sets the plain placeholder to its characters.
    const std::optional<NSMutableAttributedString>& attributedPlaceholder() const {
        return attributedPlaceholder_;
    }
    void setAttributedPlaceholder(std::optional<NSMutableAttributedString> placeholder) {
        placeholder_ = placeholder ? placeholder->string() : std::string();
        attributedPlaceholder_ = std::move(placeholder);
        invalidateIntrinsicContentSize();
    }
    UITextBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(UITextBorderStyle style) {
        borderStyle_ = style;
        invalidateIntrinsicContentSize();
    }
    // Views at the field's left and right ends, shown as their modes say; the text lies between.
    std::shared_ptr<UIView> leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<UIView> view) {
        leftView_ = std::move(view);
        invalidateIntrinsicContentSize();
    }
    UITextFieldViewMode leftViewMode() const { return leftViewMode_; }
    void setLeftViewMode(UITextFieldViewMode mode) {
        leftViewMode_ = mode;
        invalidateIntrinsicContentSize();
    }
    std::shared_ptr<UIView> rightView() const { return rightView_; }
    void setRightView(std::shared_ptr<UIView> view) {
        rightView_ = std::move(view);
        invalidateIntrinsicContentSize();
    }
    UITextFieldViewMode rightViewMode() const { return rightViewMode_; }
    void setRightViewMode(UITextFieldViewMode mode) {
        rightViewMode_ = mode;
        invalidateIntrinsicContentSize();
    }
    // When the button that empties the field shows; recorded only.
    UITextFieldViewMode clearButtonMode() const { return clearButtonMode_; }
    void setClearButtonMode(UITextFieldViewMode mode) { clearButtonMode_ = mode; }
    std::shared_ptr<UIFont> font() const { return font_; }
    void setFont(std::shared_ptr<UIFont> font) {
        font_ = std::move(font);
        invalidateIntrinsicContentSize();
    }
    NSTextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(NSTextAlignment alignment) { textAlignment_ = alignment; }
    std::shared_ptr<UIColor> textColor() const { return textColor_; }
    void setTextColor(std::shared_ptr<UIColor> color) { textColor_ = std::move(color); }
    bool isEditing() const { return editingNow_; }

    // One line of the text (the placeholder while it is empty) in the font (the label's default
    // when none is set), with 7 points around it inside a border, and the side views shown.
    CGSize intrinsicContentSize() const override;

    NSRange selectedRange() const { return editing_.selectedRange(); }
    void setSelectedRange(NSRange range) { editing_.setSelectedRange(range); }
    std::optional<NSRange> markedTextRange() const { return editing_.markedRange(); }
    void selectAll(const std::shared_ptr<NSObject>& sender);

    // Shown above the keyboard while the field has the focus.
    std::shared_ptr<UIView> inputAccessoryView() const override { return inputAccessoryView_; }
    void setInputAccessoryView(std::shared_ptr<UIView> view) { inputAccessoryView_ = std::move(view); }

    std::shared_ptr<UITextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UITextFieldDelegate>& delegate) { delegate_ = delegate; }

    // Adaptive image glyphs: whether the input takes them, and their insertion, which goes
    // through the class's insertion (the platform's until replaced: the glyph as one character).
    bool supportsAdaptiveImageGlyph() const { return supportsAdaptiveImageGlyph_; }
    void setSupportsAdaptiveImageGlyph(bool supports) { supportsAdaptiveImageGlyph_ = supports; }
    void insertAdaptiveImageGlyph(const NSAdaptiveImageGlyph& glyph, NSRange replacementRange);
    static NSAdaptiveImageGlyph::Insertion& adaptiveImageGlyphInsertion();
    static void platformInsertAdaptiveImageGlyph(UIView& input, const NSAdaptiveImageGlyph& glyph,
                                                 NSRange replacementRange);

    bool canBecomeFirstResponder() const override;
    // Refused when disabled, outside a window, or when the delegate says no.
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    // UIKeyInput. "\n" is the return key: the delegate's textFieldShouldReturn, then
    // editing-did-end-on-exit when it answers true; nothing is inserted.
    bool hasText() const override { return !editing_.text().empty(); }
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void setMarkedText(const std::string& markedText, NSRange selectedRange) override;
    void unmarkText() override { editing_.setMarkedRange(std::nullopt); }

    // "cut:", "copy:" (never for secure entry), "paste:", "select:", "selectAll:".
    bool canPerformAction(const std::string& action, const std::shared_ptr<NSObject>& sender) const override;
    bool performAction(const std::string& action, const std::shared_ptr<NSObject>& sender) override;

    void touchesBegan(const Touches& touches, const UIEvent* event) override;
    void touchesEnded(const Touches& touches, const UIEvent* event) override;
    // A tap on the field is the field's own (it starts editing), not a tap of an ancestor's
    // recogniser such as a page's tap-to-dismiss-the-keyboard.
    bool keepsTouchFromAncestorRecognizer(const UIGestureRecognizer& recognizer) const override {
        return keepsSingleTapFromAncestorRecognizer(recognizer);
    }

    // Secure entry shows one bullet per character.
    std::optional<std::string> viewTreeDumpText() const override;

protected:
    // The text, else the placeholder; a secure entry's text is never read out.
    std::string defaultAccessibilityLabel() const override;
    // The text, unless it is secret.
    std::string defaultAccessibilityValue() const override;

private:
    // Asks the delegate, applies, and sends editing-changed; false when refused.
    bool replace(NSRange range, const std::string& replacement,
                 const std::function<void()>& beforeTelling = {});
    // replace as the shared edit actions call it.
    UITextEditActions::Replace replacer();

    void makeTextSystem();

    UITextEditingState editing_;
    std::shared_ptr<NSTextStorage> textStorage_;
    std::shared_ptr<NSTextContainer> textContainer_;
    NSAttributes defaultTextAttributes_;
    NSAttributes typingAttributes_;
    PropertyObservers observers_;
    bool supportsAdaptiveImageGlyph_ = false;
    std::string placeholder_;
    std::optional<NSMutableAttributedString> attributedPlaceholder_;
    UITextBorderStyle borderStyle_ = UITextBorderStyle::None;
    std::shared_ptr<UIView> leftView_;
    UITextFieldViewMode leftViewMode_ = UITextFieldViewMode::Never;
    std::shared_ptr<UIView> rightView_;
    UITextFieldViewMode rightViewMode_ = UITextFieldViewMode::Never;
    UITextFieldViewMode clearButtonMode_ = UITextFieldViewMode::Never;
    std::shared_ptr<UIFont> font_;
    std::shared_ptr<UIColor> textColor_;
    NSTextAlignment textAlignment_ = NSTextAlignment::Natural;
    bool editingNow_ = false;
    bool tracking_ = false;
    std::shared_ptr<UIView> inputAccessoryView_;
    std::weak_ptr<UITextFieldDelegate> delegate_;
};
