#pragma once

#include <memory>

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableBackground.h"
#include "app/elements/EditableBorder.h"
#include "app/elements/EditablePadding.h"
#include "app/elements/EditableTextAlignment.h"
#include "app/elements/EventSimulationCapable.h"
#include "platform/uikit/UIPopoverPresentationControllerDelegate.h"

class StyledButton;
class UIViewController;

// Base of the elements that choose a value from a panel (date, select): a button that, tapped,
// opens a panel holding the kind's picker. On compact-width screens the panel slides up from
// the bottom of the page with a "Done" toolbar, and the page's scroll view makes room for it as
// for a keyboard; on regular-width screens it is a popover pointing at the button. Kinds make
// their picker (createPickerIn), take its choice (updateValueFromPicker) and forget it
// (clearPicker).
//
// Main thread only. One panel at a time: opening another element's panel, or any element taking
// the focus, closes it.
class DAVOPickerBase : public DAVOElement,
                       public UIPopoverPresentationControllerDelegate,
                       public EditableBackground,
                       public EditableBorder,
                       public EditablePadding,
                       public EventSimulationCapable,
                       public EditableTextAlignment {
public:
    bool init() override;

    bool createdInCompactSize() const { return createdInCompactSize_; }
    const std::shared_ptr<UIPopoverPresentationController>& ppc() const { return ppc_; }
    // The open panel; nothing while closed.
    const std::shared_ptr<UIView>& pickerContainer() const { return pickerContainer_; }
    std::shared_ptr<StyledButton> button() const;

    // The kind's picker, placed in the panel at that height; its choice; forgetting it.
    virtual std::shared_ptr<UIView> createPickerIn(const std::shared_ptr<UIView>& panel,
                                                   int heightOffset) = 0;
    virtual void updateValueFromPicker() = 0;
    virtual void clearPicker() = 0;

    bool answers(DAVOElementOperation operation) const override;
    void setTextAlignment(int alignment) override;
    bool simulateClick() override;
    void setPaddingTop(float top, float right, float bottom, float left) override;
    void setBackgroundColor(std::shared_ptr<UIColor> color) override;
    void setOnClickBackgroundColor(std::shared_ptr<UIColor> color) override;
    void setBorderWidth(float width, std::shared_ptr<UIColor> color) override;
    void setBorderRadius(float radius) override;
    // The title colour of the normal state.
    void setFontColor(std::shared_ptr<UIColor> color) override;
    void setEnabled(bool enabled) override;
    void pageHasNewFirstResponder(const std::shared_ptr<DAVOElement>& element) override;
    void destroy() override;

    void showPicker();
    void dismissPicker() { dismissPickerAnimated(true); }
    void dismissPickerAnimated(bool animated);
    // Done: takes the choice and closes the panel; no script call.
    void save();

    // The user closed the popover: the choice is taken, then the click function gets the value
    // and the blur function runs.
    void popoverPresentationControllerDidDismissPopover(UIPopoverPresentationController& popover) override;

private:
    // What every way of closing ends with; nothing when another panel has been opened since.
    void finishDismissing(const std::shared_ptr<UIView>& panel);

    bool createdInCompactSize_ = false;
    std::shared_ptr<UIPopoverPresentationController> ppc_;
    std::weak_ptr<UIViewController> popoverController_;
    std::shared_ptr<UIView> pickerContainer_;
};
