/*
 * Connects a native page to the scripts: life-cycle steps and button taps go out as calls to
 * script functions, and title models come in as navigation-bar content. Event functions are looked
 * up by name in `callbacks_` at the moment of the event, so a missing one is simply not called.
 * Title buttons work differently: each item's tag is an index into `titleButtonsCallback_`, so the
 * list and the items must be rebuilt together. viewDidLoad sets up the navigation bar before
 * postViewDidLoad reports "onCreate". Properties and callbacks should therefore be set before the
 * view loads.
 */
#include "app/pagecore/BaseViewController.h"

#include <atomic>

#include "app/pagecore/MainTabBar.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVO.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIUtils.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UITabBarController.h"
#include "platform/uikit/UIView.h"

namespace {
// Counting starts at 1, so 0 is never a page's identity. The atomic keeps two pages from getting
// the same number.
std::uint64_t nextUniqueID() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Shared by all pages, so that only the first page to appear in the process reports readiness.
bool hasAppearedOnce = false;

bool truthy(const Value& dictionary, std::string_view key) {
    const Value* value = dictionary.find(key);
    return value && value->asBool();
}

// Matching ignores case, so "Add" and "ADD" both give "nav_plus_sign". Any other name is returned
// with its case unchanged and serves as the image name itself.
std::string iconImageName(const std::string& icon) {
    std::string lower;
    for (char c : icon) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "add") return "nav_plus_sign";
    if (lower == "refresh") return "nav-refresh";
    return icon;
}
}  // namespace

BaseViewController::BaseViewController() : uniqueID_(nextUniqueID()) {
    commonInitializer();
}

BaseViewController::BaseViewController(std::string nibName)
    : UIViewController(std::move(nibName)), uniqueID_(nextUniqueID()) {
    commonInitializer();
}

// The callbacks are still alive in the destructor's body, so "onDestroy" can be called, but the
// subclass part is already gone. Don't call name() or another pure virtual here, and don't use
// sharedFromThis: no shared pointer to the page can be made any more.
BaseViewController::~BaseViewController() {
    invokeCallback("onDestroy");
    ViewManager::sharedInstance().removeView(*this);
    NSNotificationCenter::defaultCenter().removeObserversOfOwner(this);
}

void BaseViewController::commonInitializer() {
    titleButtonsCallback_.clear();
    modalPresentationOrigin_ = "none";
}

// Properties

void BaseViewController::setProperties(Value properties) {
    properties_ = std::move(properties);
    // prefersStatusBarHidden reads the properties, so the status bar has to be asked for again
    // when they change.
    setNeedsStatusBarAppearanceUpdate();
}

std::optional<std::string> BaseViewController::tabName() const {
    const Value* value = properties_.find("tabName");
    if (!value || !value->isString()) return std::nullopt;
    return value->asString();
}

bool BaseViewController::hasTransparentBackground() const {
    return truthy(properties_, "hasTransparentBackground");
}

// A page counts as a master page when its direct parent is one of the tab bar controller's
// children. Without a tab bar controller or a parent the answer is false.
bool BaseViewController::isMasterPage() const {
    auto tabBarController = std::dynamic_pointer_cast<UITabBarController>(ViewManager::getTabBarController());
    auto parent = parentViewController();
    if (!tabBarController || !parent) return false;
    for (const auto& tab : tabBarController->childViewControllers()) {
        if (tab == parent) return true;
    }
    return false;
}

std::shared_ptr<UINavigationBar> BaseViewController::navigationBar() const {
    std::shared_ptr<UINavigationController> navigation;
    if (isMasterPage()) {
        // isMasterPage has already established that there is a parent. The bar in use belongs to
        // the navigation controller around that parent, not to one around the page itself.
        navigation = parentViewController()->navigationController();
    } else {
        navigation = navigationController();
    }
    return navigation ? navigation->navigationBar() : nullptr;
}

bool BaseViewController::prefersStatusBarHidden() const {
    return !truthy(properties_, "hasLightStatusBar");
}

// Models and callbacks

bool BaseViewController::setViewModel(const Value& model) {
    const Value* title = model.find("setTitle");
    if (!title) return false;
    updateTitleFromModel(*title);
    return true;
}

bool BaseViewController::invokeCallback(const std::string& name) {
    return invokeCallback(name, {});
}

bool BaseViewController::invokeCallback(const std::string& name, const std::vector<Value>& arguments) {
    const Value* function = callbacks_.find(name);
    if (!function || !function->isScript()) return false;
    VAVIVE::callFunction(ScriptValue::fromWrappedValue(*function), arguments);
    return true;
}

