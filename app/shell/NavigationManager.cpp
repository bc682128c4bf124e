/*
 * Carries out navigation requests: pushes, modals, the drop-down menu, the side menu and its tabs,
 * and the ways back. A typical request finds a container through ViewManager, checks that it can
 * take a page, makes the page and shows it. While a modal is on its way out, pushes and modals
 * park their last step in dismissedViewControllerCallback_, a single slot in which a later request
 * takes an earlier one's place; the end of the dismissal, or the closing of the Safari page, runs
 * it. modalWithoutAnimation_ remembers a page laid over another without being presented, so that
 * dismissModal can find it.
 */
#include "app/shell/NavigationManager.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "app/hybrid/HybridShell.h"
#include "app/hybrid/ReactNativeManager.h"
#include "app/pagecore/BaseViewController.h"
#include "app/pagecore/EmptyDetailViewController.h"
#include "app/pagecore/ModalDismisser.h"
#include "app/pagecore/ModalNavigationController.h"
#include "app/pagecore/ModalPresenter.h"
#include "app/pagecore/PushableViewController.h"
#include "app/pagecore/TallyvaneRootViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVO.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/runtime/VAVIVE.h"
#include "app/shell/DropDownMenuViewController.h"
#include "app/shell/GenericTabViewController.h"
#include "app/shell/SlidingMenuViewController.h"
#include "app/shell/TabBarController.h"
#include "app/shell/TabBarViewController.h"
#include "app/uikit/FadeTransition.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIUtils.h"
#include "platform/components/alerts/AlertController.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIAlertController.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImagePickerController.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UISplitViewController.h"
#include "platform/uikit/UIStoryboard.h"
#include "platform/uikit/UIView.h"

namespace {
// Modal dialogs of the page core close through the navigation manager, made when first needed.
class NavigationModalDismisser final : public ModalDismisser {
public:
    void dismissModal() override { NavigationManager::instance().dismissModal(); }
};

// Nothing reads this constant: it exists for its initialiser, which hands the dismisser's type to
// the page core during static initialisation.
[[maybe_unused]] const bool kModalDismisserSet = ModalDismisser::setSharedAtLoad<NavigationModalDismisser>();

// The new app's owner takes the classic pages down through it too.
class NavigationHybridShell final : public HybridShell {
public:
    void popAllPages() override { NavigationManager::instance().popAllPages(); }
};

[[maybe_unused]] const bool kHybridShellSet = HybridShell::setSharedAtLoad<NavigationHybridShell>();

const char* const kWillPushNewPage = "WillPushNewPage";
const char* const kWillPopCurrentPage = "WillPopCurrentPage";

// A key the request leaves out counts as false, so callers need no defaults of their own.
bool flag(const Value& properties, std::string_view key) {
    const Value* value = properties.find(key);
    return value && value->asBool();
}

void post(const char* name) {
    NSNotificationCenter::defaultCenter().postNotificationName(name);
}

// Compares names, not kinds: a subclass under another name does not match, and a null controller
// matches nothing.
bool isOfClassNamed(const std::shared_ptr<UIViewController>& controller, const char* className) {
    return controller && NSStringFromClassOf(*controller) == className;
}

std::string describe(const std::shared_ptr<UIViewController>& controller) {
    return controller ? "<" + NSStringFromClassOf(*controller) + ">" : "(null)";
}

// Accepts null, so a lookup that found nothing can be passed straight in. The view is asked for
// only if it is loaded, because asking a controller for its view would otherwise build it just to
// throw it away.
void detach(const std::shared_ptr<UIViewController>& controller) {
    if (!controller) return;
    controller->removeFromParentViewController();
    if (auto view = controller->viewIfLoaded()) view->removeFromSuperview();
}

// Lays the child over the parent's view, sized to it.
void embed(const std::shared_ptr<UIViewController>& parent, const std::shared_ptr<UIViewController>& child,
           bool checkNavBar) {
    // The child needs its parent before the bounds call, which is given only the child and must
    // find the parent through it.
    parent->addChildViewController(child);
    UIUtils::updateBoundsToMatchParent(child, checkNavBar);
    parent->view()->addSubview(child->view());
    child->didMoveToParentViewController(parent);
}

// A host page's view reaches up under its shown navigation bar: the drop-down laid over it starts
// at the bar's bottom edge and ends with the page, so that every row lies below the bar.
void keepBelowNavigationBar(const std::shared_ptr<UIViewController>& host,
                            const std::shared_ptr<UIViewController>& dropDown) {
    auto navigation = host->navigationController();
    if (!navigation || navigation->isNavigationBarHidden()) return;
    auto bar = navigation->navigationBar();
    auto hostView = host->view();
    // The bar and the host's view have different coordinate systems, so the bar's edge is
    // converted first. With that edge at 88 in a host view 800 tall, a drop-down starting at 0 is
    // moved to 88 and made 712 tall.
    double barBottom = bar->convertRectToView(bar->bounds(), hostView).maxY();
    auto view = dropDown->view();
    CGRect frame = view->frame();
    // A drop-down that already starts at or below the bar keeps its frame.
    if (frame.minY() >= barBottom) return;
    view->setFrame(CGRect(frame.minX(), barBottom, frame.width(), hostView->bounds().height() - barBottom));
}
}  // namespace

