/*
 * Makes pages by view name, keeps a weak registry of the live ones, and finds the controllers on
 * screen. Making a page resolves its name to a cached descriptor, then uses either a row table
 * maker or the class registry. The lookups walk down from the application delegate's root through
 * the side menu and split view to the navigation controllers and tab bar, each building on the one
 * before, so a missing link makes the later ones answer nothing. The title and gradient colours
 * are kept apart from the instance, in one shared set.
 */
#include "app/pagecore/ViewManager.h"

#include <mutex>

#include "app/pagecore/BaseViewController.h"
#include "app/pagecore/EmptyDetailViewController.h"
#include "app/pagecore/MainTabBar.h"
#include "app/pagecore/ModalNavigationController.h"
#include "app/pagecore/RootViewControllerOwner.h"
#include "app/pagecore/RowTablePageMaker.h"
#include "app/pagecore/SlidingMenu.h"
#include "app/pagecore/TabBarControllerContainer.h"
#include "app/pagecore/TabPage.h"
#include "app/pagecore/TallyvaneRootViewController.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "app/runtime/PageControllerLookup.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/UTF8.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIApplicationDelegate.h"
#include "platform/uikit/UIImagePickerController.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UISplitViewController.h"
#include "platform/uikit/UITabBarController.h"

namespace {
// The defaults are evaluated when the set is first asked for, not while the program loads.
struct Colours {
    std::shared_ptr<UIColor> titleText = UIColorTallyvane::textHeading();
    std::shared_ptr<UIColor> gradientStart = UIColorTallyvane::brandDarkGreen();
    std::shared_ptr<UIColor> gradientEnd = UIColorTallyvane::brandDarkGreen();
};

Colours& colours() {
    static Colours shared;
    return shared;
}

// Accepts null and answers null, which lets the lookups below be chained without a check at each
// step.
std::shared_ptr<UIViewController> firstChild(const std::shared_ptr<UIViewController>& controller) {
    if (!controller || controller->childViewControllers().empty()) return nullptr;
    return controller->childViewControllers().front();
}

// UIKit still reports a controller as presented while its dismissal is running; anything shown
// from it then would vanish with it. Null counts as gone too.
bool isGoing(const std::shared_ptr<UIViewController>& controller) {
    return !controller || controller->isBeingDismissed();
}

}  // namespace

namespace {
// The runtime and the elements reach the page tree through this, set as soon as the page core
// loads.
class PageTreeLookup final : public PageControllerLookup {
public:
    std::shared_ptr<UIViewController> rootViewController() const override {
        return ViewManager::getRootViewController();
    }
    std::shared_ptr<UIViewController> activeViewController() const override {
        return ViewManager::getActiveViewController();
    }
};

// The constant exists for its initialiser, which sets the lookup during loading; its value is not
// read.
[[maybe_unused]] const bool kPageControllerLookupSet =
    PageControllerLookup::setSharedAtLoad<PageTreeLookup>();
}  // namespace

ViewManager& ViewManager::sharedInstance() {
    static ViewManager* instance = new ViewManager();  // pages unregister while the process ends
    return *instance;
}

// Making pages

std::shared_ptr<BaseViewController> ViewManager::createViewFromProperties(const Value& properties,
                                                                          const Value& callbacks) {
    const Value* viewNameValue = properties.find("viewName");
    std::string viewName = viewNameValue && viewNameValue->isString() ? viewNameValue->asString() : "";
    auto descriptor = viewName.empty() ? std::nullopt : descriptorForViewName(viewName);
    if (!descriptor) {
        // Only the empty name is logged here, as descriptorForViewName has already logged an
        // unknown one.
        if (viewName.empty()) DAVOLogManager::logAlert("Unable to instantiate ViewController for View ''");
        return nullptr;
    }

    std::shared_ptr<BaseViewController> page;
    // Makers are tried first because the pages they build have no plain initialiser for the class
    // registry to call.
    if (const auto* maker = RowTablePageMaker::makerForViewName(descriptor->listType)) {
        const Value* name = properties.find("name");
        std::string pageName = name && name->isString() ? name->asString() : "";
        // The page name selects the row table, so a missing, empty or non-string "name" ends in
        // the failure below.
        page = pageName.empty() ? nullptr : maker->makePage(pageName);
        if (!page) {
            // No row table of that name, or one that may not serve this page.
            DAVOLogManager::logAlert("Unable to instantiate ListViewControllerDelegate for Controller '" +
                                     pageName + "'");
            return nullptr;
        }
    } else {
        // The result is null both when the registry creates nothing and when the class is not a
        // BaseViewController.
        page = std::dynamic_pointer_cast<BaseViewController>(
            ClassRegistry::shared().create(descriptor->className));
        if (!page) {
            DAVOLogManager::logAlert("Unable to instantiate ViewController for View '" + viewName + "'");
            return nullptr;
        }
        // The nib goes by the view name and the class by the longer one: "ValidateCodeModalView"
        // is the nib of ValidateCodeModalViewController.
        if (descriptor->hasNib) page->initWithNibName(viewName);
    }
    page->setProperties(properties);
    page->setCallbacks(callbacks);
    // The registry holds the page only weakly, so the caller must keep the returned pointer or the
    // page is destroyed.
    addView(page);
    return page;
}

