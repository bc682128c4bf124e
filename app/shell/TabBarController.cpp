/*
 * Registers a scene that makes the main tab bar with four placeholder tabs, and lays a full-size
 * holder with two floating buttons over it. viewDidLoad makes the holder before the buttons and
 * then observes snackbar notifications, which shift the holder as a whole. A page's title and bar
 * buttons are copied to the parent controller's navigation item when its tab is selected or
 * through updateTitleForPageOfSelectedTab. Taps on the buttons come back as delegate calls and end
 * in script callbacks.
 */
#include "app/shell/TabBarController.h"

#include <array>

#include "app/pagecore/BaseViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVO.h"
#include "app/runtime/VAVIVE.h"
#include "app/shell/GenericTabViewController.h"
#include "app/uikit/PassthroughView.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/components/floatingbutton/FloatingActionButton.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIStoryboard.h"
#include "platform/uikit/UITabBarItem.h"

TALLYVANE_REGISTER_CLASS(TabBarController);

namespace {
// The name serves twice, as the key tabWithName compares and as the stem of the image names; the
// title is the text shown in the bar.
struct Tab {
    const char* name;
    const char* title;
};
// The navigation manager finds a tab by its page's name lower-cased without "controller".
constexpr std::array<Tab, 4> kTabs = {{
    {"inbox", "Inbox"},
    {"expenses", "Expenses"},
    {"reports", "Reports"},
    {"settings", "Settings"},
}};

std::shared_ptr<UIViewController> makeTabBarScene() {
    auto tabBarController = std::make_shared<TabBarController>();
    std::vector<std::shared_ptr<UIViewController>> tabs;
    for (const auto& tab : kTabs) {
        // No page is put into the tab here. Until it has a child, baseViewControllerFromTab
        // answers null for it and the title is left alone.
        auto placeholder = std::make_shared<GenericTabViewController>();
        placeholder->setTabName(tab.name);
        // For "inbox" this gives "tab_inbox" for the normal image and "tab_inbox_active" for the
        // selected one.
        std::string image = std::string("tab_") + tab.name;
        placeholder->setTabBarItem(std::make_shared<UITabBarItem>(tab.title, UIImage::imageNamed(image),
                                                                  UIImage::imageNamed(image + "_active")));
        tabs.push_back(placeholder);
    }
    tabBarController->setViewControllers(std::move(tabs), false);
    return tabBarController;
}

// The comma expression registers the scene during static initialisation and then yields true. The
// constant exists for that side effect alone, hence maybe_unused.
[[maybe_unused]] const bool kStoryboardRegistered =
    (UIStoryboard::registerScene("TabBarController", "TabBarController", &makeTabBarScene, true), true);

constexpr double kGPSButtonPaddingY = 84;
constexpr double kSnackBarAnimationDuration = 0.3;
constexpr double kSnackBarSpringDamping = 0.7;
constexpr double kSnackBarSpringVelocity = 5;
}  // namespace

TabBarController::TabBarController() = default;

TabBarController::~TabBarController() {
    // Zero means that no observer was added, as when the view never loaded. The observer's block
    // holds a weak pointer, so it does not keep this object from being destroyed.
    if (snackBarObserver_ != 0) NSNotificationCenter::defaultCenter().removeObserver(snackBarObserver_);
}

std::shared_ptr<TabBarController> TabBarController::main() {
    return std::dynamic_pointer_cast<TabBarController>(ViewManager::getTabBarController());
}

void TabBarController::updateTitleForPageOfSelectedTab(const std::shared_ptr<BaseViewController>& page) {
    // A page in a tab that is not selected must not overwrite the visible title: with Inbox
    // selected, a page in Reports changes nothing. While no tab is selected, any page may set it.
    // The page must not be null.
    auto selected = selectedViewController();
    if (parentViewController() && (!selected || selected == page->parentViewController()))
        updateTitleWithBaseViewController(page);
}

void TabBarController::viewDidLoad() {
    UITabBarController::viewDidLoad();
    setDelegate(std::static_pointer_cast<TabBarController>(sharedFromThis<UIViewController>()));
    // The holder comes first, because both button methods add to it without testing for null.
    createFloatingButtonsContainer();
    createFloatingActionButtonForGPS();
    createFloatingActionButtonForCapturely();
    std::weak_ptr<TabBarController> weak =
        std::static_pointer_cast<TabBarController>(sharedFromThis<UIViewController>());
    snackBarObserver_ = NSNotificationCenter::defaultCenter().addObserver(
        weak, "CapturelyButtonShouldAnimate", [weak](const NSNotification& notification) {
            if (auto self = weak.lock()) self->handleSnackBar(notification);
        });
}

