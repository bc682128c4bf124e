#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/inbox/GenericInboxTextTaskViewController.h"
#include "app/uikit/CustomOnPressViewDelegate.h"
#include "app/uikit/TextFieldWithTitleDelegate.h"

class TextFieldBottomView;

// The one-line text task (type "OneTextInput"): an optional picture, a titled text field and a
// submit button from the nib "TextFieldBottomView". The button or Return submits the typed text;
// the Inbox reads and replaces it as {"text": …}. The picture and the accessibility label keep
// what the first set-up gave them when the data is replaced. Main thread only.
class TextFieldInboxTaskViewController : public GenericInboxTextTaskViewController,
                                         public TextFieldWithTitleDelegate,
                                         public CustomOnPressViewDelegate {
public:
    using GenericInboxTextTaskViewController::GenericInboxTextTaskViewController;

    // The bottom view; stops the program before setUpBottomView has run.
    std::shared_ptr<TextFieldBottomView> textFieldBottomView() const;
    // Called with the freshly loaded bottom view before anything else touches it.
    virtual void configureBottomView(const std::shared_ptr<TextFieldBottomView>& bottomView);
    // Submits the field's text through the Inbox.
    virtual void submitText();
    // Accessibility, the Done key and this task as the field's listener.
    virtual void configureTextField(const std::optional<std::string>& placeholder);
    // An asset picture is 100 high; an animated one takes the button's width at its own
    // proportions; no known picture hides the picture view.
    virtual void setImage(const std::optional<std::string>& name);

    void textFieldWithTitleShouldReturn(const std::shared_ptr<TextFieldWithTitle>& field) override;
    void customViewPressed(const std::shared_ptr<UIView>& view) override;

    void setUpBottomView() override;
    void setUpTaskView() override;
    Value currentTaskValue() override;
    bool applyTaskValue(const Value& value) override;
    // Focuses the field, then tells the Inbox.
    void onAddContactButtonTapped() override;
    std::shared_ptr<UIView> getTextComponent() override;
    void animateInputComponent() override;
    void releaseInputTrailingConstraint() override;
};
