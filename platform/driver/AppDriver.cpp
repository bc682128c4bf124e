#include "platform/driver/AppDriver.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <optional>

#include "platform/components/pickers/ActionSheetStringPicker.h"
#include "platform/components/sidemenu/SideMenuSettings.h"
#include "platform/driver/ViewTreeDumper.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSDateFormatter.h"
#include "platform/foundation/NSLocale.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/NSValueGeometry.h"
#include "platform/uikit/OutsideTapTarget.h"
#include "platform/uikit/TitledActionTarget.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIApplicationDelegate.h"
#include "platform/uikit/UIApplicationNotifications.h"
#include "platform/uikit/UIApplicationShortcutItem.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIDatePicker.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIEvent.h"
#include "platform/uikit/UIGestureEnvironment.h"
#include "platform/uikit/UIImagePickerController.h"
#include "platform/uikit/UIInputSetContainerView.h"
#include "platform/uikit/UIKeyCommand.h"
#include "platform/uikit/UIKeyboard.h"
#include "platform/uikit/UIKeyboardNotifications.h"
#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIMenuController.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIPasteboard.h"
#include "platform/uikit/UIPeripheralHost.h"
#include "platform/uikit/UIPickerView.h"
#include "platform/uikit/UIPopoverPresentationController.h"
#include "platform/uikit/UIPopoverPresentationControllerDelegate.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UISwitch.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UIToolbar.h"
#include "platform/uikit/UITouch.h"
#include "platform/uikit/UIViewAnimator.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIViewControllerTransitionCoordinator.h"
#include "platform/uikit/UIViewVisibility.h"
#include "platform/uikit/UIWindow.h"
#include "platform/uikit/ViewlessPicker.h"

namespace {
struct KeyboardState {
    bool shown = false;
    CGRect frame;
    std::shared_ptr<UIWindow> window;
};

// Above every window of the app, as the system's keyboard window is; kept out of the app's
// top-window search, which stops at the status bar's level.
constexpr UIWindowLevel kKeyboardWindowLevel = 10000000;

// The system's keyboard window: listed among the application's windows while the keyboard
// shows, never key and never shown to the driver's touches and dumps. Its one subview is the
// keyboard's host view of the reported system version.
std::shared_ptr<UIWindow> makeKeyboardWindow(const CGRect& frame) {
    auto window = std::make_shared<UIWindow>(frame);
    window->setWindowLevel(kKeyboardWindowLevel);
    CGRect bounds(0, 0, frame.width(), frame.height());
    double version = std::strtod(UIDevice::currentDevice().systemVersion().c_str(), nullptr);
    std::shared_ptr<UIView> host;
    if (version >= 8) {
        host = std::make_shared<UIInputSetContainerView>(bounds);
    } else if (version >= 3.2) {
        host = std::make_shared<UIPeripheralHost>(bounds);
    } else {
        host = std::make_shared<UIKeyboard>(bounds);
    }
    window->addSubview(host);
    UIApplication::sharedApplication().registerWindow(window);
    return window;
}

KeyboardState& keyboard() {
    static KeyboardState state;
    return state;
}

UIApplication& application() {
    return UIApplication::sharedApplication();
}

void post(const char* name) {
    NSNotificationCenter::defaultCenter().postNotificationName(name, application().sharedFromThis());
}

template <class Call>
void tellDelegate(Call call) {
    if (auto delegate = application().delegate()) call(*delegate);
}

std::vector<std::shared_ptr<UIWindow>> shownWindowsFrontFirst() {
    std::vector<std::shared_ptr<UIWindow>> shown;
    auto windows = application().windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (!(*it)->isHidden()) shown.push_back(*it);
    }
    return shown;
}

// A name as it is matched: without the spaces and attachment characters (U+FFFC, an image
// inside a text) around it.
std::string trimmedName(const std::string& text) {
    static const std::string kAttachment = "\xEF\xBF\xBC";
    std::size_t begin = 0, end = text.size();
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        if (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) {
            ++begin;
            trimmed = true;
        } else if (end - begin >= kAttachment.size() &&
                   text.compare(begin, kAttachment.size(), kAttachment) == 0) {
            begin += kAttachment.size();
            trimmed = true;
        }
        if (begin < end && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
            --end;
            trimmed = true;
        } else if (end - begin >= kAttachment.size() &&
                   text.compare(end - kAttachment.size(), kAttachment.size(), kAttachment) == 0) {
            end -= kAttachment.size();
            trimmed = true;
        }
    }
    return text.substr(begin, end - begin);
}

// By identifier, by label, or by the text an input holds (a field or text view whose label is
// set in code still answers to what is typed in it). The key is trimmed already.
bool named(const UIView& view, const std::string& key) {
    if (view.accessibilityIdentifier() == key) return true;
    if (trimmedName(view.accessibilityLabel()) == key) return true;
    std::string value = view.accessibilityValue();
    return !value.empty() && trimmedName(value) == key;
}

// The shown views named by the key, front to back. A button's title and image are part of it,
// so it comes before them.
void collectFrontFirst(const std::shared_ptr<UIView>& view, const std::string& key,
                       std::vector<std::shared_ptr<UIView>>& found) {
    if (UIViewVisibility::isTransparent(*view)) return;
    bool button = std::dynamic_pointer_cast<UIButton>(view) != nullptr;
    if (button && named(*view, key)) found.push_back(view);
    const auto& subviews = view->subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) collectFrontFirst(*it, key, found);
    if (!button && named(*view, key)) found.push_back(view);
}

