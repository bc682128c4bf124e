#pragma once

#include <memory>

#include "platform/uikit/UITextView.h"

class RCTBackedTextInputDelegate;

// The host's inner multi-line input: its editing reaches the text-input delegate (weak), which
// may refuse or change typed text; a selection change is told as well.
class RCTUITextView : public UITextView {
public:
    RCTUITextView();

    std::shared_ptr<RCTBackedTextInputDelegate> textInputDelegate() const {
        return textInputDelegate_.lock();
    }
    void setTextInputDelegate(const std::shared_ptr<RCTBackedTextInputDelegate>& delegate) {
        textInputDelegate_ = delegate;
    }

    void setSelectedRange(NSRange range) override;

private:
    class Adapter;
    std::shared_ptr<UITextViewDelegate> adapter_;
    std::weak_ptr<RCTBackedTextInputDelegate> textInputDelegate_;
};