std::shared_ptr<NavigationManager> NavigationManager::shared() {
    // The holder is never deleted, so the manager outlives every static object's destruction, and
    // the bare `this` held by the constructor's notification block stays valid.
    static auto* holder = new std::shared_ptr<NavigationManager>(new NavigationManager());
    return *holder;
}

NavigationManager& NavigationManager::instance() {
    return *shared();
}

NavigationManager::NavigationManager() {
    NSNotificationCenter::defaultCenter().addObserver(
        std::weak_ptr<void>(), "SafariViewControllerClosed",
        [this](const NSNotification&) { safariViewControllerClosed(); });
}

NavigationManager::~NavigationManager() = default;

// Forgets the state without touching the screen: a parked request is dropped without being run,
// and a page laid over another stays in its parent.
void NavigationManager::reset() {
    activelyDismissingViewController_ = false;
    modalWithoutAnimation_ = nullptr;
    dismissedViewControllerCallback_ = nullptr;
    fadeTransition_ = nullptr;
}

// The action names no target, so it goes to whichever responder holds the keyboard.
void NavigationManager::endEditing() const {
    UIApplication::sharedApplication().sendAction(
        [](UIResponder& responder) { return responder.resignFirstResponder(); });
}

std::shared_ptr<UIViewController> NavigationManager::containerForRequest(const Value& properties) const {
    if (flag(properties, "shouldBePresentedFromRootView")) return ViewManager::getRootViewController();
    return ViewManager::getActiveViewController();
}

// Keeps the usual container unless it is the very controller the root is presenting and there is
// no split view. The push then goes to the root underneath, except when the presented page says
// that it takes pushes itself. With no active controller and nothing presented by the root, both
// sides of the comparison are null, and the root is used as well.
std::shared_ptr<UIViewController> NavigationManager::pushContainerForRequest(const Value& properties) const {
    auto container = containerForRequest(properties);
    auto root = ViewManager::getRootViewController();
    if (!root || ViewManager::getSplitViewController() || container != root->presentedViewController())
        return container;
    auto page = std::dynamic_pointer_cast<BaseViewController>(container);
    if (page && page->takesPushesWhenPresentedFromRoot()) return container;
    return root;
}

// Pages and containers