// Whether `back` is drawn behind `front` in their window: below their nearest common ancestor,
// the branch holding `back` comes earlier among its subviews. A finger on a view that takes no
// touches itself (a plain label) lands on what is behind it, which is no cover.
bool isBehind(const UIView& back, const UIView& front) {
    for (const UIView* ancestor = front.superview().get(); ancestor; ancestor = ancestor->superview().get()) {
        if (!back.isDescendantOfView(ancestor)) continue;
        auto branchOf = [ancestor](const UIView& view) {
            const UIView* branch = &view;
            while (branch->superview().get() != ancestor) branch = branch->superview().get();
            return branch;
        };
        const UIView* backBranch = branchOf(back);
        const UIView* frontBranch = branchOf(front);
        for (const auto& subview : ancestor->subviews()) {
            if (subview.get() == backBranch) return true;
            if (subview.get() == frontBranch) return false;
        }
        return false;
    }
    return false;
}

// The view a finger put down at the point (in the view's window's coordinates) would touch
// instead of the view, if any.
std::shared_ptr<UIView> coverAt(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIWindow>& window,
                                CGPoint point) {
    CGPoint onScreen = window->convertPointToView(point, nullptr);
    for (const auto& candidate : shownWindowsFrontFirst()) {
        auto hit = candidate->hitTest(candidate->convertPointFromView(onScreen, nullptr), nullptr);
        if (candidate != window) {
            if (hit) return hit;
            continue;
        }
        if (!hit || hit == view || hit->isDescendantOfView(view.get()) ||
            view->isDescendantOfView(hit.get()) || isBehind(*hit, *view))
            return nullptr;
        return hit;
    }
    return nullptr;
}

// The centre of the view's part in sight, in its window's coordinates.
std::optional<CGPoint> touchPoint(const UIView& view) {
    auto shown = UIViewVisibility::shownRect(view);
    if (!shown) return std::nullopt;
    return CGPoint{shown->midX(), shown->midY()};
}

using GestureOutcome = AppDriver::GestureOutcome;
using Kind = GestureOutcome::Kind;

GestureOutcome performed() {
    return {Kind::Performed, {}, nullptr};
}

GestureOutcome refused(Kind kind, std::string reason, std::shared_ptr<UIView> obstacle = nullptr) {
    return {kind, std::move(reason), std::move(obstacle)};
}

// The refusal of every touch while the app ignores them, during a presentation or dismissal.
std::optional<GestureOutcome> inTransition(const std::string& name) {
    if (!application().isIgnoringInteractionEvents()) return std::nullopt;
    return refused(Kind::Unreachable,
                   name + " cannot be touched while a presentation or dismissal is in flight");
}

GestureOutcome nothingNamed(const std::string& name) {
    return refused(Kind::NothingNamed, "nothing shown is named " + name);
}

// Performed, or refused by the view named, which takes no such gesture.
GestureOutcome taken(bool done, const std::string& name, const char* gesture) {
    return done ? performed() : refused(Kind::NotTaken, name + " takes no " + gesture);
}

std::shared_ptr<UIView> shared(const UIView& view) {
    return std::const_pointer_cast<UIView>(view.sharedFromThis<UIView>());
}

// Whether a finger reaches the view named `name`, and where it goes down (in the window's
// coordinates): at the centre of the view's part in sight. A refusal says what is in the way.
GestureOutcome reach(const std::shared_ptr<UIView>& view, const std::string& name, CGPoint* point = nullptr) {
    auto window = view->window();
    if (!window || window->isHidden()) return nothingNamed(name);
    if (auto busy = inTransition(name)) return *busy;
    const UIView* cut = nullptr;
    auto shown = UIViewVisibility::shownRect(*view, nullptr, &cut);
    if (!shown && !cut) return nothingNamed(name);
    if (!shown && cut == window.get())
        return refused(Kind::OutOfSight, name + " is out of sight: it lies outside the window", window);
    if (!shown)
        return refused(Kind::OutOfSight,
                       name + " is out of sight: " + AppDriver::describe(*cut) + " clips it away",
                       shared(*cut));
    CGPoint at{shown->midX(), shown->midY()};
    if (view->isUserInteractionEnabled()) {
        // A touch comes down the tree from the window, and stops where a view does not take it.
        std::vector<std::shared_ptr<UIView>> ancestors;
        for (auto each = view->superview(); each; each = each->superview()) ancestors.push_back(each);
        for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
            const auto& ancestor = *it;
            if (!ancestor->isUserInteractionEnabled())
                return refused(
                    Kind::Unreachable,
                    name + " is inside " + AppDriver::describe(*ancestor) + ", which takes no touches",
                    ancestor);
            if (!ancestor->pointInside(ancestor->convertPointFromView(at, window), nullptr))
                return refused(Kind::Unreachable,
                               name + " lies outside the bounds of " + AppDriver::describe(*ancestor),
                               ancestor);
        }
    } else if (std::dynamic_pointer_cast<UIControl>(view)) {
        // A label or an image lets the touch through to what is behind it; a control would
        // have taken it.
        return refused(Kind::Unreachable, name + " takes no touches", view);
    }
    if (auto cover = coverAt(view, window, at))
        return refused(Kind::Covered, name + " is covered by " + AppDriver::describe(*cover), cover);
    if (point) *point = at;
    return performed();
}