void TabBarController::viewDidAppear(bool animated) {
    UITabBarController::viewDidAppear(animated);
    // Appearing counts as a selection, so a tab that was selected without a tap is told too. It is
    // told again each time the bar reappears.
    notifyCurrentTabHasBeenSelected();
}

// Floating buttons

void TabBarController::createFloatingButtonsContainer() {
    // One holder for both buttons lets handleSnackBar shift them together by moving a single view.
    floatingButtonContainer_ = std::make_shared<PassthroughView>();
    // Left on, the autoresizing mask would turn into constraints of its own that clash with the
    // four below.
    floatingButtonContainer_->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto holder = floatingButtonContainer_;
    auto parent = view();
    parent->addSubview(holder);
    NSLayoutConstraint::activateConstraints({
        holder->topAnchor().constraintEqualToAnchor(parent->topAnchor()),
        holder->bottomAnchor().constraintEqualToAnchor(parent->bottomAnchor()),
        holder->leadingAnchor().constraintEqualToAnchor(parent->leadingAnchor()),
        holder->trailingAnchor().constraintEqualToAnchor(parent->trailingAnchor()),
    });
}

void TabBarController::createFloatingActionButtonForGPS() {
    auto button = std::make_shared<FloatingActionButton>();
    button->setPaddingY(kGPSButtonPaddingY);
    button->setButtonImage(UIImage::imageNamed("location_icon"));
    button->setButtonColor(UIColor::whiteColor());
    button->setFabDelegate(std::static_pointer_cast<TabBarController>(sharedFromThis<UIViewController>()));
    // Stays hidden until setGPSFABVisibility(true) is called.
    button->setHidden(true);
    floatingButtonContainer_->addSubview(button);
    button->placeInSuperview();
    gpsFloatingActionButton_ = button;
}

void TabBarController::createFloatingActionButtonForCapturely() {
    auto button = std::make_shared<FloatingActionButton>();
    button->setButtonImage(UIImage::imageNamed("capturely"));
    button->setButtonColor(UIColorTallyvane::brandGreen());
    button->setFabDelegate(std::static_pointer_cast<TabBarController>(sharedFromThis<UIViewController>()));
    button->setSticky(true);
    floatingButtonContainer_->addSubview(button);
    button->placeInSuperview();
    capturelyFloatingActionButton_ = button;
    std::weak_ptr<TabBarController> weak =
        std::static_pointer_cast<TabBarController>(sharedFromThis<UIViewController>());
    // The button has no final position yet at this point, so measuring is put off to the next
    // main-queue pass. Until then the margin reads 0. The weak pointer lets the controller go away
    // before the block runs.
    DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self || !self->capturelyFloatingActionButton_) return;
        // By the next pass the platform has laid the view out; the holder's size comes from its
        // constraints, so make sure they have been applied before measuring.
        self->view()->layoutIfNeeded();
        // In a view 800 high with the button's top edge at 716.5 the margin is 83.5, stored as 83
        // because the cast drops the fraction. The button's frame is in the holder's coordinates,
        // which match the view's since the holder is pinned to all four edges.
        double height = self->view()->frame().height();
        self->floatingActionButtonBottomMargin_ =
            static_cast<std::int32_t>(height - self->capturelyFloatingActionButton_->frame().minY());
    });
}

void TabBarController::handleSnackBar(const NSNotification& notification) {
    if (!floatingButtonContainer_) return;
    // A missing height counts as 0 and a missing flag as a move down, so an empty notification
    // leaves the holder where it is.
    const Value* heightValue = notification.userInfo.find("height");
    const Value* moveUpValue = notification.userInfo.find("shouldMoveUp");
    double height = heightValue ? static_cast<float>(heightValue->asDouble()) : 0;
    // The flag may arrive as a number or as a boolean: 1 and true both mean up.
    bool shouldMoveUp =
        moveUpValue && (moveUpValue->isNumber() ? moveUpValue->asDouble() != 0 : moveUpValue->asBool());
    // The y axis points down, so moving up subtracts. From a centre at 400, a height of 50 moves
    // up to 350, and the matching move down returns to 400. Moves are relative, so the holder gets
    // back to its place only if each move up is followed by one down of the same height.
    CGPoint center = floatingButtonContainer_->center();
    center.y += shouldMoveUp ? -height : height;
    auto holder = floatingButtonContainer_;
    UIView::animate(
        kSnackBarAnimationDuration, 0, kSnackBarSpringDamping, kSnackBarSpringVelocity, 0,
        [holder, center] { holder->setCenter(center); }, nullptr);
}