std::shared_ptr<BaseViewController> NavigationManager::obtainAndSetupViewController(const Value& properties,
                                                                                    const Value& callbacks) {
    // Makes a page in one of two ways, from the storyboard scene or through ViewManager, and
    // returns null when neither gives one. The failure is logged here, so callers just test the
    // result and stop.
    std::shared_ptr<BaseViewController> page;
    if (flag(properties, "isJavascriptUI")) {
        auto storyboard = UIStoryboard::storyboardWithName("Storyboard");
        auto scene = storyboard
                         ? storyboard->instantiateViewControllerWithIdentifier("FullPageViewController")
                         : nullptr;
        // A scene that is not a BaseViewController becomes null here, just like a missing
        // storyboard or scene, and takes the same failure path.
        page = std::dynamic_pointer_cast<BaseViewController>(scene);
        if (page) {
            page->setProperties(properties);
            page->setCallbacks(callbacks);
        } else {
            DAVOLogManager::logAlert(
                "Unable to instantiate the scene 'FullPageViewController' of the storyboard 'Storyboard'");
        }
    } else {
        page = ViewManager::sharedInstance().createViewFromProperties(properties, callbacks);
    }
    if (!page) {
        DAVOLogManager::logAlert(
            DAVOLogManager::logMessage("Navigation request dropped: no page could be made for '%@'",
                                       {ScriptDataReader::requiredString(properties, "name")}));
    }
    return page;
}

bool NavigationManager::ensureViewControllerCanPresentPageModally(
    const std::shared_ptr<UIViewController>& container, bool modal, RetryBlock retry) {
    // True promises that the container can be cast to ModalPresenter (modal) or
    // PushableViewController (push); callers rely on it when they cast by reference, which would
    // throw std::bad_cast otherwise. False means that the caller must stop, even when the request
    // will come again through the retry. For a container that is neither suitable nor an alert or
    // picker, the retry is dropped.
    if (!container) return false;
    bool adopts = modal ? dynamic_cast<ModalPresenter*>(container.get()) != nullptr
                        : dynamic_cast<PushableViewController*>(container.get()) != nullptr;
    if (adopts) return true;
    // Alerts and pickers are taken out of the way; the request comes again once they have gone.
    if (std::dynamic_pointer_cast<UIAlertController>(container) ||
        std::dynamic_pointer_cast<AlertController>(container) ||
        std::dynamic_pointer_cast<UIImagePickerController>(container)) {
        // The retry runs as the completion, when the alert or picker is gone, and starts the whole
        // request over, so it looks for its container afresh.
        container->dismissViewControllerAnimated(false, std::move(retry));
    }
    return false;
}

bool NavigationManager::ensureViewControllerCanPresentPageOrRetry(
    const std::shared_ptr<UIViewController>& container, RetryBlock retry) {
    return ensureViewControllerCanPresentPageModally(container, false, std::move(retry));
}

void NavigationManager::logIssueWhenPresentingPageWithProperties(
    const Value& properties, const std::shared_ptr<UIViewController>& container) {
    // An alert is described by its message, other containers by their class name. This is logged
    // also when an alert has just been sent away and the retry is pending, so an entry does not
    // prove that the page never appeared.
    std::string details = DAVOUtils::messageFromAlertViewController(container).value_or(describe(container));
    DAVOLogManager::logAlert(DAVOLogManager::logMessage(
        "Unable to present page with name: '%@', from active ViewController with details: '%@'",
        {ScriptDataReader::requiredString(properties, "name"), details}));
}

// Push

