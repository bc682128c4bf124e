#pragma once

#include <memory>

#include "platform/jshost/RCTBackedTextInputDelegate.h"

class RCTUITextView;

// Stands between a decorated multi-line input and the delegate it had: every callback goes to
// that delegate with the same arguments and its answer comes back. After a selection change it
// also takes the quote indents out of the typing attributes, so that text typed at the cursor
// starts unindented. Going away gives the input its earlier delegate back.
class MarkdownBackedTextInputDelegate : public RCTBackedTextInputDelegate {
public:
    // Made and put in the input's delegate's place.
    static std::shared_ptr<MarkdownBackedTextInputDelegate> make(
        const std::shared_ptr<RCTUITextView>& textView);
    ~MarkdownBackedTextInputDelegate() override;

    bool textInputShouldBeginEditing() override;
    void textInputDidBeginEditing() override;
    bool textInputShouldEndEditing() override;
    void textInputDidEndEditing() override;
    bool textInputShouldReturn() override;
    void textInputDidReturn() override;
    bool textInputShouldSubmitOnReturn() override;
    std::optional<std::string> textInputShouldChangeText(const std::string& text, NSRange range) override;
    void textInputDidChange() override;
    void textInputDidChangeSelection() override;
    void textInputDidPaste(const std::string& type, const std::string& data) override;

private:
    explicit MarkdownBackedTextInputDelegate(const std::shared_ptr<RCTUITextView>& textView);

    std::weak_ptr<RCTUITextView> textView_;
    std::shared_ptr<RCTBackedTextInputDelegate> originalTextInputDelegate_;
};
