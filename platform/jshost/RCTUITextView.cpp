/*
 * Turns the text view's delegate callbacks into calls on the text-input delegate. The constructor
 * installs an Adapter as the UITextView's delegate, and the adapter looks up the text-input
 * delegate afresh on each callback, so that one may be replaced or go away between events. With
 * none, the editing questions are answered yes and the notices are dropped.
 */
#include "platform/jshost/RCTUITextView.h"

#include "platform/jshost/RCTBackedTextInputDelegate.h"
#include "platform/uikit/UITextViewDelegate.h"

// The text view's own delegate, passing its events on to the text-input delegate.
class RCTUITextView::Adapter : public UITextViewDelegate {
public:
    explicit Adapter(RCTUITextView& view) : view_(view) {}

    std::optional<bool> textViewShouldBeginEditing(UITextView&) override {
        auto delegate = view_.textInputDelegate();
        return delegate ? delegate->textInputShouldBeginEditing() : true;
    }
    void textViewDidBeginEditing(UITextView&) override {
        if (auto delegate = view_.textInputDelegate()) delegate->textInputDidBeginEditing();
    }
    std::optional<bool> textViewShouldEndEditing(UITextView&) override {
        auto delegate = view_.textInputDelegate();
        return delegate ? delegate->textInputShouldEndEditing() : true;
    }
    void textViewDidEndEditing(UITextView&) override {
        if (auto delegate = view_.textInputDelegate()) delegate->textInputDidEndEditing();
    }
    std::optional<bool> textViewShouldChangeTextInRange(UITextView&, NSRange range,
                                                        const std::string& text) override {
        auto delegate = view_.textInputDelegate();
        if (!delegate) return true;
        auto accepted = delegate->textInputShouldChangeText(text, range);
        // The answer here is only yes or no, so an edit goes in just when the delegate returns the
        // very text offered: "a" answered with "a" passes, while "A" or nothing refuses it.
        return accepted && *accepted == text;
    }
    void textViewDidChange(UITextView&) override {
        if (auto delegate = view_.textInputDelegate()) delegate->textInputDidChange();
    }
    void textViewDidChangeSelection(UITextView&) override {
        if (auto delegate = view_.textInputDelegate()) delegate->textInputDidChangeSelection();
    }

private:
    RCTUITextView& view_;
};

RCTUITextView::RCTUITextView() : adapter_(std::make_shared<Adapter>(*this)) {
    UITextView::setDelegate(adapter_);
}

void RCTUITextView::setSelectedRange(NSRange range) {
    UITextView::setSelectedRange(range);
    // Told after the base class has taken the range, so that the delegate is not called ahead of
    // the change.
    if (adapter_) adapter_->textViewDidChangeSelection(*this);
}