void NavigationManager::pushViewController(const Value& properties, const Value& callbacks) {
    // The order is: find and check the container, make the page, pop the page it replaces if
    // asked, then push, or park the push while a modal is being dismissed.
    endEditing();
    bool replaceActiveView = flag(properties, "replaceActiveView");
    bool shouldAnimateReplacement = flag(properties, "shouldAnimateReplacement");
    bool isRootPageOfDetail = flag(properties, "isRootPageOfDetail");

    // The closures may run long after this call has returned, so they hold the manager weakly and
    // the request by copy.
    std::weak_ptr<NavigationManager> weak = shared();
    auto retry = [weak, properties, callbacks] {
        if (auto self = weak.lock()) self->pushViewController(properties, callbacks);
    };
    auto container = pushContainerForRequest(properties);
    if (!ensureViewControllerCanPresentPageOrRetry(container, retry)) {
        logIssueWhenPresentingPageWithProperties(properties, container);
        return;
    }

    auto page = obtainAndSetupViewController(properties, callbacks);
    if (!page) return;
    bool containerIsModal = std::dynamic_pointer_cast<ModalNavigationController>(container) != nullptr;
    // In a modal's navigation a replacing page does not pop the active one: it is pushed on top
    // and told to use a cancel button.
    page->setShouldUseCancelButtonOnPush(replaceActiveView && containerIsModal);
    if (replaceActiveView && !containerIsModal) {
        // Popped only once the new page exists, so a request whose page cannot be made leaves the
        // current page in place.
        dynamic_cast<PushableViewController&>(*container).popViewController(shouldAnimateReplacement);
    }

    if (activelyDismissingViewController_) {
        // Keeps the page already made but looks for the container again, since the one found above
        // may be the modal that is going away. If an alert is in the way by then, the retry starts
        // from the beginning and makes another page.
        dismissedViewControllerCallback_ = [weak, page, properties, retry, isRootPageOfDetail] {
            auto self = weak.lock();
            if (!self) return;
            auto container = self->pushContainerForRequest(properties);
            // Waits for the next turn of the main queue, so that the dismissal's completion has
            // returned before the stack changes.
            DispatchQueue::main().async([weak, page, properties, retry, isRootPageOfDetail, container] {
                auto self = weak.lock();
                if (!self) return;
                if (!self->ensureViewControllerCanPresentPageOrRetry(container, retry)) {
                    self->logIssueWhenPresentingPageWithProperties(properties, container);
                    return;
                }
                // Posted after the container has passed its check, so a refused push is not
                // announced.
                post(kWillPushNewPage);
                dynamic_cast<PushableViewController&>(*container)
                    .pushViewControllerIsRootPageOfDetail(page, isRootPageOfDetail);
            });
        };
        return;
    }
    post(kWillPushNewPage);
    dynamic_cast<PushableViewController&>(*container)
        .pushViewControllerIsRootPageOfDetail(page, isRootPageOfDetail);
}

// Modal presentation

