#include "app/pagecore/ModalNavigationController.h"

#include "platform/uikit/UIView.h"

void ModalNavigationController::pushViewControllerIsRootPageOfDetail(
    const std::shared_ptr<UIViewController>& page, bool isRootPageOfDetail) {
    pushViewController(page, true);
}

void ModalNavigationController::popViewController(bool animated) {
    // Asked of the presenter: asked of the modal itself, a dismissal would only take away what
    // the modal presents (an alert, say) and leave the modal up.
    if (auto presenter = presentingViewController())
        presenter->dismissViewControllerAnimated(animated, nullptr);
}

void ModalNavigationController::presentModalViewController(
    const std::shared_ptr<UIViewController>& controller) {
    controller->setModalPresentationStyle(UIModalPresentationStyle::FormSheet);
    presentViewController(controller, true, nullptr);
}

void ModalNavigationController::presentAlertController(
    const std::shared_ptr<UIViewController>& alertController) {
    presentViewController(alertController, true, nullptr);
}

void ModalNavigationController::blockWithView(const std::shared_ptr<UIView>& view) {
    this->view()->addSubview(view);
}

std::shared_ptr<UIView> ModalNavigationController::blockedView() {
    return view();
}
