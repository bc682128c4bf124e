#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/inbox/GenericInboxImageTaskViewController.h"
#include "app/uikit/CustomOnPressViewDelegate.h"
#include "platform/foundation/Value.h"

class TallyvaneSubmitButton;
class UIView;

// Common ground of the inbox cards that show a header picture over the card's texts and one
// submit button in the bottom area: the two fields, the button, and the press that answers the
// scripts with one fixed value. A subclass names its picture and builds its bottom area once,
// in setUpBottomView; new task data never rebuilds the button. Main thread only.
class SubmitButtonImageTaskViewController : public GenericInboxImageTaskViewController,
                                            public CustomOnPressViewDelegate {
public:
    using GenericInboxImageTaskViewController::GenericInboxImageTaskViewController;

    // The card's bottom area once set up.
    std::shared_ptr<UIView> bottomView() const { return bottomView_; }
    void setBottomView(std::shared_ptr<UIView> view) { bottomView_ = std::move(view); }
    std::shared_ptr<TallyvaneSubmitButton> button() const { return button_; }
    void setButton(std::shared_ptr<TallyvaneSubmitButton> button) { button_ = std::move(button); }

    // Takes the card's bottom area as `bottomView`, with a clear background.
    void takeBottomView();
    // The header picture (at its own height plus the padding, or 100 high), then the bottom area
    // and its button.
    void setUpPictureAndButton(bool fixedHeight);
    // The card's top title in place of the agent's message.
    void showTopTitleInsteadOfMessage();
    // The submit button in `bottomView` at the builder's default place, titled buttonTitle(),
    // this task hearing its presses.
    virtual void setUpButton();
    // The data's "buttonText"; none gives a button without a title.
    virtual std::optional<std::string> buttonTitle();
    // The integer 0.
    virtual Value submittedValue();
    // Sends submittedValue() for the task, unless the inbox is gone.
    virtual void submit();

    void customViewPressed(const std::shared_ptr<UIView>& view) override;

    // Retitles a card's dismiss button without animation, laying it out at once.
    static void retitleDismissButton(const InboxTaskViewController& task, const std::string& title);

private:
    std::shared_ptr<UIView> bottomView_;
    std::shared_ptr<TallyvaneSubmitButton> button_;
};