void NavigationManager::showModally(const Value& properties, const Value& callbacks) {
    // A request that passes its checks ends in one of three ways: the page is laid over the
    // container at once, presented on the next turn of the main queue, or parked until a dismissal
    // or the Safari page is over.
    endEditing();
    bool hasTitle = flag(properties, "hasTitle");
    bool animated = flag(properties, "animated");
    bool shouldFadeIn = flag(properties, "shouldFadeIn");
    std::string modalCancelString = ScriptDataReader::requiredString(properties, "modalCancelString");

    std::weak_ptr<NavigationManager> weak = shared();
    auto retry = [weak, properties, callbacks] {
        if (auto self = weak.lock()) self->showModally(properties, callbacks);
    };
    auto container = containerForRequest(properties);
    if (!ensureViewControllerCanPresentPageModally(container, true, retry)) {
        logIssueWhenPresentingPageWithProperties(properties, container);
        return;
    }

    auto page = obtainAndSetupViewController(properties, callbacks);
    if (!page) return;
    if (shouldFadeIn) {
        // Kept in a member because UIKit holds a transitioning delegate weakly: a local object
        // would be gone before the fade starts.
        fadeTransition_ = std::make_shared<FadeTransition>();
        page->setModalPresentationStyle(UIModalPresentationStyle::Custom);
        page->setTransitioningDelegate(fadeTransition_);
    }

    if (!animated) {
        // Laid over the container rather than presented: the bare page, and no notification.
        container->view()->addSubview(page->view());
        container->addChildViewController(page);
        // No presentation records this page, so this field is how dismissModal finds it again. The
        // sizing below comes last because it needs the parent set just above.
        modalWithoutAnimation_ = page;
        UIUtils::updateBoundsToMatchParent(page);
        return;
    }

    std::shared_ptr<UIViewController> toPresent = page;
    const UIViewController& containerObject = *container;
    // The title needs a navigation bar, so the page is wrapped in one, unless the container is
    // itself a modal navigation controller. The types must match exactly: a container of a
    // subclass still gets a wrapped page.
    if (hasTitle && typeid(containerObject) != typeid(ModalNavigationController)) {
        auto wrapper = std::make_shared<ModalNavigationController>();
        wrapper->initWithRootViewController(page);
        auto bar = wrapper->navigationBar();
        bar->setTitleTextAttributes({UIFontTallyvane::appFontBoldOfSize(18), UIColor::whiteColor()});
        bar->setBackgroundColor(UIColorTallyvane::background());
        wrapper->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::Light);
        if (page->shouldShowCancelButton()) {
            auto cancel = std::make_shared<UIBarButtonItem>(modalCancelString, UIBarButtonItemStyle::Done);
            // The button goes through preDismissModal, which can refuse, and not straight to
            // dismissModal.
            cancel->setTarget(shared(), &NavigationManager::preDismissModal);
            if (auto top = bar->topItem()) top->setLeftBarButtonItem(cancel);
        }
        toPresent = wrapper;
    }

    // An open Safari page holds the request back just as a running dismissal does; its closing
    // runs the parked step in safariViewControllerClosed.
    if (!activelyDismissingViewController_ && !DAVO::instance().safariViewController()) {
        // The closure holds the container that passed the check above, so the cast is still valid
        // when it runs.
        DispatchQueue::main().async([container, toPresent] {
            post(kWillPushNewPage);
            dynamic_cast<ModalPresenter&>(*container).presentModalViewController(toPresent);
        });
        return;
    }
    // As in pushViewController, the container is looked up anew, but the page keeps the wrapping
    // chosen above.
    dismissedViewControllerCallback_ = [weak, properties, retry, toPresent] {
        auto self = weak.lock();
        if (!self) return;
        auto container = self->containerForRequest(properties);
        DispatchQueue::main().async([weak, properties, retry, toPresent, container] {
            auto self = weak.lock();
            if (!self) return;
            if (!self->ensureViewControllerCanPresentPageModally(container, true, retry)) {
                self->logIssueWhenPresentingPageWithProperties(properties, container);
                return;
            }
            post(kWillPushNewPage);
            dynamic_cast<ModalPresenter&>(*container).presentModalViewController(toPresent);
        });
    };
}

// Drop-down menu

void NavigationManager::presentDropDownMenu(const Value& properties, const Value& callbacks) {
    endEditing();
    // A request without a dictionary starts from an empty one, because the two keys below need
    // somewhere to go. They replace whatever values the request sent for them.
    Value dropDownProperties = properties.isDictionary() ? properties : Value(Value::Dictionary());
    dropDownProperties.asDictionary().set("shouldScroll", false);
    dropDownProperties.asDictionary().set("hasTransparentBackground", true);
    auto page = obtainAndSetupViewController(dropDownProperties, callbacks);
    if (!page) return;

    std::shared_ptr<UIViewController> host;
    // Only the key's presence counts: even a false value selects the detail column. Once it is
    // selected, no other host is tried, and without a detail page the request ends in the log
    // below.
    if (dropDownProperties.find("displayOnSplitViewDetail")) {
        if (auto detail = ViewManager::getDetailNavigationController()) host = detail->topViewController();
    } else if (auto modal = ViewManager::getModallyPresentedBaseViewController()) {
        host = modal;
    } else if (auto main = ViewManager::getMainNavigationController()) {
        host = main->topViewController();
    }
    if (!host) {
        DAVOLogManager::logInfo("No page to lay the drop-down menu over");
        return;
    }
    page->setModalPresentationOrigin("master-list");
    embed(host, page, true);
    // Follows embed, which gives the drop-down the frame that is corrected here.
    keepBelowNavigationBar(host, page);
    modalWithoutAnimation_ = page;
}