std::optional<ViewManager::ViewControllerDescriptor> ViewManager::descriptorForViewName(
    const std::string& viewName) {
    // The cache is keyed by class name: "ValidateCodeModalView" is stored under
    // "ValidateCodeModalViewController".
    std::string className = viewName + "Controller";
    auto cached = viewControllerNameToDescriptorMap_.find(className);
    if (cached != viewControllerNameToDescriptorMap_.end()) return cached->second;

    // Pages around a row table have no plain initialiser: their makers stand for their classes.
    bool exists = RowTablePageMaker::makerForViewName(viewName) != nullptr ||
                  ClassRegistry::shared().hasClass(className);
    // A failure is not cached, so a class or maker registered later is found on the next request.
    if (!exists) {
        DAVOLogManager::logAlert("Unable to instantiate ViewController for View '" + viewName + "'");
        return std::nullopt;
    }
    // Whether the nib exists is settled here once and reused for every later page of this view.
    ViewControllerDescriptor descriptor{className, UINib::nibExists(viewName), viewName};
    viewControllerNameToDescriptorMap_.emplace(className, descriptor);
    return descriptor;
}

// "InboxController" loses its last ten characters and becomes "InboxListViewControllerDelegate".
// The ending is not compared with "Controller", so a name that ends otherwise loses part of
// itself.
std::string ViewManager::listDelegateClassName(const std::string& pageName) {
    // The page name without its last ten characters ("Controller").
    return pageName.substr(0, UTF8::suffixStart(pageName, 10)) + "ListViewControllerDelegate";
}

// Live pages

std::uint64_t ViewManager::addView(const std::shared_ptr<BaseViewController>& page) {
    views_[page->uniqueID()] = page;
    return page->uniqueID();
}

bool ViewManager::removeView(const BaseViewController& page) {
    return removeViewWithId(page.uniqueID());
}

bool ViewManager::removeViewWithId(std::uint64_t identity) {
    // A page being destroyed no longer answers through its weak entry, but its entry is
    // still there for it to remove.
    if (views_.erase(identity) > 0) return true;
    DAVOLogManager::logInfo(DAVOLogManager::logMessage("removeViewWithId unable to find view with id = %lu",
                                                       {static_cast<unsigned long>(identity)}));
    return false;
}

std::shared_ptr<BaseViewController> ViewManager::viewControllerWithId(std::uint64_t identity) const {
    auto found = views_.find(identity);
    // An unknown identity and a page already destroyed but not yet removed both give null.
    return found == views_.end() ? nullptr : found->second.lock();
}

void ViewManager::setTitleModel(const Value&) {
    // Strong pointers are collected before any page is refreshed: a refresh that adds or removes a
    // page would otherwise change the map during the loop, and each page stays alive until its
    // turn.
    std::vector<std::shared_ptr<BaseViewController>> pages;
    for (const auto& [identity, weak] : views_) {
        if (auto page = weak.lock()) pages.push_back(page);
    }
    for (const auto& page : pages) page->refreshNavigationBarStyle();

    auto detail = getDetailNavigationController();
    if (detail && !detail->viewControllers().empty()) {
        auto first = detail->viewControllers().front();
        // Only an EmptyDetailViewController at the bottom of the detail stack is recoloured here;
        // the registered pages were handled by the loop above.
        if (auto empty = std::dynamic_pointer_cast<EmptyDetailViewController>(first))
            empty->applyTitleTextColor();
    }
    if (auto menu = getSlidingMenuViewController()) menu->applyMenuColours();
}

// The controller tree

std::shared_ptr<TallyvaneRootViewController> ViewManager::getRootViewController() {
    auto owner =
        std::dynamic_pointer_cast<RootViewControllerOwner>(UIApplication::sharedApplication().delegate());
    // Null when the delegate is not set or does not own a root, which in turn empties every lookup
    // that starts from the root.
    return owner ? owner->rootViewController() : nullptr;
}

std::shared_ptr<SlidingMenu> ViewManager::getSlidingMenuViewController() {
    // The side menu is expected as the root's first child. Before it is added, this and the
    // lookups through it give null.
    return std::dynamic_pointer_cast<SlidingMenu>(firstChild(getRootViewController()));
}

std::shared_ptr<UISplitViewController> ViewManager::getSplitViewController() {
    auto menu = getSlidingMenuViewController();
    return menu ? std::dynamic_pointer_cast<UISplitViewController>(menu->centreViewController()) : nullptr;
}

std::shared_ptr<UINavigationController> ViewManager::getMainNavigationController() {
    return std::dynamic_pointer_cast<UINavigationController>(firstChild(getSplitViewController()));
}

