#pragma once

#include <memory>

#include "app/inbox/GenericInboxTextTaskViewController.h"
#include "app/uikit/CustomOnPressViewDelegate.h"
#include "app/uikit/TextViewWithTitleDelegate.h"

class TextViewBottomView;

// The text-area task (type "OneTextArea"): a titled, growing text area and a submit button from
// the nib "TextViewBottomView". The button or a typed line break submits the text; the Inbox
// reads and replaces it as {"text": …}. Main thread only.
class TextViewInboxTaskViewController : public GenericInboxTextTaskViewController,
                                        public TextViewWithTitleDelegate,
                                        public CustomOnPressViewDelegate {
public:
    using GenericInboxTextTaskViewController::GenericInboxTextTaskViewController;

    // The bottom view; stops the program before setUpBottomView has run.
    std::shared_ptr<TextViewBottomView> textViewBottomView() const;
    // The Done key and this task as the area's delegate.
    virtual void configureTextView();
    // Submits the area's text (possibly empty) through the Inbox.
    virtual void submitText();

    void textViewWithTitleDidPressReturn(UITextView& textView) override;
    void customViewPressed(const std::shared_ptr<UIView>& view) override;

    void setUpBottomView() override;
    void setUpTaskView() override;
    Value currentTaskValue() override;
    bool applyTaskValue(const Value& value) override;
    std::shared_ptr<UIView> getTextComponent() override;
    void animateInputComponent() override;
    void releaseInputTrailingConstraint() override;
};