bool NavigationManager::closeDropDownMenuIfOpen() {
    // True means that a menu was closed over a full page, and dismissModal stops there. False
    // covers both no open menu and a menu closed over some other page; in both cases dismissModal
    // goes on to look for something else to dismiss.
    if (!isOfClassNamed(modalWithoutAnimation_, "DropDownMenuViewController")) return false;
    // This copy keeps the menu alive after the field is cleared, for the bar reset at the end.
    auto dropDown = modalWithoutAnimation_;
    // Read before detach, which takes the parent away.
    bool overFullPage = isOfClassNamed(dropDown->parentViewController(), "FullPageViewController");
    detach(dropDown);
    modalWithoutAnimation_ = nullptr;
    if (auto menu = std::dynamic_pointer_cast<DropDownMenuViewController>(dropDown))
        menu->resetNavigationBarItems();
    return overFullPage;
}

// Side menu and tabs

void NavigationManager::pushSlidingMenuPage(const Value& properties, const Value& callbacks) {
    endEditing();
    // A second request while a side menu exists is dropped before a page is popped or made.
    if (SlidingMenuViewController::current()) {
        DAVOLogManager::logInfo(
            "Not creating new sliding menu view controller because one already exists. This signifies we're "
            "pushing "
            "the page an extra time.");
        return;
    }
    auto root = ViewManager::getRootViewController();
    if (!root) {
        logIssueWhenPresentingPageWithProperties(properties, root);
        return;
    }
    root->popViewController(false);
    auto page = obtainAndSetupViewController(properties, callbacks);
    if (!page) return;
    embed(root, page, false);
}

std::string NavigationManager::getTabNameFromPageProperties(const Value& properties) {
    std::string name = ScriptDataReader::requiredString(properties, "name");
    // Lowercasing comes first so that the suffix matches in whatever case it was sent:
    // "HomeController" becomes "homecontroller" and then "home". The unsigned char matters because
    // tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string suffix = "controller";
    if (name.ends_with(suffix)) name.erase(name.size() - suffix.size());
    return name;
}

void NavigationManager::pushPageForSlidingMenu(const Value& properties, const Value& callbacks) {
    // The page meets its tab by name alone, shortened by the same rule that
    // setActivePageFromSlidingMenu uses, so both requests must name the page alike.
    std::string tabName = getTabNameFromPageProperties(properties);
    auto tabBar = TabBarController::main();
    auto tab = tabBar ? tabBar->tabWithName(tabName) : nullptr;
    auto page = obtainAndSetupViewController(properties, callbacks);
    // Without a tab of that name the page is made but shown nowhere.
    if (!page || !tab) return;
    embed(tab, page, false);
}

void NavigationManager::setActivePageFromSlidingMenu(const Value& properties) {
    // Posted before the selection changes, so listeners still find the old tab selected.
    NSNotificationCenter::defaultCenter().postNotificationName("WillSetActivePageForSlidingMenu");
    if (auto tabBar = TabBarController::main())
        tabBar->setSelectTabWithName(getTabNameFromPageProperties(properties));
    if (auto menu = SlidingMenuViewController::current()) menu->closeLeftPanel();
}

