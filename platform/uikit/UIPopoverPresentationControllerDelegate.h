#pragma once

class UIPopoverPresentationController;

// Hears about a popover that the user closed by tapping outside it (not one closed from code).
class UIPopoverPresentationControllerDelegate {
public:
    virtual ~UIPopoverPresentationControllerDelegate() = default;
    virtual void popoverPresentationControllerDidDismissPopover(UIPopoverPresentationController& popover) {}
};