std::shared_ptr<UINavigationController> ViewManager::getDetailNavigationController() {
    auto split = getSplitViewController();
    // The split view's first child is the main column and the second the detail column; with one
    // child there is no detail column to return.
    if (!split || split->childViewControllers().size() < 2) return nullptr;
    return std::dynamic_pointer_cast<UINavigationController>(split->childViewControllers()[1]);
}

std::shared_ptr<UINavigationController> ViewManager::getNavigationController() {
    if (auto split = getSplitViewController()) {
        auto modal = std::dynamic_pointer_cast<ModalNavigationController>(split->presentedViewController());
        // An open modal over the split view takes precedence, so new pages land on its stack. One
        // that is closing is passed over, since pages pushed on it would disappear with it.
        if (modal && !modal->isBeingDismissed()) return modal;
    }
    // Without a modal, a regular size class uses the detail column and a compact one the main
    // column. Either may be null.
    return DAVOUtils::isApplicationSizeClassRegular() ? getDetailNavigationController()
                                                      : getMainNavigationController();
}

std::shared_ptr<MainTabBar> ViewManager::getTabBarController() {
    auto main = getMainNavigationController();
    auto container =
        main && !main->viewControllers().empty()
            ? std::dynamic_pointer_cast<TabBarControllerContainer>(main->viewControllers().front())
            : nullptr;
    // The container embeds the tab bar only in its viewDidLoad, so until its view has loaded there
    // is no first child and the answer is null.
    return std::dynamic_pointer_cast<MainTabBar>(firstChild(container));
}

std::shared_ptr<TabPage> ViewManager::selectedTabPage() {
    // A cast across to the UIKit class, because the selected controller is asked of
    // UITabBarController rather than of MainTabBar.
    auto tabBar = std::dynamic_pointer_cast<UITabBarController>(getTabBarController());
    return tabBar ? std::dynamic_pointer_cast<TabPage>(tabBar->selectedViewController()) : nullptr;
}

std::shared_ptr<UIViewController> ViewManager::getActiveViewController() {
    if (auto split = getSplitViewController()) {
        auto presented = split->presentedViewController();
        // With nothing presented, or a modal on its way out, the split view itself is the place to
        // present from.
        if (isGoing(presented)) return split;
        auto top = presented->presentedViewController();
        // At most two levels are followed. An image picker on the second level is passed over in
        // favour of the controller beneath it, as is one being dismissed.
        if (isGoing(top) || std::dynamic_pointer_cast<UIImagePickerController>(top)) return presented;
        return top;
    }
    auto root = getRootViewController();
    if (!root) return nullptr;
    // A page the root presents (the pages before the side menu, the sign-in page among them, and
    // a titled modal's navigation) is where what comes next is shown: a sheet, picker or dialog
    // asked of the root would find it already presenting.
    auto presented = root->presentedViewController();
    // Casting a null pointer gives null, so this is safe to work out before checking that anything
    // is presented. An alert shown by the root is neither kind, so the root is returned.
    bool isPage = std::dynamic_pointer_cast<BaseViewController>(presented) ||
                  std::dynamic_pointer_cast<ModalNavigationController>(presented);
    if (isGoing(presented) || !isPage) return root;
    auto above = presented->presentedViewController();
    // On the second level only a modal navigation counts; with an alert over the sign-in page, the
    // sign-in page is still the answer.
    if (!isGoing(above) && std::dynamic_pointer_cast<ModalNavigationController>(above)) return above;
    return presented;
}

std::shared_ptr<BaseViewController> ViewManager::getModallyPresentedBaseViewController() {
    auto modal = std::dynamic_pointer_cast<ModalNavigationController>(getActiveViewController());
    // Null when the active controller is not a modal navigation, or when what it shows is not a
    // BaseViewController.
    return modal ? std::dynamic_pointer_cast<BaseViewController>(modal->visibleViewController()) : nullptr;
}

std::shared_ptr<UIViewController> ViewManager::getTopMostPresentingViewController() {
    auto active = getActiveViewController();
    // Nothing presents the root, so asking for its presenter would give null; it stands for
    // itself.
    if (std::dynamic_pointer_cast<TallyvaneRootViewController>(active)) return active;
    return active ? active->presentingViewController() : nullptr;
}

// Colours

std::shared_ptr<UIColor> ViewManager::titleTextColor() {
    return colours().titleText;
}
void ViewManager::setTitleTextColor(std::shared_ptr<UIColor> color) {
    // Stores the colour and refreshes nothing on screen; setTitleModel is what asks the live pages
    // and the menu to restyle.
    colours().titleText = std::move(color);
}
std::shared_ptr<UIColor> ViewManager::themeGradientStartColor() {
    return colours().gradientStart;
}
void ViewManager::setThemeGradientStartColor(std::shared_ptr<UIColor> color) {
    colours().gradientStart = std::move(color);
}
std::shared_ptr<UIColor> ViewManager::themeGradientEndColor() {
    return colours().gradientEnd;
}
void ViewManager::setThemeGradientEndColor(std::shared_ptr<UIColor> color) {
    colours().gradientEnd = std::move(color);
}
