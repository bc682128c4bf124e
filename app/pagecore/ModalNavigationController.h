#pragma once

#include <memory>

#include "app/elements/BlockableViewController.h"
#include "app/pagecore/AlertableViewController.h"
#include "app/pagecore/ModalPresenter.h"
#include "app/pagecore/PushableViewController.h"
#include "platform/uikit/UINavigationController.h"

// The navigation controller in which modally presented pages are wrapped. Pages pushed on it go
// on its own stack; popping it closes the whole modal.
class ModalNavigationController : public UINavigationController,
                                  public ModalPresenter,
                                  public BlockableViewController,
                                  public PushableViewController,
                                  public AlertableViewController {
public:
    using UINavigationController::UINavigationController;

    // Pushed on its own stack, animated.
    void pushViewControllerIsRootPageOfDetail(const std::shared_ptr<UIViewController>& page,
                                              bool isRootPageOfDetail) override;
    // Dismisses the modal together with everything presented over it.
    void popViewController(bool animated) override;
    // As a form sheet, from itself, animated.
    void presentModalViewController(const std::shared_ptr<UIViewController>& controller) override;
    void presentAlertController(const std::shared_ptr<UIViewController>& alertController) override;
    void blockWithView(const std::shared_ptr<UIView>& view) override;
    std::shared_ptr<UIView> blockedView() override;
};