// The script decides. Without an "onShouldDismissModal" function the answer is false, so close,
// and with it the Cancel button, leaves the page open.
bool BaseViewController::canBeDismissedWhenPresentedModally() {
    const Value* function = callbacks_.find("onShouldDismissModal");
    if (!function || !function->isScript()) return false;
    return VAVIVE::boolWithJSValue(VAVIVE::callFunction(ScriptValue::fromWrappedValue(*function)));
}

void BaseViewController::close() {
    if (!canBeDismissedWhenPresentedModally()) return;
    if (auto navigation = navigationController()) navigation->dismissViewControllerAnimated(true, nullptr);
}

// Title and buttons

void BaseViewController::updateTitleFromModel(const Value& titleModel) {
    // The tags of the new items count from 0 again, so the old functions have to go before
    // navigationItemFromModel adds new ones.
    titleButtonsCallback_.clear();

    const Value* text = titleModel.find("text");
    bool hasText = text && !text->isNull();
    // Text that isn't a string, such as a number, is shown by its description. Missing or null
    // text leaves the page's own title as it was, while `title` is empty for the parent below.
    std::string title = hasText ? (text->isString() ? text->asString() : text->description()) : "";
    if (hasText) {
        navigationItem()->setTitle(title);
    } else {
        DAVOLogManager::logInfo("Can't set title text because titleText is null");
    }

    auto items = navigationItemsFromTitleModel(titleModel);
    // An absent "buttons" keeps the current buttons; an empty array gives an empty list and
    // removes them.
    if (items) navigationItem()->setRightBarButtonItems(*items);

    // A page presented from the master list also writes its title and buttons to its parent's
    // item. There an absent "buttons" does clear the right side.
    if (modalPresentationOrigin_ == "master-list") {
        if (auto parent = parentViewController()) {
            auto parentItem = parent->navigationItem();
            parentItem->setTitle(title);
            parentItem->setLeftBarButtonItem(nullptr);
            parentItem->setRightBarButtonItems(items ? *items : UINavigationItem::Items());
        }
    } else if (auto tabBar = std::dynamic_pointer_cast<MainTabBar>(tabBarController())) {
        // The tab bar shows the bar of its selected tab's page only.
        tabBar->updateTitleForPageOfSelectedTab(sharedFromThis<BaseViewController>());
    }
}

std::optional<std::vector<std::shared_ptr<UIBarButtonItem>>>
BaseViewController::navigationItemsFromTitleModel(const Value& titleModel) {
    const Value* buttons = titleModel.find("buttons");
    if (!buttons || !buttons->isArray()) return std::nullopt;
    std::vector<std::shared_ptr<UIBarButtonItem>> items;
    // The first right item is drawn at the right edge: building from the last model keeps
    // the model's left-to-right order on screen.
    const auto& models = buttons->asArray();
    // For models A, B, C the items come out as C, B, A: C lands at the right edge and the screen
    // reads A, B, C. Entries that aren't dictionaries are skipped.
    for (auto it = models.rbegin(); it != models.rend(); ++it) {
        if (it->isDictionary()) items.push_back(navigationItemFromModel(*it));
    }
    return items;
}

// Text wins over an icon when a model has both; with neither, the item gets an empty title. Each
// call may add to `titleButtonsCallback_`, so it belongs inside a rebuild that has cleared the
// list.
std::shared_ptr<UIBarButtonItem> BaseViewController::navigationItemFromModel(const Value& buttonModel) {
    std::shared_ptr<UIBarButtonItem> item;
    const Value* text = buttonModel.find("text");
    const Value* icon = buttonModel.find("icon");
    if (text && text->isString()) {
        item = std::make_shared<UIBarButtonItem>(text->asString(), UIBarButtonItemStyle::Plain);
    } else if (icon && icon->isString()) {
        auto image = UIImage::imageNamed(iconImageName(icon->asString()));
        // Keeps the image's own colours instead of the bar's tint.
        if (image) image = image->imageWithRenderingMode(UIImageRenderingMode::AlwaysOriginal);
        item = std::make_shared<UIBarButtonItem>(image, UIBarButtonItemStyle::Plain);
    } else {
        item = std::make_shared<UIBarButtonItem>(std::string(), UIBarButtonItemStyle::Plain);
    }
    item->setTarget(sharedFromThis<BaseViewController>(), &BaseViewController::onBarButtonItemSelected);
    // The tag is the index the function gets if one is added below. Take A and B with functions
    // and X without, built in the order A, X, B: A gets 0, X gets 1 but adds nothing, and B gets 1
    // as well. The shared tag does no harm because X is disabled, and B's tag finds B's function.
    item->setTag(static_cast<long>(titleButtonsCallback_.size()));

    const Value* onClick = buttonModel.find("onClick");
    if (onClick && onClick->isScript()) {
        titleButtonsCallback_.push_back(ScriptValue::fromWrappedValue(*onClick));
    } else {
        item->setEnabled(false);
        item->setTitleTextAttributes({{NSForegroundColorAttributeName, UIColorTallyvane::brandGreen()}},
                                     UIControlStateNormal);
    }
    return item;
}

