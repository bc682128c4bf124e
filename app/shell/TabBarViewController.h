#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/pagecore/BaseViewController.h"
#include "app/runtime/ScriptValue.h"
#include "platform/components/toptabbar/TopTabBarControllerDelegate.h"

class TopAlignedTabBarController;

// A screen of tabs along the top (view name "TabBarView"), one page per tab, with the tab bar
// directly under the navigation bar. The navigation manager gives it its tab pages, the initial
// tab and the navigation bar's reach before it is pushed; the scripts hear the index of every
// tab the user selects through "setOnTabChangedCallback". The initial selection is not reported.
//
// Main thread only. Make it with std::make_shared.
class TabBarViewController : public BaseViewController, public TopTabBarControllerDelegate {
public:
    TabBarViewController();
    explicit TabBarViewController(std::string nibName);

    const std::vector<std::shared_ptr<BaseViewController>>& controllers() const { return controllers_; }
    std::shared_ptr<TopAlignedTabBarController> viewTabBarController() const { return viewTabBarController_; }
    int initialTabIndex() const { return initialTabIndex_; }
    const ScriptValue& onTabChangedCallback() const { return onTabChangedCallback_; }

    // Each page goes into a holder whose tab is titled with the page's tabName.
    virtual void setTabViewControllersWithControllers(
        std::vector<std::shared_ptr<BaseViewController>> controllers);
    virtual void setInitialTabIndexWithIndex(int index);
    // The user selected a tab: the scripts hear its index.
    void tabBarControllerDidSelectViewController(
        TopTabBarController& tabBarController, const std::shared_ptr<UIViewController>& controller) override;
    // Where the navigation bar ends, in points from the top.
    virtual void setNavigationBarHeightWith(double height);

    std::string name() const override { return "TabBarView"; }
    ScriptValue invokeViewMethod(const std::string& methodName, const Value& arguments) override;
    void postViewDidLoad() override;

private:
    void commonInitializer();

    std::vector<std::shared_ptr<BaseViewController>> controllers_;
    std::shared_ptr<TopAlignedTabBarController> viewTabBarController_;
    int initialTabIndex_ = 0;
    ScriptValue onTabChangedCallback_;
};