// The shown view of that class: the view itself or the first inside it, depth first.
template <class T>
std::shared_ptr<T> firstInside(const std::shared_ptr<UIView>& view) {
    if (!view || view->isHidden()) return nullptr;
    if (auto found = std::dynamic_pointer_cast<T>(view)) return found;
    for (const auto& subview : view->subviews()) {
        if (auto found = firstInside<T>(subview)) return found;
    }
    return nullptr;
}

// The view itself or its nearest ancestor of that class.
template <class T>
std::shared_ptr<T> enclosing(const std::shared_ptr<UIView>& view) {
    for (auto each = view; each; each = each->superview()) {
        if (auto found = std::dynamic_pointer_cast<T>(each)) return found;
    }
    return nullptr;
}

// The shown views of that class inside the view (itself included), depth first.
template <class T>
void allInside(const std::shared_ptr<UIView>& view, std::vector<std::shared_ptr<T>>& found) {
    if (!view || view->isHidden()) return;
    if (auto control = std::dynamic_pointer_cast<T>(view)) found.push_back(control);
    for (const auto& subview : view->subviews()) allInside<T>(subview, found);
}

// The control a gesture aimed at the named view works: that view or one inside it, else the one
// beside it: the first in the row it is in, or the only one in the nearest view around it that
// holds any (a switch beside its title), below the page's own view.
template <class T>
std::shared_ptr<T> controlFor(const std::shared_ptr<UIView>& named) {
    if (auto found = firstInside<T>(named)) return found;
    for (auto around = named->superview(); around; around = around->superview()) {
        if (std::dynamic_pointer_cast<UIViewController>(around->nextResponder())) break;  // the page's view
        std::vector<std::shared_ptr<T>> controls;
        allInside<T>(around, controls);
        if (controls.empty()) continue;
        bool row = std::dynamic_pointer_cast<UITableViewCell>(around) != nullptr;
        return row || controls.size() == 1 ? controls.front() : nullptr;
    }
    return nullptr;
}

// What a picker's row view reads out: its label, else the text of the first label in it.
std::string rowTitle(const std::shared_ptr<UIView>& rowView) {
    if (!rowView) return {};
    std::string title = rowView->accessibilityLabel();
    if (title.empty()) {
        if (auto label = firstInside<UILabel>(rowView)) title = label->text();
    }
    return title;
}

std::optional<long> wholeNumber(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || end == text.c_str() || *end != '\0' || errno != 0 || value < 0) return std::nullopt;
    return value;
}

// A date written as date pickers are read: a day, or a day and a time.
std::optional<NSDate> dateOf(const std::string& text) {
    for (auto mode : {UIDatePickerMode::DateAndTime, UIDatePickerMode::Date}) {
        const char* format = UIDatePicker::dateFormat(mode);
        NSDateFormatter formatter;
        formatter.setLocale(NSLocale("en_US_POSIX"));
        formatter.setDateFormat(format);
        if (auto date = formatter.dateFromString(text)) return date;
    }
    return std::nullopt;
}

// Visits the shown views under the view, itself first and then its subviews front to back,
// until the visit answers true; answers whether it did.
bool anyShown(const std::shared_ptr<UIView>& view,
              const std::function<bool(const std::shared_ptr<UIView>&)>& visit) {
    if (view->isHidden()) return false;
    if (visit(view)) return true;
    const auto& subviews = view->subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
        if (anyShown(*it, visit)) return true;
    }
    return false;
}

// The buttons a bar in sight shows: a navigation bar's top item's, a toolbar's.
std::vector<std::shared_ptr<UIBarButtonItem>> barButtons(const std::shared_ptr<UIView>& view) {
    std::vector<std::shared_ptr<UIBarButtonItem>> items;
    bool bar = std::dynamic_pointer_cast<UINavigationBar>(view) || std::dynamic_pointer_cast<UIToolbar>(view);
    if (!bar || !UIViewVisibility::shownRect(*view)) return items;
    if (auto bar = std::dynamic_pointer_cast<UINavigationBar>(view)) {
        if (auto top = bar->topItem()) {
            items = top->leftBarButtonItems();
            items.insert(items.end(), top->rightBarButtonItems().begin(), top->rightBarButtonItems().end());
        }
    } else if (auto toolbar = std::dynamic_pointer_cast<UIToolbar>(view)) {
        items = toolbar->items();
    }
    return items;
}

bool matches(const UIBarButtonItem& item, const std::string& key) {
    return item.accessibilityIdentifier() == key || trimmedName(item.accessibilityLabel()) == key ||
           trimmedName(item.title()) == key;
}

void sendTouch(const std::shared_ptr<UIWindow>& window, const std::shared_ptr<UITouch>& touch,
               UITouchPhase phase) {
    double now = RunLoop::main().now();
    touch->setPhase(phase, now);
    UIEvent event({touch}, now);
    window->sendEvent(event);
}

void keyboardNotification(const char* name, const CGRect& begin, const CGRect& end) {
    Value::Dictionary info;
    info.set(UIKeyboardFrameBeginUserInfoKey, NSValueGeometry::valueWithCGRect(begin));
    info.set(UIKeyboardFrameEndUserInfoKey, NSValueGeometry::valueWithCGRect(end));
    info.set(UIKeyboardAnimationDurationUserInfoKey, UIKeyboardAnimationDuration);
    info.set(UIKeyboardAnimationCurveUserInfoKey, 7);
    NSNotificationCenter::defaultCenter().postNotificationName(name, nullptr, Value(std::move(info)));
}