void TabBarController::animateFABForCapturelyInboxTaskToPoint(CGPoint point, double duration,
                                                              bool shouldHideFAB, bool shouldResetFAB,
                                                              std::function<void()> block) {
    // The blocks below hold this copy of the pointer, so the button outlives the animation. With
    // no button the caller's block still runs, at once, so work that waits for it goes on.
    auto button = capturelyFloatingActionButton_;
    if (!button) {
        if (block) block();
        return;
    }
    // Read before animating, because the frame property takes the target value as soon as the
    // animation block has run.
    CGRect original = button->frame();
    UIView::animate(
        duration, 0, 0,
        [button, point, original] {
            // The point becomes the button's top left corner, not its centre, and the size stays.
            button->setFrame(CGRect(point, original.size));
            if (auto parent = button->superview()) parent->layoutIfNeeded();
        },
        [button, original, shouldHideFAB, shouldResetFAB, block](bool) {
            // Hiding comes before the frame is put back, so with both flags set the button is not
            // seen jumping to its old place.
            button->setHidden(shouldHideFAB);
            if (shouldResetFAB) {
                button->setFrame(original);
                if (auto parent = button->superview()) parent->layoutIfNeeded();
            }
            // Runs whether or not the animation finished, as the completion's flag is ignored.
            if (block) block();
        });
}

void TabBarController::updateCapturelyFABVisibility(bool visible) {
    if (capturelyFloatingActionButton_) capturelyFloatingActionButton_->setHidden(!visible);
}

void TabBarController::setGPSFABVisibility(bool visible) {
    if (gpsFloatingActionButton_) gpsFloatingActionButton_->setHidden(!visible);
}

void TabBarController::floatingActionButtonTapped(FloatingActionButton& button) {
    auto& davo = DAVO::instance();
    // Buttons are told apart by address; one that is not the GPS button is treated as the scan
    // button.
    if (&button == gpsFloatingActionButton_.get()) {
        VAVIVE::callFunction(davo.gpsCallback());
    } else {
        VAVIVE::callFunction(davo.capturelyCallback());
    }
}

// Tabs

void TabBarController::tabBarControllerDidSelectViewController(
    UITabBarController&, const std::shared_ptr<UIViewController>& controller) {
    // A tab without a page leaves the previous title and buttons standing, but the tab is still
    // notified.
    if (auto page = baseViewControllerFromTab(controller)) updateTitleWithBaseViewController(page);
    notifyCurrentTabHasBeenSelected();
}

void TabBarController::updateTitleWithBaseViewController(const std::shared_ptr<BaseViewController>& page) {
    auto container = parentViewController();
    if (!container || !page) return;
    auto item = container->navigationItem();
    auto pageItem = page->navigationItem();
    item->setTitle(pageItem->title());
    item->setRightBarButtonItems(pageItem->rightBarButtonItems());
    auto tab = page->parentViewController();
    // The left button belongs to the tab and not to the page. A page without a parent clears it,
    // so no button of an earlier tab stays behind.
    item->setLeftBarButtonItem(tab ? tab->navigationItem()->leftBarButtonItem() : nullptr);
}

std::shared_ptr<BaseViewController> TabBarController::baseViewControllerFromTab(
    const std::shared_ptr<UIViewController>& tab) const {
    auto placeholder = std::dynamic_pointer_cast<GenericTabViewController>(tab);
    if (!placeholder || placeholder->childViewControllers().empty()) return nullptr;
    // Only the first child counts as the page; a first child of another type gives null.
    return std::dynamic_pointer_cast<BaseViewController>(placeholder->childViewControllers().front());
}

void TabBarController::notifyCurrentTabHasBeenSelected() {
    if (auto tab = std::dynamic_pointer_cast<GenericTabViewController>(selectedViewController()))
        tab->tabHasBeenSelected();
}

std::shared_ptr<GenericTabViewController> TabBarController::tabWithName(const std::string& name) const {
    for (const auto& child : childViewControllers()) {
        auto tab = std::dynamic_pointer_cast<GenericTabViewController>(child);
        // The comparison respects case: "inbox" finds the first tab, "Inbox" finds none.
        if (tab && tab->tabName() == name) return tab;
    }
    return nullptr;
}

bool TabBarController::setSelectTabWithName(const std::string& name) {
    auto tab = tabWithName(name);
    if (!tab) return false;
    setSelectedViewController(tab);
    return true;
}
