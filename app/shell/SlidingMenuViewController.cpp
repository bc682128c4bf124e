/*
 * Builds the side-menu container as this page's first child and reaches the menu page and the
 * centre through it on each use, keeping no pointers to them. Scripts send one key per
 * setViewModel call: menu keys go on to the menu page, while the two callbacks are kept here and
 * called from leftWillOpen and reportInternalPageCreated. The container reports back as its
 * delegate's events, which switch the current page's scrolling off and on. Menu keys take effect
 * only once setUpMenuContainer has run.
 */
#include "app/shell/SlidingMenuViewController.h"

#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "app/runtime/VAVIVE.h"
#include "app/shell/GenericTabViewController.h"
#include "app/shell/NavigationMenuViewController.h"
#include "app/uikit/UIUtils.h"
#include "platform/components/sidemenu/SideMenuContainerViewController.h"
#include "platform/components/sidemenu/SideMenuSettings.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIGestureRecognizer.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UIStoryboard.h"
#include "platform/uikit/UIView.h"

TALLYVANE_REGISTER_CLASS(SlidingMenuViewController);

namespace {
constexpr double kTabletMenuWidth = 280;
constexpr double kPhoneMenuWidthShare = 0.75;

// A model value of the kind a key needs; any other kind counts as absent.
const Value* scriptFunction(const Value& model, std::string_view key) {
    const Value* value = model.find(key);
    if (!value || !value->isScript()) return nullptr;
    // A script value that cannot be called counts as absent too, so setViewModel goes on to its
    // next key instead of storing it.
    return ScriptValue::fromWrappedValue(*value).isCallable() ? value : nullptr;
}

// The test is a pointer to a member such as &Value::isString. A model {"setEmail": 5} fails it,
// yields null here, and setViewModel moves on as if the key were not there.
const Value* ofKind(const Value& model, std::string_view key, bool (Value::*test)() const) {
    const Value* value = model.find(key);
    return value && (value->*test)() ? value : nullptr;
}
}  // namespace

// Models

bool SlidingMenuViewController::setViewModel(const Value& model) {
    // The base has first claim: once it accepts a model, the keys below are not looked at, even if
    // the model holds one of them.
    if (BaseViewController::setViewModel(model)) return true;

    if (const Value* callback = scriptFunction(model, "onInternalPageCreatedCallback")) {
        onInternalPageCreatedCallback_ = ScriptValue::fromWrappedValue(*callback);
        return true;
    }
    // Null until the container has been added. The menu keys below answer true even then, and
    // their value is not kept for later.
    auto menu = navigationMenu();
    if (const Value* items = ofKind(model, "setItemList", &Value::isArray)) {
        if (menu) menu->setNavigationMenuItems(*items);
        return true;
    }
    if (const Value* callback = scriptFunction(model, "setOnRowTappedCallback")) {
        if (menu) menu->setRowTappedCallback(ScriptValue::fromWrappedValue(*callback));
        return true;
    }
    if (const Value* callback = scriptFunction(model, "setOnHeaderTapCallback")) {
        if (menu) menu->setHeaderTappedCallback(ScriptValue::fromWrappedValue(*callback));
        return true;
    }
    if (const Value* email = ofKind(model, "setEmail", &Value::isString)) {
        if (menu) menu->updateEmail(email->asString());
        return true;
    }
    if (const Value* image = ofKind(model, "setHeaderImage", &Value::isString)) {
        if (menu) menu->updateHeaderImage(image->asString());
        return true;
    }
    if (const Value* visible = ofKind(model, "setDozadudIconVisibility", &Value::isBool)) {
        if (menu) menu->updateDozadudIconVisibility(visible->asBool());
        return true;
    }
    // Kept in this page and not in the menu, because leftWillOpen calls it; so this key also works
    // before the container exists.
    if (const Value* callback = scriptFunction(model, "setOnMenuWillOpenCallback")) {
        onMenuWillOpenCallback_ = ScriptValue::fromWrappedValue(*callback);
        return true;
    }
    // The icon goes to the tab selected at this moment. With no tab selected the key still counts
    // as handled.
    if (const Value* icon = ofKind(model, "setHamburgerNotificationIcon", &Value::isString)) {
        if (auto tab = GenericTabViewController::selected()) tab->setMenuButtonImage(icon->asString());
        return true;
    }
    return false;
}

ScriptValue SlidingMenuViewController::invokeViewMethod(const std::string& methodName, const Value&) {
    if (methodName == "closeLeftPanel") {
        // True is answered even without a container, when closing does nothing.
        closeLeftPanel();
        return VAVIVE::jsTrue();
    }
    DAVOLogManager::logInfo("Unable to invoke method named: " + methodName);
    return VAVIVE::jsFalse();
}

// Set-up

void SlidingMenuViewController::postViewDidLoad() {
    // The base's step (onCreate) waits for the menu page's view.
    setUpMenuContainer();
}

void SlidingMenuViewController::setUpMenuContainer() {
    // The settings are one shared object, filled in before the container is constructed so that
    // they are in place whenever it reads them.
    auto& settings = SideMenuSettings::shared();
    // A phone view 400 wide gives a menu of 0.75 * 400 = 300, while an iPad gets 280 at any view
    // width. The view's width is read once, at set-up.
    settings.leftViewWidth =
        DAVOUtils::isIpad() ? kTabletMenuWidth : kPhoneMenuWidthShare * view()->frame().width();
    settings.contentViewScale = 1;
    settings.shadowOpacity = 0.7F;
    settings.shadowRadius = 8;
    settings.animationDuration = 0.2;

    auto centre = makeCentreViewController();
    auto menu = makeNavigationMenu();
    auto container = std::make_shared<SideMenuContainerViewController>(centre, menu);
    // sharedFromThis needs a page that a shared_ptr already owns, so this step cannot move into
    // the constructor.
    container->setDelegate(sharedFromThis<SlidingMenuViewController>());

    // The platform's order for a child controller: add it, size and insert its view, then tell it
    // that it has moved. The container must be the first child, because menuContainer looks at the
    // front one only.
    addChildViewController(container);
    UIUtils::updateBoundsToMatchParent(container);
    view()->addSubview(container->view());
    container->didMoveToParentViewController(sharedFromThis<UIViewController>());
}

