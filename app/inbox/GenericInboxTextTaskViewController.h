#pragma once

#include <memory>
#include <string>

#include "app/inbox/InboxTaskViewController.h"
#include "platform/uikit/UINib.h"

class UIButton;
class UIView;

// Base of the tasks answered with typed text. It keeps the bottom view its kind loaded and an
// optional add-contact button, and keeps a card open while the user types: a tap on an open
// card moves the input in or out of editing instead of collapsing it, unless it lands outside
// the bottom view while nothing is being edited. Main thread only.
class GenericInboxTextTaskViewController : public InboxTaskViewController {
public:
    using InboxTaskViewController::InboxTaskViewController;

    const std::shared_ptr<UIButton>& addContactButton() const { return addContactButton_; }
    void setAddContactButton(std::shared_ptr<UIButton> button) { addContactButton_ = std::move(button); }
    // Nothing until setUpBottomView has run.
    const std::shared_ptr<UIView>& bottomView() const { return bottomView_; }
    void setBottomView(std::shared_ptr<UIView> view) { bottomView_ = std::move(view); }

    // A 24-point "import_contact" button standing 5 points above `above`, flush with its
    // trailing edge, 4 points after `after`, which gives up its trailing constraint.
    virtual void addAddContactButton(const std::shared_ptr<UIView>& above,
                                     const std::shared_ptr<UIView>& after);
    // Tells the Inbox the task's add-contact button was pressed.
    virtual void onAddContactButtonTapped();
    // The view that receives the typed text. The three below stop the program here: every
    // text kind provides them.
    virtual std::shared_ptr<UIView> getTextComponent();
    virtual void animateInputComponent();
    virtual void releaseInputTrailingConstraint();

    bool shouldToggleExpansion(CGPoint point) override;

protected:
    // Loads the nib with this task as owner; its first object, when a T, becomes the bottom
    // view. Stops the program when it is not.
    template <class T>
    std::shared_ptr<T> loadBottomView(const std::string& nibName) {
        auto objects = UINib::loadNibNamed(nibName, sharedFromThis<NSObject>());
        bottomView_ = objects.empty() ? nullptr : std::dynamic_pointer_cast<T>(objects.front());
        return bottomViewAs<T>(nibName);
    }
    // The bottom view as a T; stops the program before it is loaded.
    template <class T>
    std::shared_ptr<T> bottomViewAs(const std::string& nibName) const {
        auto bottom = std::dynamic_pointer_cast<T>(bottomView_);
        if (!bottom) stopWithoutBottomView(nibName);
        return bottom;
    }
    [[noreturn]] static void stopWithoutBottomView(const std::string& nibName);

private:
    std::shared_ptr<UIButton> addContactButton_;
    std::shared_ptr<UIView> bottomView_;
};
