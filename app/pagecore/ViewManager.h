#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/foundation/NSObject.h"
#include "platform/foundation/Value.h"

class BaseViewController;
class MainTabBar;
class SlidingMenu;
class TabPage;
class TallyvaneRootViewController;
class UIColor;
class UINavigationController;
class UISplitViewController;
class UIViewController;

// The page manager: makes native pages from the scripts' page descriptions by view name,
// keeps the table of live pages by identity, and answers which controller of the page tree
// is the root, the side menu, the split view, a navigation controller, the tab bar or the
// active one. Main thread only; the one instance is made thread-safely on first use.
class ViewManager : public NSObject {
public:
    // What a view name stands for, worked out once per view name.
    struct ViewControllerDescriptor {
        std::string className;  // the view name followed by "Controller"
        bool hasNib = false;    // a nib named like the view is registered
        std::string listType;   // the view name
    };

    static ViewManager& sharedInstance();

    // The new page with its properties and callbacks, registered; its view is not loaded yet.
    // Nothing (logged) when the description names no page class or no usable list delegate.
    std::shared_ptr<BaseViewController> createViewFromProperties(const Value& properties,
                                                                 const Value& callbacks);
    std::optional<ViewControllerDescriptor> descriptorForViewName(const std::string& viewName);
    // The page name without its last ten characters, followed by "ListViewControllerDelegate".
    static std::string listDelegateClassName(const std::string& pageName);

    std::uint64_t addView(const std::shared_ptr<BaseViewController>& page);
    bool removeView(const BaseViewController& page);
    bool removeViewWithId(std::uint64_t identity);
    std::shared_ptr<BaseViewController> viewControllerWithId(std::uint64_t identity) const;
    // Restyles the navigation bars of every live page, of the empty detail page and the
    // navigation menu's gradient; the model's content does not matter.
    void setTitleModel(const Value& titleModel);

    // The controller tree, from the application delegate's root view controller. Each answers
    // nothing as soon as a step finds nothing or a controller of another kind.
    static std::shared_ptr<TallyvaneRootViewController> getRootViewController();
    static std::shared_ptr<SlidingMenu> getSlidingMenuViewController();
    static std::shared_ptr<UISplitViewController> getSplitViewController();
    static std::shared_ptr<UINavigationController> getNavigationController();
    static std::shared_ptr<UINavigationController> getMainNavigationController();
    static std::shared_ptr<UINavigationController> getDetailNavigationController();
    static std::shared_ptr<MainTabBar> getTabBarController();
    // The main tab bar's selected tab.
    static std::shared_ptr<TabPage> selectedTabPage();
    // The controller on which new pages are shown.
    static std::shared_ptr<UIViewController> getActiveViewController();
    static std::shared_ptr<BaseViewController> getModallyPresentedBaseViewController();
    static std::shared_ptr<UIViewController> getTopMostPresentingViewController();

    static std::shared_ptr<UIColor> titleTextColor();
    static void setTitleTextColor(std::shared_ptr<UIColor> color);
    static std::shared_ptr<UIColor> themeGradientStartColor();
    static void setThemeGradientStartColor(std::shared_ptr<UIColor> color);
    static std::shared_ptr<UIColor> themeGradientEndColor();
    static void setThemeGradientEndColor(std::shared_ptr<UIColor> color);

private:
    ViewManager() = default;

    std::map<std::string, ViewControllerDescriptor> viewControllerNameToDescriptorMap_;
    // Pages are held weakly: the table never keeps a page alive.
    std::unordered_map<std::uint64_t, std::weak_ptr<BaseViewController>> views_;
};
