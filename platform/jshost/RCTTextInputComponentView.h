#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/jshost/RCTViewComponentView.h"
#include "platform/jshost/TextInputState.h"
#include "platform/uikit/NSAttributedString.h"

// The host's text-input component: it shows an inner native input, a single-line field or,
// with the "multiline" property, a multi-line view, as its one subview. The host sets its
// "text" with the default text attributes only when its comparison finds the new text unlike
// the shown one. What the user types in either input becomes the state its layout node measures,
// and the new app's root view is laid out again.
class RCTTextInputComponentView : public RCTViewComponentView {
public:
    // The comparison of a new text with the shown one; code that needs another installs it once
    // per process, keeping the earlier one to fall back on.
    using TextComparison =
        std::function<bool(RCTTextInputComponentView& view, const NSMutableAttributedString& newText,
                           const NSMutableAttributedString& shownText)>;
    static TextComparison& textOfEquals();
    // The host's own: the same characters with the same attributes.
    static bool hostTextOfEquals(RCTTextInputComponentView& view, const NSMutableAttributedString& newText,
                                 const NSMutableAttributedString& shownText);

    RCTTextInputComponentView();
    ~RCTTextInputComponentView() override;
    // Makes the single-line inner input.
    void finishInitialization() override;

    // The inner native input (UITextField or RCTUITextView).
    const std::shared_ptr<UIView>& backedTextInputView() const { return backedTextInputView_; }

    // Reads "multiline" (a change makes a new inner input) and "text".
    void updateProps(const SharedProps& props, const SharedProps& oldProps) override;
    SharedProps defaultProps() const override;

    // The host giving the input a text: shown unless the comparison finds it equal.
    void setAttributedString(const NSMutableAttributedString& text);
    NSMutableAttributedString shownAttributedText() const;
    NSAttributes defaultTextAttributes() const;

    // The state the input gave its layout node: the text it shows since the user or the host last
    // changed it; none before that.
    const std::optional<TextInputState>& state() const { return state_; }
    void prepareForRecycle() override;

    // The inner input fills the component.
    void layoutSubviews() override;

private:
    class TextViewDelegate;

    void makeBackedTextInputView(bool multiline);
    void textInputDidChange();

    // The multi-line input's text-input delegate, which it holds weakly; made with the first one.
    std::shared_ptr<TextViewDelegate> textViewDelegate_;
    std::shared_ptr<UIView> backedTextInputView_;
    bool multiline_ = false;
    std::optional<TextInputState> state_;
};