void traitChange(const std::shared_ptr<UIViewController>& controller, const UITraitCollection& previous) {
    if (!controller) return;
    controller->traitCollectionDidChange(previous);
    for (const auto& child : controller->childViewControllers()) traitChange(child, previous);
    if (auto presented = controller->presentedViewController();
        presented && presented->presentingViewController() == controller) {
        traitChange(presented, previous);
    }
}
}  // namespace

// Launch and state

bool AppDriver::launch(std::shared_ptr<UIApplicationDelegate> delegate, const Value& launchOptions) {
    UIKIT_ASSERT_MAIN_THREAD();
    application().setDelegate(delegate);
    application().setApplicationState(UIApplicationState::Inactive);
    bool launched =
        !delegate || delegate->applicationDidFinishLaunchingWithOptions(application(), launchOptions);
    becomeActive();
    return launched;
}

bool AppDriver::launch(const std::string& delegateClassName, const Value& launchOptions) {
    auto delegate =
        std::dynamic_pointer_cast<UIApplicationDelegate>(ClassRegistry::shared().create(delegateClassName));
    if (!delegate) {
        SystemLog::write("Unable to instantiate the UIApplication delegate of class " + delegateClassName);
        return false;
    }
    return launch(std::move(delegate), launchOptions);
}

void AppDriver::becomeActive() {
    if (application().applicationState() == UIApplicationState::Active) return;
    application().setApplicationState(UIApplicationState::Active);
    tellDelegate([](UIApplicationDelegate& d) { d.applicationDidBecomeActive(application()); });
    post(UIApplicationDidBecomeActiveNotification);
}

void AppDriver::resignActive() {
    if (application().applicationState() != UIApplicationState::Active) return;
    tellDelegate([](UIApplicationDelegate& d) { d.applicationWillResignActive(application()); });
    post(UIApplicationWillResignActiveNotification);
    application().setApplicationState(UIApplicationState::Inactive);
}

void AppDriver::enterBackground() {
    if (application().applicationState() == UIApplicationState::Background) return;
    resignActive();
    application().setApplicationState(UIApplicationState::Background);
    tellDelegate([](UIApplicationDelegate& d) { d.applicationDidEnterBackground(application()); });
    post(UIApplicationDidEnterBackgroundNotification);
}

void AppDriver::enterForeground() {
    if (application().applicationState() == UIApplicationState::Background) {
        tellDelegate([](UIApplicationDelegate& d) { d.applicationWillEnterForeground(application()); });
        post(UIApplicationWillEnterForegroundNotification);
        application().setApplicationState(UIApplicationState::Inactive);
    }
    becomeActive();
}

void AppDriver::terminate() {
    tellDelegate([](UIApplicationDelegate& d) { d.applicationWillTerminate(application()); });
    post(UIApplicationWillTerminateNotification);
}

void AppDriver::changeStatusBarFrame(const CGRect& frame) {
    CGRect old = application().statusBarFrame();
    application().setStatusBarFrame(frame);
    tellDelegate([&](UIApplicationDelegate& d) { d.applicationDidChangeStatusBarFrame(application(), old); });
    NSNotificationCenter::defaultCenter().postNotificationName(
        UIApplicationDidChangeStatusBarFrameNotification);
}

void AppDriver::performShortcutItem(const UIApplicationShortcutItem& item,
                                    std::function<void(bool)> completion) {
    if (!completion) completion = [](bool) {};
    auto delegate = application().delegate();
    if (!delegate) return completion(false);
    delegate->applicationPerformActionForShortcutItem(application(), item, std::move(completion));
}

bool AppDriver::openURL(const std::shared_ptr<NSURL>& url, const Value& options) {
    UIKIT_ASSERT_MAIN_THREAD();
    auto delegate = application().delegate();
    return delegate && url && delegate->applicationOpenURL(application(), url, options);
}

bool AppDriver::continueUserActivity(const std::shared_ptr<NSUserActivity>& activity) {
    UIKIT_ASSERT_MAIN_THREAD();
    auto delegate = application().delegate();
    return delegate && activity &&
           delegate->applicationContinueUserActivity(application(), activity, nullptr);
}

void AppDriver::registerForRemoteNotifications(const std::vector<std::uint8_t>& deviceToken) {
    tellDelegate([&](UIApplicationDelegate& d) {
        d.applicationDidRegisterForRemoteNotificationsWithDeviceToken(application(), deviceToken);
    });
}

void AppDriver::failToRegisterForRemoteNotifications(const NSError& error) {
    tellDelegate([&](UIApplicationDelegate& d) {
        d.applicationDidFailToRegisterForRemoteNotificationsWithError(application(), error);
    });
}

void AppDriver::receiveRemoteNotification(const Value& userInfo,
                                          std::function<void(UIBackgroundFetchResult)> completion) {
    if (!completion) completion = [](UIBackgroundFetchResult) {};
    auto delegate = application().delegate();
    if (!delegate) return completion(UIBackgroundFetchResult::NoData);
    delegate->applicationDidReceiveRemoteNotification(application(), userInfo, std::move(completion));
}

// Finding and touching

std::shared_ptr<UIView> AppDriver::findView(const std::string& identifierOrLabel) {
    std::string key = trimmedName(identifierOrLabel);
    if (key.empty()) return nullptr;
    std::vector<std::shared_ptr<UIView>> found;
    for (const auto& window : shownWindowsFrontFirst()) collectFrontFirst(window, key, found);
    for (const auto& view : found) {
        if (reach(view, key)) return view;
    }
    for (const auto& view : found) {
        if (UIViewVisibility::shownRect(*view)) return view;
    }
    return found.empty() ? nullptr : found.front();
}

