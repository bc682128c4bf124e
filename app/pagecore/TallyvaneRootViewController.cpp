/*
 * Shows pages, modals, alerts and blocking views from the window's root, which can present only
 * one controller at a time. Pushing therefore clears the presented controller first, while alerts
 * and blocking views are passed on to whatever currently covers the root.
 */
#include "app/pagecore/TallyvaneRootViewController.h"

#include "platform/uikit/UIView.h"

void TallyvaneRootViewController::pushViewControllerIsRootPageOfDetail(
    const std::shared_ptr<UIViewController>& page, bool isRootPageOfDetail) {
    // Not animated, so the dismissal has taken effect before the next presentation starts.
    if (presentedViewController()) dismissViewControllerAnimated(false, nullptr);
    // The detail flag is not consulted, as the root has no detail column.
    presentViewController(page, false, nullptr);
}

void TallyvaneRootViewController::popViewController(bool animated) {
    if (presentedViewController()) dismissViewControllerAnimated(animated, nullptr);
}

void TallyvaneRootViewController::presentModalViewController(
    const std::shared_ptr<UIViewController>& controller) {
    // Set before presenting, because UIKit reads the style when the presentation starts.
    controller->setModalPresentationStyle(UIModalPresentationStyle::FullScreen);
    presentViewController(controller, true, nullptr);
}

void TallyvaneRootViewController::presentAlertController(
    const std::shared_ptr<UIViewController>& alertController) {
    auto presented = presentedViewController();
    if (!presented) {
        // Nothing covers the root, so the alert is shown from it rather than lost.
        presentViewController(alertController, true, nullptr);
        return;
    }
    if (auto alertable = std::dynamic_pointer_cast<AlertableViewController>(presented)) {
        alertable->presentAlertController(alertController);
        return;
    }
    // The root is already presenting, so UIKit would refuse a second presentation from it; the
    // covering controller has to show the alert.
    presented->presentViewController(alertController, true, nullptr);
}

void TallyvaneRootViewController::blockWithView(const std::shared_ptr<UIView>& view) {
    // Goes through blockedView so that the view being covered and the view reported as blocked are
    // chosen by the same rule.
    blockedView()->addSubview(view);
}

std::shared_ptr<UIView> TallyvaneRootViewController::blockedView() {
    auto presented = presentedViewController();
    return presented ? presented->view() : view();
}
