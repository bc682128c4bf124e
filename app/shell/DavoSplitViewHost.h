#pragma once

#include <memory>

#include "app/elements/BlockableViewController.h"
#include "app/pagecore/AlertableViewController.h"
#include "app/pagecore/ModalPresenter.h"
#include "app/pagecore/PushableViewController.h"
#include "platform/uikit/UISplitViewController.h"
#include "platform/uikit/UISplitViewControllerDelegate.h"

// The split view in which the signed-in classic application lives: the initial controller of
// the storyboard "Storyboard", the centre of the side menu. Column 0 is the main navigation
// controller (a MasterNavigationController whose root is the tab bar container); on tablets in
// regular width column 1 is the detail navigation controller. As a page container it decides
// in which column a pushed page lands; as its own delegate it moves the detail pages onto the
// main stack when the width turns compact.
//
// Main thread only; made from the storyboard.
class DavoSplitViewHost : public UISplitViewController,
                          public UISplitViewControllerDelegate,
                          public PushableViewController,
                          public AlertableViewController,
                          public BlockableViewController,
                          public ModalPresenter {
public:
    void viewDidLoad() override;

    // Compact width: on the main stack, whatever the flag says. Otherwise the root of a new
    // detail stack when the flag is set, else pushed on the detail stack.
    void pushViewControllerIsRootPageOfDetail(const std::shared_ptr<UIViewController>& page,
                                              bool isRootPageOfDetail) override;
    // The detail stack's top page, or in compact width the main stack's.
    void popViewController(bool animated) override;
    void presentAlertController(const std::shared_ptr<UIViewController>& alertController) override;
    void blockWithView(const std::shared_ptr<UIView>& view) override;
    std::shared_ptr<UIView> blockedView() override;
    // Replaces the controller's own presentation style (presentationStyleForViewController).
    void presentModalViewController(const std::shared_ptr<UIViewController>& controller) override;

    // True for a page whose "hasTransparentBackground" is true.
    static bool viewControllerHasTransparentBackground(const std::shared_ptr<UIViewController>& controller);
    // Over the current context for a transparent page, else a form sheet.
    static UIModalPresentationStyle presentationStyleForViewController(
        const std::shared_ptr<UIViewController>& controller);

    // The detail pages go onto the main stack in their order; the empty page is dropped.
    // Always handled here.
    bool splitViewControllerCollapseSecondaryViewControllerOntoPrimaryViewController(
        UISplitViewController& splitViewController, const std::shared_ptr<UIViewController>& secondary,
        const std::shared_ptr<UIViewController>& primary) override;

private:
    std::shared_ptr<UINavigationController> column(std::size_t index) const;
    bool isCompact() const;
};