void NavigationManager::pushTabBarController(const Value& properties, const Value& callbacks,
                                             const std::vector<Value>& tabControllersData) {
    // The container is checked before a page is made, so a retry has no half-built tab bar to
    // clean up. The tab pages are made next and handed over before the push.
    std::weak_ptr<NavigationManager> weak = shared();
    auto retry = [weak, properties, callbacks, tabControllersData] {
        if (auto self = weak.lock()) self->pushTabBarController(properties, callbacks, tabControllersData);
    };
    // Checked like any push, so that an alert or picker on top is taken away and the request
    // made again, and a controller that takes no pages is never sent one.
    auto container = pushContainerForRequest(Value());
    if (!ensureViewControllerCanPresentPageOrRetry(container, retry)) {
        logIssueWhenPresentingPageWithProperties(properties, container);
        return;
    }
    auto tabBarPage = obtainAndSetupViewController(properties, callbacks);
    if (!tabBarPage) return;
    std::vector<std::shared_ptr<BaseViewController>> tabPages;
    for (const Value& tab : tabControllersData) {
        const Value* tabProperties = tab.find("properties");
        const Value* tabCallbacks = tab.find("callbacks");
        auto tabPage = obtainAndSetupViewController(tabProperties ? *tabProperties : Value(),
                                                    tabCallbacks ? *tabCallbacks : Value());
        // A tab whose page cannot be made is left out and the later ones move down: if the second
        // of three fails, the third ends up at index 1.
        if (tabPage) tabPages.push_back(tabPage);
    }
    if (auto topTabs = std::dynamic_pointer_cast<TabBarViewController>(tabBarPage)) {
        if (const Value* index = properties.find("initialSelectedIndex"); index && index->isNumber()) {
            // A script number outside int32 would be undefined behaviour to convert; it selects
            // nothing, like any other index out of range.
            double wanted = index->asDouble();
            // 3000000000 does not fit and gives -1, as does NaN, which fails both comparisons; 2.7
            // fits and is cut to 2.
            bool fits = wanted >= INT32_MIN && wanted <= INT32_MAX;
            topTabs->setInitialTabIndexWithIndex(fits ? static_cast<std::int32_t>(wanted) : -1);
        }
        topTabs->setTabViewControllersWithControllers(tabPages);
        if (auto navigation = ViewManager::getNavigationController()) {
            CGRect barFrame = navigation->navigationBar()->frame();
            // The bar's bottom edge, not just its height: a bar 44 tall that starts at 44 gives
            // 88.
            topTabs->setNavigationBarHeightWith(barFrame.origin.y + barFrame.height());
        }
    }
    dynamic_cast<PushableViewController&>(*container).pushViewControllerIsRootPageOfDetail(tabBarPage, false);
}

// Popping

void NavigationManager::popLastPage() {
    // Announced before a navigation controller is looked for, so listeners hear it even when there
    // is none to pop.
    post(kWillPopCurrentPage);
    if (auto navigation = ViewManager::getNavigationController()) navigation->popViewControllerAnimated(true);
}

void NavigationManager::popToPage(const std::string& name) {
    auto navigation = ViewManager::getNavigationController();
    auto menu = SlidingMenuViewController::current();
    // The side menu is not searched for in the stack: asking for it by name means going back to
    // the root.
    if (menu && name == menu->name()) {
        if (navigation) navigation->popToRootViewControllerAnimated(true);
        return;
    }
    if (navigation) {
        auto stack = navigation->viewControllers();
        // Searched from the root upwards, so of two pages with the same name the lower one wins:
        // in home, list, item, list, asking for "list" ends at the second page.
        for (const auto& controller : stack) {
            auto page = std::dynamic_pointer_cast<BaseViewController>(controller);
            if (page && page->name() == name) {
                post(kWillPopCurrentPage);
                navigation->popToViewController(page, true);
                return;
            }
        }
    }
    SystemLog::write("PopToPage for " + name +
                     " failed because the page was not found in the navigation stack.");
}

void NavigationManager::popAllPages() {
    post(kWillPopCurrentPage);
    // The controllers are lifted out of their parents with their own stacks untouched; nothing is
    // popped page by page.
    detach(TabBarController::main());
    detach(ViewManager::getMainNavigationController());
    // When the menu presents nothing and there is no new app either, both sides below are null and
    // the dismissal is skipped, which is fine as there is nothing to dismiss.
    if (auto menu = SlidingMenuViewController::current()) {
        // The new app, presented over the classic pages, takes them down this way: it stays.
        if (menu->presentedViewController() != ReactNativeManager::shared().vc())
            menu->dismissViewControllerAnimated(false, nullptr);
        detach(menu);
    }
}