std::shared_ptr<UIView> AppDriver::coverOf(const std::shared_ptr<UIView>& view) {
    auto window = view ? view->window() : nullptr;
    if (!window || window->isHidden()) return nullptr;
    auto point = touchPoint(*view);
    return point ? coverAt(view, window, *point) : nullptr;
}

std::string AppDriver::describe(const UIView& view) {
    std::string text = NSStringFromClassOf(view);
    if (!view.accessibilityIdentifier().empty()) text += " #" + view.accessibilityIdentifier();
    return text;
}

std::shared_ptr<UIBarButtonItem> AppDriver::findBarButtonItem(const std::string& identifierOrLabel) {
    std::string key = trimmedName(identifierOrLabel);
    std::shared_ptr<UIBarButtonItem> found;
    for (const auto& window : shownWindowsFrontFirst()) {
        bool any = anyShown(window, [&](const std::shared_ptr<UIView>& view) {
            for (const auto& item : barButtons(view)) {
                if (!matches(*item, key)) continue;
                found = item;
                return true;
            }
            return false;
        });
        if (any) break;
    }
    return found;
}

AppDriver::GestureOutcome AppDriver::tapNamed(const std::string& identifierOrLabel) {
    // A view in sight first, then the bars' buttons, then a view out of sight.
    auto view = findView(identifierOrLabel);
    if (view && UIViewVisibility::shownRect(*view)) {
        CGPoint point;
        auto reached = reach(view, identifierOrLabel, &point);
        if (!reached) return reached;
        return taken(tapAtPoint(point, view->window()), identifierOrLabel, "tap");
    }
    if (auto item = findBarButtonItem(identifierOrLabel)) {
        if (auto busy = inTransition(identifierOrLabel)) return *busy;
        return taken(item->fire(), identifierOrLabel, "tap");
    }
    // A back button, named by the title it shows.
    std::string key = trimmedName(identifierOrLabel);
    for (const auto& window : shownWindowsFrontFirst()) {
        std::shared_ptr<UINavigationController> navigation;
        anyShown(window, [&](const std::shared_ptr<UIView>& each) {
            auto bar = std::dynamic_pointer_cast<UINavigationBar>(each);
            auto title = bar ? bar->backButtonTitle() : std::nullopt;
            if (!title || trimmedName(*title) != key) return false;
            auto container = bar->superview();
            navigation = std::dynamic_pointer_cast<UINavigationController>(
                container ? container->nextResponder() : nullptr);
            return navigation != nullptr;
        });
        if (!navigation) continue;
        if (auto busy = inTransition(identifierOrLabel)) return *busy;
        return taken(navigation->popViewControllerAnimated(true) != nullptr, identifierOrLabel, "tap");
    }
    return view ? reach(view, identifierOrLabel) : nothingNamed(identifierOrLabel);
}

GestureOutcome AppDriver::swipeDelete(const std::string& rowIdentifierOrLabel) {
    const std::string& name = rowIdentifierOrLabel;
    auto named = findView(name);
    if (!named) return nothingNamed(name);
    auto cell = enclosing<UITableViewCell>(named);
    auto table = cell ? enclosing<UITableView>(cell->superview()) : nullptr;
    auto indexPath = table ? table->indexPathForCell(cell) : std::nullopt;
    if (!indexPath) return taken(false, name, "swipe-delete");
    if (auto reached = reach(named, name); !reached) return reached;
    if (!table->swipeRowAtIndexPath(*indexPath)) return taken(false, name, "swipe-delete");
    return taken(table->tapDeleteConfirmationButton(), name, "swipe-delete");
}

GestureOutcome AppDriver::toggle(const std::string& identifierOrLabel) {
    const std::string& name = identifierOrLabel;
    auto named = findView(name);
    if (!named) return nothingNamed(name);
    auto control = controlFor<UISwitch>(named);
    if (!control) return taken(false, name, "toggle");
    if (auto reached = reach(control, name); !reached) return reached;
    return taken(control->toggleAsUser(), name, "toggle");
}

namespace {
// A string sheet shows no views: it is named by its title, or when it has none, by one of its
// rows.
GestureOutcome pickOnStringSheet(const std::string& name, const std::string& row) {
    std::string key = trimmedName(name);
    auto sheets = ViewlessPicker::shown();
    for (auto it = sheets.rbegin(); it != sheets.rend(); ++it) {
        const auto& sheet = *it;
        const auto& rows = sheet->pickerRows();
        bool titled = !trimmedName(sheet->pickerTitle()).empty();
        if (titled ? trimmedName(sheet->pickerTitle()) != key
                   : std::none_of(rows.begin(), rows.end(),
                                  [&key](const std::string& each) { return trimmedName(each) == key; }))
            continue;
        auto found = std::find_if(rows.begin(), rows.end(), [&row](const std::string& each) {
            return trimmedName(each) == trimmedName(row);
        });
        std::optional<std::size_t> index;
        if (found != rows.end()) {
            index = static_cast<std::size_t>(found - rows.begin());
        } else if (auto number = wholeNumber(row); number && *number < static_cast<long>(rows.size())) {
            index = static_cast<std::size_t>(*number);
        }
        return taken(index && sheet->pickRow(*index), name, "pick");
    }
    return nothingNamed(name);
}
}  // namespace

