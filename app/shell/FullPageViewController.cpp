/*
 * Runs a page whose content the scripts build inside one root container. Loading the view clears
 * the remembered layout; postViewDidLoad then creates the container, announces it through
 * "onCreate" and subscribes to orientation changes. From then on layout passes fit the container
 * to its host view and report a new size, while device turns go through deviceDidRotate. The
 * remembered size, safe-area top and orientation serve to drop repeated events.
 */
#include "app/shell/FullPageViewController.h"

#include "app/elements/DAVOContainer.h"
#include "app/elements/DAVOElementManager.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "app/runtime/JSONText.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILayoutGuide.h"
#include "platform/uikit/UIStoryboard.h"
#include "platform/uikit/UIView.h"

namespace {
// The comma expression performs the registration during static initialisation and yields true,
// which gives the constant its value.
[[maybe_unused]] const bool kSceneRegistered =
    (UIStoryboard::registerScene("Storyboard", "FullPageViewController",
                                 [] { return std::make_shared<FullPageViewController>(); }),
     true);

// A missing key reads as false, so a page without "shouldScroll" gets a "no_scroll" container.
bool flag(const Value& properties, std::string_view key) {
    const Value* value = properties.find(key);
    return value && value->asBool();
}
}  // namespace

std::string FullPageViewController::name() const {
    const Value* name = properties().find("name");
    return name && name->isString() ? name->asString() : "unknown";
}

ScriptValue FullPageViewController::invokeViewMethod(const std::string& methodName, const Value& arguments) {
    DAVOLogManager::logInfo("Unable to invoke method named: " + methodName);
    return VAVIVE::jsFalse();
}

void FullPageViewController::loadView() {
    BaseViewController::loadView();
    previousSize_ = CGSize{};
    // No real inset equals -1, so the first layout pass that gets as far as the comparison reports
    // a size, even a zero one.
    previousSafeAreaTop_ = -1;
    orientation_ = UIDevice::currentDevice().orientation();
}

void FullPageViewController::postViewDidLoad() {
    ViewManager::sharedInstance().addView(sharedFromThis<BaseViewController>());
    createDAVOContainer(flag(properties(), "shouldScroll"));
    // Identifiers cross to the scripts as 32-bit unsigned numbers.
    auto containerID = static_cast<std::uint32_t>(rootContainer_ ? rootContainer_->elementID() : 0);
    // The container has to be made before this call, because its identifier is the first argument;
    // 0 is sent when there is none.
    invokeCallback("onCreate", {Value(static_cast<long long>(containerID)), uniqueIDNumberObject()});
    // The observer holds the page weakly, so the subscription does not keep it alive, and a
    // notification arriving after its end does nothing.
    std::weak_ptr<FullPageViewController> weak =
        std::static_pointer_cast<FullPageViewController>(sharedFromThis<UIViewController>());
    NSNotificationCenter::defaultCenter().addObserver(weak, UIDeviceOrientationDidChangeNotification,
                                                      [weak](const NSNotification&) {
                                                          if (auto self = weak.lock())
                                                              self->deviceDidRotate();
                                                      });
}

void FullPageViewController::createDAVOContainer(bool shouldScroll) {
    // A later call changes nothing, even with a different shouldScroll.
    if (rootContainer_) return;
    // The cast gives null for an element of another kind; the host view is still added, only
    // without a container inside it.
    rootContainer_ = std::dynamic_pointer_cast<DAVOContainer>(
        DAVOElementManager::instance().createElement("container", shouldScroll ? "scroll" : "no_scroll"));
    nonScrollingView_ = std::make_shared<UIView>();
    auto page = view();
    UIViewTallyvane::addSubviewsForAutoLayout(page, {nonScrollingView_});
    // Only the top edge respects the safe area; the other three reach the page's own edges, so
    // content can run beneath the bottom inset.
    NSLayoutConstraint::activateConstraints({
        nonScrollingView_->topAnchor().constraintEqualToAnchor(page->safeAreaLayoutGuide()->topAnchor()),
        nonScrollingView_->leadingAnchor().constraintEqualToAnchor(page->leadingAnchor()),
        nonScrollingView_->trailingAnchor().constraintEqualToAnchor(page->trailingAnchor()),
        nonScrollingView_->bottomAnchor().constraintEqualToAnchor(page->bottomAnchor()),
    });
    if (rootContainer_ && rootContainer_->view()) {
        nonScrollingView_->addSubview(rootContainer_->view());
        rootContainer_->view()->setBackgroundColor(UIColor::clearColor());
    }
}

void FullPageViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    auto parent = parentViewController();
    if (parent && parent->isBeingDismissed()) return;
    // Layout passes can come before createDAVOContainer has made the host view; there is nothing
    // to measure yet.
    if (!nonScrollingView_) return;
    CGRect bounds = nonScrollingView_->bounds();
    double safeAreaTop = view()->safeAreaInsets().top;
    // The container has no constraints here, so its frame is set by hand on each pass, before the
    // check that may end the method.
    if (rootContainer_ && rootContainer_->view()) rootContainer_->view()->setFrame(bounds);
    // Both values must match to stay silent: 390 by 700 with the top inset going from 47 to 59 is
    // reported again.
    if (bounds.size == previousSize_ && safeAreaTop == previousSafeAreaTop_) return;
    previousSize_ = bounds.size;
    previousSafeAreaTop_ = safeAreaTop;
    // The casts cut off fractions, so a width of 389.5 is sent as 389. The size travels as JSON
    // text, or as "{}" if it cannot be written.
    Value size(Value::Dictionary{{"x", 0},
                                 {"y", 0},
                                 {"width", static_cast<long long>(bounds.width())},
                                 {"height", static_cast<long long>(bounds.height())}});
    invokeCallback("onContainerResize", {Value(JSONText::kg_JSONString(size).value_or("{}"))});
}

void FullPageViewController::deviceDidRotate() {
    UIDeviceOrientation current = UIDevice::currentDevice().orientation();
    // Lying flat is not a turn and is not remembered: portrait, face up, portrait again calls
    // nothing.
    if (current == UIDeviceOrientation::FaceUp || current == UIDeviceOrientation::FaceDown ||
        current == orientation_) {
        return;
    }
    // Stored on phones too, although only tablets tell the scripts.
    orientation_ = current;
    if (DAVOUtils::isIpad()) invokeCallback("onRotate");
}