void BaseViewController::onBarButtonItemSelected(const std::shared_ptr<UIBarButtonItem>& item) {
    // Takes the focus from a text field, for example, before the script function runs.
    UIApplication::sharedApplication().sendAction(
        [](UIResponder& responder) { return responder.resignFirstResponder(); });
    // A button kept on screen by a later title model without "buttons" has lost its function.
    long tag = item ? item->tag() : -1;
    if (tag < 0 || static_cast<std::size_t>(tag) >= titleButtonsCallback_.size()) return;
    // A copy, because the function may send a new title model, which clears the list during the
    // call; a reference into it would then dangle.
    ScriptValue function = titleButtonsCallback_[static_cast<std::size_t>(tag)];
    VAVIVE::callFunction(function);
}

// Life cycle

void BaseViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (hasTransparentBackground()) view()->setBackgroundColor(UIColor::clearColor());
    setupNavigationBar();
    postViewDidLoad();
}

void BaseViewController::setupNavigationBar() {
    refreshNavigationBarStyle();
    // A placeholder until a title model arrives. It is set before "onCreate" is reported, so a
    // title the script sends in answer isn't overwritten.
    navigationItem()->setTitle("_");
    if (shouldUseCancelButtonOnPush_) {
        auto cancel = std::make_shared<UIBarButtonItem>("Cancel", UIBarButtonItemStyle::Plain);
        cancel->setTarget(sharedFromThis<BaseViewController>(), &BaseViewController::onCancelSelected);
        navigationItem()->setLeftBarButtonItem(cancel);
    }
    if (auto navigation = navigationController()) {
        auto bar = navigation->navigationBar();
        // UIKit wants the indicator image and its transition mask set together.
        bar->setBackIndicatorImage(UIImage::imageNamed("nav-back-arrow"));
        bar->setBackIndicatorTransitionMaskImage(UIImage::imageNamed("nav-back-arrow"));
    }
}

void BaseViewController::onCancelSelected(const std::shared_ptr<UIBarButtonItem>&) {
    close();
}

void BaseViewController::refreshNavigationBarStyle() {
    // A page outside a navigation controller has no bar, and there is nothing to style.
    if (auto bar = navigationBar()) {
        UIUtils::setNavigationBarAppareance(bar, NSForegroundColorAttributeName,
                                            ViewManager::titleTextColor());
    }
}

// Hands the scripts the number by which they address this page. An override has to call this one,
// or "onCreate" is never reported.
void BaseViewController::postViewDidLoad() {
    invokeCallback("onCreate", {uniqueIDNumberObject()});
}

void BaseViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    invokeCallback("onEnter");
    if (shouldUseCancelButtonOnPush_) {
        if (auto navigation = navigationController()) {
            // Leaves this page alone on the navigation stack, so there is no page to go back to
            // and Cancel is the way out. It waits until the page has appeared and doesn't animate.
            navigation->setViewControllers({sharedFromThis<UIViewController>()}, false);
        }
    }
    if (!hasAppearedOnce) {
        hasAppearedOnce = true;
        DAVO::instance().setIsReadyToDisplayWhispers(true);
    }
}

void BaseViewController::viewWillDisappear(bool animated) {
    UIViewController::viewWillDisappear(animated);
    invokeCallback("onExit");
}

// Containers

void BaseViewController::pushViewControllerIsRootPageOfDetail(const std::shared_ptr<UIViewController>& page,
                                                              bool) {
    // Stays empty when `page` is null. A controller that isn't a BaseViewController has no name()
    // and is logged by its class.
    std::string other;
    if (auto base = std::dynamic_pointer_cast<BaseViewController>(page)) {
        other = base->name();
    } else if (page) {
        other = NSStringFromClassOf(*page);
    }
    DAVOLogManager::logInfo(DAVOLogManager::logMessage(
        "Current page '%@' can't push the next view controller, '%@'", {name(), other}));
}

void BaseViewController::popViewController(bool) {
    DAVOLogManager::logInfo(
        DAVOLogManager::logMessage("Current page %@ can't pop the next view controller", {name()}));
}

void BaseViewController::presentModalViewController(const std::shared_ptr<UIViewController>& controller) {
    presentViewController(controller, true, nullptr);
}

void BaseViewController::presentAlertController(const std::shared_ptr<UIViewController>& alertController) {
    presentViewController(alertController, true, nullptr);
}

void BaseViewController::blockWithView(const std::shared_ptr<UIView>& view) {
    // The parameter hides the view() method, hence `this->`. The overlay is added last and so lies
    // above the page's present subviews.
    this->view()->addSubview(view);
}

std::shared_ptr<UIView> BaseViewController::blockedView() {
    return view();
}