GestureOutcome AppDriver::pick(const std::string& identifierOrLabel, const std::string& row) {
    const std::string& name = identifierOrLabel;
    // A string sheet is in front of every view (the row that opened it may show the same text).
    if (auto sheet = pickOnStringSheet(name, row); sheet.kind != Kind::NothingNamed) return sheet;
    auto named = findView(name);
    if (!named) return nothingNamed(name);
    if (auto picker = controlFor<UIPickerView>(named)) {
        if (auto reached = reach(picker, name); !reached) return reached;
        for (long component = 0; component < picker->numberOfComponents(); ++component) {
            for (long each = 0; each < picker->numberOfRowsInComponent(component); ++each) {
                if (trimmedName(rowTitle(picker->viewForRow(each, component))) != trimmedName(row)) continue;
                picker->selectRowAsUser(each, component);
                return performed();
            }
        }
        auto index = wholeNumber(row);
        if (!index || picker->numberOfComponents() < 1 || *index >= picker->numberOfRowsInComponent(0))
            return taken(false, name, "pick");
        picker->selectRowAsUser(*index, 0);
        return performed();
    }
    if (auto picker = controlFor<UIDatePicker>(named)) {
        if (auto reached = reach(picker, name); !reached) return reached;
        auto date = dateOf(row);
        if (!date || !picker->isEnabled()) return taken(false, name, "pick");
        picker->selectDateAsUser(*date);
        return performed();
    }
    return taken(false, name, "pick");
}

GestureOutcome AppDriver::scroll(const std::string& identifierOrLabel, double dy) {
    const std::string& name = identifierOrLabel;
    auto named = findView(name);
    if (!named) return nothingNamed(name);
    auto scrollView = enclosing<UIScrollView>(named);
    if (!scrollView || !scrollView->isScrollEnabled()) return taken(false, name, "scroll");
    // The finger drags the scroll view, wherever the view named lies in it.
    if (auto reached = reach(scrollView, name); !reached) return reached;
    UIEdgeInsets inset = scrollView->adjustedContentInset();
    double top = -inset.top;
    double bottom =
        std::max(top, scrollView->contentSize().height + inset.bottom - scrollView->bounds().height());
    CGPoint offset = scrollView->contentOffset();
    double target = std::clamp(offset.y + dy, top, bottom);
    scrollView->beginDragging();
    if (target != offset.y) scrollView->dragBy({0, offset.y - target});
    scrollView->endDragging();
    return performed();
}

bool AppDriver::tapAction(const std::string& title) {
    UIKIT_ASSERT_MAIN_THREAD();
    for (const auto& window : shownWindowsFrontFirst()) {
        auto top = window->rootViewController();
        while (top) {
            auto presented = top->presentedViewController();
            if (!presented || presented == top) break;
            top = presented;
        }
        if (auto target = std::dynamic_pointer_cast<TitledActionTarget>(top))
            return target->tapActionTitled(title);
    }
    return false;
}

bool AppDriver::tapView(const std::shared_ptr<UIView>& view, unsigned tapCount) {
    auto window = view ? view->window() : nullptr;
    if (!window || window->isHidden()) return false;
    CGRect bounds = view->bounds();
    CGPoint point = view->convertPointToView({bounds.midX(), bounds.midY()}, window);
    return tapAtPoint(point, window, tapCount);
}

bool AppDriver::tapAtPoint(CGPoint point, std::shared_ptr<UIWindow> window, unsigned tapCount) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (!window) {
        auto windows = shownWindowsFrontFirst();
        for (const auto& candidate : windows) {
            if (candidate->hitTest(candidate->convertPointFromView(point, nullptr), nullptr)) {
                window = candidate;
                break;
            }
        }
    }
    if (!window) return false;
    auto touch = std::make_shared<UITouch>(window, point, tapCount, RunLoop::main().now());
    sendTouch(window, touch, UITouchPhase::Began);
    sendTouch(window, touch, UITouchPhase::Ended);
    return true;
}

bool AppDriver::pressView(const std::shared_ptr<UIView>& view, double duration) {
    UIKIT_ASSERT_MAIN_THREAD();
    auto window = view ? view->window() : nullptr;
    if (!window || window->isHidden()) return false;
    CGRect bounds = view->bounds();
    CGPoint point = view->convertPointToView({bounds.midX(), bounds.midY()}, window);
    auto touch = std::make_shared<UITouch>(window, point, 1, RunLoop::main().now());
    sendTouch(window, touch, UITouchPhase::Began);
    RunLoop::main().after(duration, [window, touch] { sendTouch(window, touch, UITouchPhase::Ended); });
    return true;
}

std::shared_ptr<UITouch> AppDriver::touchDown(const std::shared_ptr<UIView>& view) {
    UIKIT_ASSERT_MAIN_THREAD();
    auto window = view ? view->window() : nullptr;
    if (!window || window->isHidden()) return nullptr;
    CGRect bounds = view->bounds();
    CGPoint point = view->convertPointToView({bounds.midX(), bounds.midY()}, window);
    auto touch = std::make_shared<UITouch>(window, point, 1, RunLoop::main().now());
    sendTouch(window, touch, UITouchPhase::Began);
    return touch;
}

void AppDriver::liftTouch(const std::shared_ptr<UITouch>& touch) {
    UIKIT_ASSERT_MAIN_THREAD();
    auto window = touch ? touch->window() : nullptr;
    if (window) sendTouch(window, touch, UITouchPhase::Ended);
}

