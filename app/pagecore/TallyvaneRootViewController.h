#pragma once

#include <memory>

#include "app/elements/BlockableViewController.h"
#include "app/pagecore/AlertableViewController.h"
#include "app/pagecore/ModalPresenter.h"
#include "app/pagecore/PushableViewController.h"
#include "platform/uikit/UIViewController.h"

// The window's root view controller for the life of the process. The side menu becomes its
// first child; pages shown before the side menu exists (sign-in) are presented from it, one at
// a time: a push replaces whatever it presents.
class TallyvaneRootViewController : public UIViewController,
                                    public PushableViewController,
                                    public AlertableViewController,
                                    public BlockableViewController,
                                    public ModalPresenter {
public:
    using UIViewController::UIViewController;

    // Takes away what the root presents, then presents the page; neither is animated.
    void pushViewControllerIsRootPageOfDetail(const std::shared_ptr<UIViewController>& page,
                                              bool isRootPageOfDetail) override;
    // Takes away what the root presents, if anything.
    void popViewController(bool animated) override;
    // Full screen, animated.
    void presentModalViewController(const std::shared_ptr<UIViewController>& controller) override;
    // By the presented controller when there is one, else by the root itself.
    void presentAlertController(const std::shared_ptr<UIViewController>& alertController) override;
    // Over the presented controller's view, or the root's own when it presents none.
    void blockWithView(const std::shared_ptr<UIView>& view) override;
    std::shared_ptr<UIView> blockedView() override;
};
