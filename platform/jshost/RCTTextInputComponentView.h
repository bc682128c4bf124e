#pragma once

#include <functional>
#include <memory>

#include "platform/jshost/RCTViewComponentView.h"
#include "platform/uikit/NSAttributedString.h"

// The host's text-input component: it shows an inner native input, a single-line field or,
// with the "multiline" property, a multi-line view, as its one subview. The host sets its
// "text" with the default text attributes only when its comparison finds the new text unlike
// the shown one.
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

private:
    void makeBackedTextInputView(bool multiline);

    std::shared_ptr<UIView> backedTextInputView_;
    bool multiline_ = false;
};
