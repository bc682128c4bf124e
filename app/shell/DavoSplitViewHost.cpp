#include "app/shell/DavoSplitViewHost.h"

#include <typeinfo>

#include "app/pagecore/BaseViewController.h"
#include "app/pagecore/EmptyDetailViewController.h"
#include "app/pagecore/TabBarControllerContainer.h"
#include "app/shell/MasterNavigationController.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIStoryboard.h"
#include "platform/uikit/UIView.h"

namespace {
// The initial scene of "Storyboard": the host, its main navigation controller with the tab bar
// container as root page, and a detail column showing the empty page.
std::shared_ptr<UIViewController> makeHostScene() {
    auto host = std::make_shared<DavoSplitViewHost>();
    auto master = std::make_shared<MasterNavigationController>();
    master->initWithRootViewController(std::make_shared<TabBarControllerContainer>());
    auto detail = std::make_shared<UINavigationController>();
    detail->initWithRootViewController(EmptyDetailViewController::newInstance());
    host->setViewControllers({master, detail});
    master->awakeFromNib();
    return host;
}

[[maybe_unused]] const bool kSceneRegistered =
    (UIStoryboard::registerScene("Storyboard", "DavoSplitViewHost", &makeHostScene, true), true);
}  // namespace

void DavoSplitViewHost::viewDidLoad() {
    UISplitViewController::viewDidLoad();
    setDelegate(std::static_pointer_cast<DavoSplitViewHost>(sharedFromThis<UIViewController>()));
    setPreferredDisplayMode(UISplitViewControllerDisplayMode::OneBesideSecondary);
}

std::shared_ptr<UINavigationController> DavoSplitViewHost::column(std::size_t index) const {
    const auto& columns = viewControllers();
    return index < columns.size() ? std::dynamic_pointer_cast<UINavigationController>(columns[index])
                                  : nullptr;
}

bool DavoSplitViewHost::isCompact() const {
    return traitCollection().horizontalSizeClass == UIUserInterfaceSizeClass::Compact;
}

// Pages

void DavoSplitViewHost::pushViewControllerIsRootPageOfDetail(const std::shared_ptr<UIViewController>& page,
                                                             bool isRootPageOfDetail) {
    if (!page) return;
    if (isCompact()) {
        if (auto main = column(0)) main->pushViewController(page, true);
        return;
    }
    auto detail = column(1);
    // Without a detail column there is no stack to push on: the page starts a new one.
    if (isRootPageOfDetail || !detail) {
        auto navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(page);
        showDetailViewController(navigation, sharedFromThis<UIViewController>());
        return;
    }
    detail->pushViewController(page, true);
}

void DavoSplitViewHost::popViewController(bool animated) {
    // Without a detail column in a regular width there is no detail page to take away.
    if (auto navigation = column(isCompact() ? 0 : 1)) navigation->popViewControllerAnimated(animated);
}

void DavoSplitViewHost::presentAlertController(const std::shared_ptr<UIViewController>& alertController) {
    presentViewController(alertController, true, nullptr);
}

void DavoSplitViewHost::blockWithView(const std::shared_ptr<UIView>& view) {
    blockedView()->addSubview(view);
}

std::shared_ptr<UIView> DavoSplitViewHost::blockedView() {
    return view();
}

void DavoSplitViewHost::presentModalViewController(const std::shared_ptr<UIViewController>& controller) {
    if (!controller) return;
    controller->setModalPresentationStyle(presentationStyleForViewController(controller));
    presentViewController(controller, true, nullptr);
}

bool DavoSplitViewHost::viewControllerHasTransparentBackground(
    const std::shared_ptr<UIViewController>& controller) {
    auto page = std::dynamic_pointer_cast<BaseViewController>(controller);
    return page && page->hasTransparentBackground();
}

UIModalPresentationStyle DavoSplitViewHost::presentationStyleForViewController(
    const std::shared_ptr<UIViewController>& controller) {
    return viewControllerHasTransparentBackground(controller) ? UIModalPresentationStyle::OverCurrentContext
                                                              : UIModalPresentationStyle::FormSheet;
}

// Collapsing

bool DavoSplitViewHost::splitViewControllerCollapseSecondaryViewControllerOntoPrimaryViewController(
    UISplitViewController&, const std::shared_ptr<UIViewController>& secondary,
    const std::shared_ptr<UIViewController>& primary) {
    auto secondaryNavigation = std::dynamic_pointer_cast<UINavigationController>(secondary);
    auto primaryNavigation = std::dynamic_pointer_cast<UINavigationController>(primary);
    if (!secondaryNavigation || !primaryNavigation) return true;
    // A copy: each page leaves the detail stack as the main stack takes it.
    auto stack = secondaryNavigation->viewControllers();
    // The empty page never goes onto the main stack; pages pushed above it do, or they would
    // be lost with the column.
    if (!stack.empty()) {
        const UIViewController& first = *stack.front();
        if (typeid(first) == typeid(EmptyDetailViewController)) stack.erase(stack.begin());
    }
    for (const auto& page : stack) {
        secondaryNavigation->setNavigationBarHidden(true, false);
        primaryNavigation->pushViewController(page, false);
    }
    return true;
}
