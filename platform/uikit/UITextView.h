#pragma once

#include <optional>
#include <string>

#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/UIScrollView.h"

// A multi-line text input that scrolls. So far: its text, whether it is editable, and taking
// focus as first responder.
class UITextView : public UIScrollView {
public:
    using UIScrollView::UIScrollView;

    const std::string& text() const { return text_; }
    void setText(std::string text) {
        text_ = std::move(text);
        attributedText_.reset();
    }
    // Setting attributed text sets the plain text to its characters.
    const std::optional<NSMutableAttributedString>& attributedText() const { return attributedText_; }
    void setAttributedText(NSMutableAttributedString text) {
        text_ = text.string();
        attributedText_ = std::move(text);
    }
    bool isEditable() const { return editable_; }
    void setEditable(bool editable) { editable_ = editable; }

    bool canBecomeFirstResponder() const override { return editable_ && !isHidden(); }
    std::optional<std::string> viewTreeDumpText() const override;

private:
    std::string text_;
    bool editable_ = true;
    std::optional<NSMutableAttributedString> attributedText_;
};