// Dismissing

void NavigationManager::dismissModal() {
    // Looks in turn for a drop-down, a page laid over another and a presented page. A drop-down
    // that was not over a full page is closed without ending the call, so a presented page can go
    // in the same call.
    post(kWillPopCurrentPage);
    if (closeDropDownMenuIfOpen()) return;

    auto topMost = ViewManager::getTopMostPresentingViewController();
    auto presented = topMost ? topMost->presentedViewController() : nullptr;
    if (presented && presented == ReactNativeManager::shared().vc()) {
        DAVOLogManager::logInfo("Skipped dismissModal, because it is NewHub app");
        return;
    }
    if (!presented && !modalWithoutAnimation_) {
        DAVOLogManager::logHmmm("Attempted to dismiss modal, but there is nothing to dismiss");
        return;
    }
    // A laid page that is itself presenting something stays for now: what it presents lies above
    // it and has to go first.
    if (modalWithoutAnimation_ && modalWithoutAnimation_ != topMost) {
        detach(modalWithoutAnimation_);
        modalWithoutAnimation_ = nullptr;
        return;
    }
    // Without a presented page this point is reached only when the laid page is itself the
    // top-most presenter.
    if (!presented || !topMost) return;
    if (auto view = presented->viewIfLoaded()) view->endEditing(true);
    std::weak_ptr<NavigationManager> weak = shared();
    topMost->dismissViewControllerAnimated(true, [weak] {
        auto self = weak.lock();
        if (!self) return;
        // Cleared before the parked step runs, so that a push or modal made from there is not
        // parked again.
        self->activelyDismissingViewController_ = false;
        if (auto deferred = std::move(self->dismissedViewControllerCallback_)) {
            // The slot is emptied before the call, so that anything the callback parks in its turn
            // is not wiped out.
            self->dismissedViewControllerCallback_ = nullptr;
            deferred();
        }
    });
    // A dismissal the platform refused never completes: waiting for it would hold every later
    // request back for good.
    activelyDismissingViewController_ = presented->isBeingDismissed();
}

// The cancel button only asks: it calls the dismiss function that DAVO holds and takes nothing off
// the screen itself. On a page that may not be dismissed, the tap does nothing.
void NavigationManager::preDismissModal(const std::shared_ptr<UIBarButtonItem>&) {
    auto page = ViewManager::getModallyPresentedBaseViewController();
    if (!page) {
        auto active = ViewManager::getActiveViewController();
        DAVOLogManager::logInfo(
            DAVOLogManager::logMessage("Failed to find modal to dismiss. The current top-most item is: %@",
                                       {active ? NSStringFromClassOf(*active) : std::string("(null)")}));
        return;
    }
    if (page->canBeDismissedWhenPresentedModally()) VAVIVE::callFunction(DAVO::instance().dismissModal());
}

void NavigationManager::replaceDetailWithEmptyPage() {
    // Phones and compact widths have one column, which keeps its pages.
    auto split = ViewManager::getSplitViewController();
    if (!split || split->viewControllers().size() == 1) return;
    // The empty page gets a navigation controller of its own, the same shape
    // MasterNavigationController gives a detail column without pages.
    auto detail = std::make_shared<UINavigationController>();
    detail->initWithRootViewController(EmptyDetailViewController::newInstance());
    split->showDetailViewController(detail);
}

void NavigationManager::safariViewControllerClosed() {
    // Runs what showModally parked while the Safari page was open. The parked steps pass their
    // work on to the main queue, so it happens after the flag below has been cleared.
    if (auto deferred = std::move(dismissedViewControllerCallback_)) {
        dismissedViewControllerCallback_ = nullptr;
        deferred();
    }
    activelyDismissingViewController_ = false;
}