void AppDriver::liftTouch(const std::shared_ptr<UITouch>& touch, CGPoint locationInWindow) {
    UIKIT_ASSERT_MAIN_THREAD();
    auto window = touch ? touch->window() : nullptr;
    if (!window) return;
    touch->moveTo(locationInWindow, RunLoop::main().now());
    sendTouch(window, touch, UITouchPhase::Moved);
    sendTouch(window, touch, UITouchPhase::Ended);
}

void AppDriver::cancelTouch(const std::shared_ptr<UITouch>& touch) {
    UIKIT_ASSERT_MAIN_THREAD();
    auto window = touch ? touch->window() : nullptr;
    if (window) sendTouch(window, touch, UITouchPhase::Cancelled);
}

bool AppDriver::tapOutsidePopover() {
    UIKIT_ASSERT_MAIN_THREAD();
    for (const auto& window : shownWindowsFrontFirst()) {
        std::shared_ptr<UIViewController> popover;
        for (auto top = window->rootViewController(); top;) {
            auto presented = top->presentedViewController();
            if (!presented || presented == top) break;
            if (presented->popoverPresentationController() && !presented->isBeingDismissed())
                popover = presented;
            top = presented;
        }
        if (!popover) continue;
        auto controller = popover->popoverPresentationController();
        popover->dismissViewControllerAnimated(true, [controller] {
            if (auto delegate = controller->delegate())
                delegate->popoverPresentationControllerDidDismissPopover(*controller);
        });
        return true;
    }
    return false;
}

namespace {
// Visits the shown views under the view front to back, each after the views in front of it
// (its subviews), until the visit answers true; answers whether it did.
bool anyShownFrontFirst(const std::shared_ptr<UIView>& view,
                        const std::function<bool(const std::shared_ptr<UIView>&)>& visit) {
    if (UIViewVisibility::isTransparent(*view)) return false;
    const auto& subviews = view->subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
        if (anyShownFrontFirst(*it, visit)) return true;
    }
    return visit(view);
}

// Where a finger taps the page's view beside its content: the middle of the widest strip
// between the content's edges and the page's part in sight (above, below, left or right of
// it) whose middle the page takes itself, outside the content.
std::optional<CGPoint> besideContent(const std::shared_ptr<UIView>& page,
                                     const std::shared_ptr<UIView>& content,
                                     const std::shared_ptr<UIWindow>& window) {
    auto shown = UIViewVisibility::shownRect(*page);
    if (!shown) return std::nullopt;
    CGRect area = *shown;
    CGRect inner = content ? content->convertRectToView(content->bounds(), window)
                           : CGRect(area.midX(), area.midY(), 0, 0);
    inner = inner.intersection(area);
    std::vector<CGRect> strips = {
        CGRect(area.minX(), area.minY(), area.width(), inner.minY() - area.minY()),
        CGRect(area.minX(), inner.maxY(), area.width(), area.maxY() - inner.maxY()),
        CGRect(area.minX(), inner.minY(), inner.minX() - area.minX(), inner.height()),
        CGRect(inner.maxX(), inner.minY(), area.maxX() - inner.maxX(), inner.height()),
    };
    std::stable_sort(strips.begin(), strips.end(), [](const CGRect& a, const CGRect& b) {
        return a.width() * a.height() > b.width() * b.height();
    });
    for (const auto& strip : strips) {
        if (strip.isEmpty()) continue;
        CGPoint middle{strip.midX(), strip.midY()};
        auto hit = window->hitTest(middle, nullptr);
        bool onPage = hit && (hit == page || hit->isDescendantOfView(page.get()));
        bool inContent = hit && content && (hit == content || hit->isDescendantOfView(content.get()));
        if (onPage && !inContent) return middle;
    }
    return std::nullopt;
}
}  // namespace

GestureOutcome AppDriver::tapOutside() {
    UIKIT_ASSERT_MAIN_THREAD();
    const std::string name = "the dialog or menu in front";
    if (auto busy = inTransition(name)) return *busy;
    for (const auto& window : shownWindowsFrontFirst()) {
        std::shared_ptr<UIView> page;
        std::shared_ptr<UIView> content;
        anyShownFrontFirst(window, [&](const std::shared_ptr<UIView>& view) {
            auto target = std::dynamic_pointer_cast<OutsideTapTarget>(view->nextResponder());
            if (!target) return false;
            page = view;
            content = target->outsideTapContent();
            return true;
        });
        if (!page) continue;
        auto point = besideContent(page, content, window);
        if (!point)
            return refused(Kind::Covered, "nothing beside " + describe(*page) + "'s content can be touched",
                           page);
        tapAtPoint(*point, window);
        return performed();
    }
    if (tapOutsidePopover()) return performed();
    return refused(Kind::NothingNamed, "no dialog or menu is shown");
}

// Keyboard

void AppDriver::showKeyboard(double height) {
    UIKIT_ASSERT_MAIN_THREAD();
    CGRect screen = UIScreen::mainScreen().bounds();
    KeyboardState& state = keyboard();
    CGRect begin = state.shown ? state.frame : CGRect(0, screen.height(), screen.width(), height);
    CGRect end(0, screen.height() - height, screen.width(), height);
    state.shown = true;
    state.frame = end;
    if (!state.window) {
        state.window = makeKeyboardWindow(end);
    } else {
        state.window->setFrame(end);
        for (const auto& host : state.window->subviews())
            host->setFrame(CGRect(0, 0, end.width(), end.height()));
    }
    keyboardNotification(UIKeyboardWillChangeFrameNotification, begin, end);
    keyboardNotification(UIKeyboardWillShowNotification, begin, end);
    RunLoop::main().after(UIKeyboardAnimationDuration, [begin, end] {
        keyboardNotification(UIKeyboardDidChangeFrameNotification, begin, end);
        keyboardNotification(UIKeyboardDidShowNotification, begin, end);
    });
}