// Answers null when the storyboard is not found, and setUpMenuContainer hands that null to the
// container as its centre.
std::shared_ptr<UIViewController> SlidingMenuViewController::makeCentreViewController() {
    auto storyboard = UIStoryboard::storyboardWithName("Storyboard");
    return storyboard ? storyboard->instantiateInitialViewController() : nullptr;
}

std::shared_ptr<NavigationMenuViewController> SlidingMenuViewController::makeNavigationMenu() {
    // Weak, because this page holds the menu through its container; a strong pointer in the menu's
    // callback would close a cycle and keep both alive.
    std::weak_ptr<SlidingMenuViewController> weak = sharedFromThis<SlidingMenuViewController>();
    return std::make_shared<NavigationMenuViewController>([weak] {
        // Runs the base step that the override of postViewDidLoad left out. The call must name
        // BaseViewController: a plain virtual call would land in the override again and build a
        // second container.
        if (auto self = weak.lock()) self->BaseViewController::postViewDidLoad();
    });
}

// The container

std::shared_ptr<SideMenuContainerViewController> SlidingMenuViewController::menuContainer() const {
    const auto& children = childViewControllers();
    return children.empty() ? nullptr
                            : std::dynamic_pointer_cast<SideMenuContainerViewController>(children.front());
}

std::shared_ptr<UIViewController> SlidingMenuViewController::centreViewController() const {
    auto container = menuContainer();
    return container ? container->mainViewController() : nullptr;
}

// Also null when the left controller is of another type, so callers test the result and not just
// the container.
std::shared_ptr<NavigationMenuViewController> SlidingMenuViewController::navigationMenu() const {
    auto container = menuContainer();
    return container
               ? std::dynamic_pointer_cast<NavigationMenuViewController>(container->leftViewController())
               : nullptr;
}

void SlidingMenuViewController::openLeftPanel() {
    if (auto container = menuContainer()) container->openLeft();
}

void SlidingMenuViewController::closeLeftPanel() {
    if (auto container = menuContainer()) container->closeLeft();
}

bool SlidingMenuViewController::isLeftPanelOpen() const {
    auto container = menuContainer();
    return container && container->isLeftOpen();
}

void SlidingMenuViewController::applyMenuColours() {
    if (auto menu = navigationMenu()) menu->applyGradientColours();
}

std::shared_ptr<SlidingMenuViewController> SlidingMenuViewController::current() {
    return std::dynamic_pointer_cast<SlidingMenuViewController>(ViewManager::getSlidingMenuViewController());
}

std::shared_ptr<UIScrollView> SlidingMenuViewController::currentPageScrollView() const {
    auto tab = GenericTabViewController::selected();
    if (!tab || tab->childViewControllers().empty()) return nullptr;
    auto page = tab->childViewControllers().front();
    // viewIfLoaded looks at the page without making it load its view, as view() would do.
    return UIUtils::firstSubviewOfType<UIScrollView>(page->viewIfLoaded());
}

void SlidingMenuViewController::setCurrentPageScrollEnabled(bool enabled) const {
    if (auto scrollView = currentPageScrollView()) scrollView->setScrollEnabled(enabled);
}

// Events

void SlidingMenuViewController::leftWillOpen() {
    // The current first responder gives up its role, which puts the keyboard away before the panel
    // slides in.
    UIApplication::sharedApplication().sendAction(
        [](UIResponder& responder) { return responder.resignFirstResponder(); });
    VAVIVE::callFunction(onMenuWillOpenCallback_);
    setCurrentPageScrollEnabled(false);
}

void SlidingMenuViewController::leftDidClose() {
    // Acts on the tab selected now, since the scroll view is looked up afresh and not remembered
    // from leftWillOpen.
    setCurrentPageScrollEnabled(true);
}

void SlidingMenuViewController::reportInternalPageCreated(const std::string& pageName) {
    VAVIVE::callFunction(onInternalPageCreatedCallback_, {Value(pageName)});
}

void SlidingMenuViewController::viewWillTransitionToSize(
    CGSize size, const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator) {
    BaseViewController::viewWillTransitionToSize(size, coordinator);
    // A size change lets the page scroll again without waiting for leftDidClose.
    setCurrentPageScrollEnabled(true);
}

void SlidingMenuViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    // The recognizer belongs to the navigation controller, not to this page, so the delegate is
    // set at each appearance and taken away again in viewDidDisappear.
    if (auto navigation = navigationController()) {
        if (auto pop = navigation->interactivePopGestureRecognizer())
            pop->setDelegate(sharedFromThis<SlidingMenuViewController>());
    }
}

void SlidingMenuViewController::viewDidDisappear(bool animated) {
    if (auto navigation = navigationController()) {
        // Without this the page would go on refusing the swipe for other pages of the same
        // navigation controller.
        if (auto pop = navigation->interactivePopGestureRecognizer()) pop->setDelegate(nullptr);
    }
    BaseViewController::viewDidDisappear(animated);
}

bool SlidingMenuViewController::gestureRecognizerShouldBegin(UIGestureRecognizer&) {
    // The recognizer is not examined, so the refusal holds for any gesture that has this page as
    // its delegate.
    return false;
}
