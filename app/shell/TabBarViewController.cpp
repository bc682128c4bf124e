/*
 * Shows several pages under one tab bar by wrapping each in a plain holder controller and giving
 * the holders to a TopAlignedTabBarController. The pages and the initial index have to be set
 * before postViewDidLoad, which styles the bar, inserts the tabs' view and applies the index once.
 * Selections come back through the delegate call and go on to the script callback that
 * invokeViewMethod stores.
 */
#include "app/shell/TabBarViewController.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "app/shell/TabIndicator.h"
#include "app/shell/TopAlignedTabBarController.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIUtils.h"
#include "platform/components/toptabbar/TopTabBar.h"
#include "platform/components/toptabbar/TopTabBarItem.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIView.h"

TALLYVANE_REGISTER_CLASS(TabBarViewController);

namespace {
constexpr double kTitleFontSize = 17;
}  // namespace

TabBarViewController::TabBarViewController() {
    commonInitializer();
}

TabBarViewController::TabBarViewController(std::string nibName) : BaseViewController(std::move(nibName)) {
    commonInitializer();
}

// Both constructors run this, so the other methods can use viewTabBarController_ without testing
// for null.
void TabBarViewController::commonInitializer() {
    controllers_.clear();
    viewTabBarController_ = std::make_shared<TopAlignedTabBarController>();
    initialTabIndex_ = 0;
    onTabChangedCallback_ = ScriptValue();
}

void TabBarViewController::setTabViewControllersWithControllers(
    std::vector<std::shared_ptr<BaseViewController>> controllers) {
    // Pages and holders are kept in the same order, so an index into one is valid for the other.
    controllers_ = std::move(controllers);
    std::vector<std::shared_ptr<UIViewController>> holders;
    for (const auto& page : controllers_) {
        auto holder = std::make_shared<UIViewController>();
        // The item is tied to the holder, since that is what the tab controller manages. A page
        // without a tab name gets an empty title.
        viewTabBarController_->setTabBarItemForViewController(
            holder, std::make_shared<TopTabBarItem>(page->tabName().value_or(std::string()), nullptr, 0));
        holder->addChildViewController(page);
        UIUtils::updateBoundsToMatchParent(page);
        // Asking for both views loads them now, so every page's view is created here and not when
        // its tab is first selected.
        holder->view()->addSubview(page->view());
        page->didMoveToParentViewController(holder);
        holders.push_back(holder);
    }
    viewTabBarController_->setViewControllers(std::move(holders));
}

void TabBarViewController::setInitialTabIndexWithIndex(int index) {
    // Stored as given; postViewDidLoad checks the range. A call after that has no effect on the
    // selection.
    initialTabIndex_ = index;
}

void TabBarViewController::tabBarControllerDidSelectViewController(TopTabBarController&,
                                                                   const std::shared_ptr<UIViewController>&) {
    auto index = viewTabBarController_->selectedIndex();
    // Without a selected index the scripts are not called.
    if (!index) return;
    VAVIVE::callFunction(onTabChangedCallback_, {Value(static_cast<long long>(*index))});
}

void TabBarViewController::setNavigationBarHeightWith(double height) {
    viewTabBarController_->setNavigationBarHeight(height);
}

ScriptValue TabBarViewController::invokeViewMethod(const std::string& methodName, const Value& arguments) {
    if (methodName == "setOnTabChangedCallback") {
        const Value* callback = arguments.find("callback");
        // A missing callback, or one that is not a script value, clears the earlier one, and the
        // answer is still true.
        onTabChangedCallback_ =
            callback && callback->isScript() ? ScriptValue::fromWrappedValue(*callback) : ScriptValue();
        return VAVIVE::jsTrue();
    }
    DAVOLogManager::logInfo("Unable to invoke method named: " + methodName);
    return VAVIVE::jsFalse();
}

void TabBarViewController::postViewDidLoad() {
    BaseViewController::postViewDidLoad();
    // Done here and not in commonInitializer, because sharedFromThis does not work until
    // construction is over and a shared_ptr owns the object.
    viewTabBarController_->setDelegate(sharedFromThis<TabBarViewController>());

    auto bar = viewTabBarController_->tabBar();
    bar->setItemAppearance(TopTabBarItemAppearance::Titles);
    bar->setBarTintColor(UIColorTallyvane::background());
    bar->setTintColor(UIColorTallyvane::brandGreen());
    bar->setBottomDividerColor(UIColorTallyvane::border());
    bar->setDisplaysUppercaseTitles(false);
    // Both states use the same font and size, so a title keeps its width when selected and only
    // colour and indicator change.
    bar->setSelectedItemTitleFont(UIFontTallyvane::appFontRegularOfSize(kTitleFontSize));
    bar->setUnselectedItemTitleFont(UIFontTallyvane::appFontRegularOfSize(kTitleFontSize));
    bar->setSelectedItemTintColor(UIColorTallyvane::textHeading());
    bar->setUnselectedItemTintColor(UIColorTallyvane::textSupporting());
    bar->setSelectionIndicatorTemplate(std::make_shared<TabIndicator>());

    auto tabsView = viewTabBarController_->view();
    // Bounds, not frame: a subview is placed in its parent's own coordinates. The mask then keeps
    // it filling the view through later size changes.
    tabsView->setFrame(view()->bounds());
    tabsView->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    view()->addSubview(tabsView);

    if (auto navigation = navigationController()) navigation->navigationBar()->setShadowImage(nullptr);

    const auto& holders = viewTabBarController_->viewControllers();
    // With three holders the indexes 0 to 2 select a tab, while -1 or 3 leaves the tab
    // controller's own selection. With no holders nothing is selected here.
    if (initialTabIndex_ >= 0 && static_cast<std::size_t>(initialTabIndex_) < holders.size())
        viewTabBarController_->setSelectedViewController(holders[static_cast<std::size_t>(initialTabIndex_)]);
}