void AppDriver::hideKeyboard() {
    UIKIT_ASSERT_MAIN_THREAD();
    KeyboardState& state = keyboard();
    if (!state.shown) return;
    CGRect screen = UIScreen::mainScreen().bounds();
    CGRect begin = state.frame;
    CGRect end(0, screen.height(), screen.width(), begin.height());
    state.shown = false;
    state.frame = CGRect();
    state.window.reset();  // leaves the application's windows
    keyboardNotification(UIKeyboardWillChangeFrameNotification, begin, end);
    keyboardNotification(UIKeyboardWillHideNotification, begin, end);
    RunLoop::main().after(UIKeyboardAnimationDuration, [begin, end] {
        keyboardNotification(UIKeyboardDidChangeFrameNotification, begin, end);
        keyboardNotification(UIKeyboardDidHideNotification, begin, end);
    });
}

bool AppDriver::isKeyboardShown() {
    return keyboard().shown;
}

CGRect AppDriver::keyboardFrame() {
    return keyboard().frame;
}

bool AppDriver::pressKeys(const std::string& input, std::int64_t modifierFlags) {
    UIKIT_ASSERT_MAIN_THREAD();
    auto window = UIApplication::sharedApplication().keyWindow();
    if (!window) return false;
    std::shared_ptr<UIResponder> responder = window->firstResponder();
    if (!responder) {
        auto controller = window->rootViewController();
        while (controller && controller->presentedViewController())
            controller = controller->presentedViewController();
        responder = controller;
    }
    for (; responder; responder = responder->nextResponder()) {
        for (const auto& command : responder->keyCommands()) {
            if (!command || command->input() != input || command->modifierFlags() != modifierFlags) continue;
            if (auto target = responder->targetForAction(command->action(), command))
                target->performAction(command->action(), command);
            return true;
        }
    }
    return false;
}

// Environment

void AppDriver::setHorizontalSizeClass(UIUserInterfaceSizeClass sizeClass) {
    UITraitCollection previous = UIScreen::mainScreen().traitCollection();
    UIScreen::mainScreen().setHorizontalSizeClass(sizeClass);
    if (previous == UIScreen::mainScreen().traitCollection()) return;
    for (const auto& window : application().windows()) {
        if (!window->isHidden()) traitChange(window->rootViewController(), previous);
    }
}

void AppDriver::rotate(UIDeviceOrientation orientation) {
    UIKIT_ASSERT_MAIN_THREAD();
    bool landscape = orientation == UIDeviceOrientation::LandscapeLeft ||
                     orientation == UIDeviceOrientation::LandscapeRight;
    bool portrait = orientation == UIDeviceOrientation::Portrait ||
                    orientation == UIDeviceOrientation::PortraitUpsideDown;
    bool isNewOrientation = UIDevice::currentDevice().orientation() != orientation;
    UIDevice::currentDevice().setOrientation(orientation);
    if (isNewOrientation) {
        NSNotificationCenter::defaultCenter().postNotificationName(UIDeviceOrientationDidChangeNotification);
    }
    CGRect old = UIScreen::mainScreen().bounds();
    bool wasLandscape = old.width() > old.height();
    if ((!landscape && !portrait) || landscape == wasLandscape) return;

    CGRect bounds(0, 0, old.height(), old.width());
    auto coordinator = std::make_shared<UIViewControllerTransitionCoordinator>(UIDeviceRotationDuration);
    auto windows = application().windows();
    for (const auto& window : windows) {
        if (!window->isHidden() && window->rootViewController())
            window->rootViewController()->viewWillTransitionToSize(bounds.size, coordinator);
    }
    UIView::animate(
        UIDeviceRotationDuration,
        [&] {
            UIScreen::mainScreen().setBounds(bounds);
            for (const auto& window : windows) {
                if (window->frame() == old) window->setFrame(bounds);
            }
            coordinator->runAnimations();
        },
        [coordinator](bool) { coordinator->runCompletions(); });
}

void AppDriver::layOutShownWindows() {
    for (const auto& window : shownWindowsFrontFirst()) window->layoutIfNeeded();
}

bool AppDriver::isSettled() {
    return !application().isInTransition() && !UIViewAnimator::shared().isAnimating();
}

std::string AppDriver::dumpViewTree() {
    return ViewTreeDumper::dumpApplication();
}

void AppDriver::reset() {
    for (const auto& window : application().windows()) window->setFirstResponder(nullptr);
    application().reset();
    UIScreen::mainScreen().reset();
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Phone);
    UIDevice::currentDevice().setOrientation(UIDeviceOrientation::Portrait);
    UIDevice::currentDevice().setAvailabilityMajorVersion(UIDevice::kNewestSystemMajorVersion);
    UIDevice::currentDevice().setSystemVersion(std::nullopt);
    SideMenuSettings::reset();
    UIViewAnimator::shared().reset();
    UIGestureEnvironment::shared().reset();
    keyboard() = KeyboardState();
    UIPasteboard::generalPasteboard().reset();
    UIMenuController::sharedMenuController().reset();
    ActionSheetStringPicker::reset();
    UIImagePickerController::resetAvailability();
}
