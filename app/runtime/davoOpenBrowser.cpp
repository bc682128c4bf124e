/*
 * Opens a script's URL in the in-app browser, or through the application object when the browser
 * cannot serve. A call first overwrites the saved URL and callbacks, which both the immediate and
 * the delayed opening read. If the runtime still holds a browser, an observer is left for its
 * closing notification and the page opens from there, so true can mean accepted rather than shown.
 */
#include "app/runtime/davoOpenBrowser.h"

#include <string>

#include "app/runtime/DAVO.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSURL.h"
#include "platform/safari/SFSafariViewController.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIWindow.h"

TALLYVANE_REGISTER_CLASS(davoOpenBrowser);

namespace {
// The runtime is the browser's delegate. It lives for the process; this handle never deletes it.
std::shared_ptr<SFSafariViewControllerDelegate> runtimeAsDelegate() {
    // Being static keeps the reference count above zero, so even a weak pointer made from this
    // handle stays valid.
    static const std::shared_ptr<SFSafariViewControllerDelegate> handle(
        static_cast<SFSafariViewControllerDelegate*>(&DAVO::instance()),
        [](SFSafariViewControllerDelegate*) {});
    return handle;
}
}  // namespace

ScriptValue davoOpenBrowser::handleWithArguments(const ScriptArguments& arguments) {
    std::string text = VAVIVE::NSStringWithJSValue(arguments[1]);
    savedURL_ = NSURL::URLWithString(text);
    savedCompletionCallback_ = arguments[2];
    savedFailureCallback_ = arguments[3];

    if (!VAVIVE::jsValueIsFunction(savedCompletionCallback_) ||
        !VAVIVE::jsValueIsFunction(savedFailureCallback_)) {
        DAVOLogManager::logInfo(
            "Opening URL the default way because no success or cancel callbacks supplied " + text);
        return VAVIVE::jsValueWithBool(openTheDefaultWay());
    }
    // The in-app browser refuses anything but web pages; other schemes belong to other apps.
    if (!SFSafariViewController::isSupportedURL(savedURL_)) {
        DAVOLogManager::logInfo("Opening URL the default way because the in-app browser cannot open it " +
                                text);
        return VAVIVE::jsValueWithBool(openTheDefaultWay());
    }
    if (DAVO::instance().safariViewController()) {
        // A further call while waiting adds no second observer. It has already replaced the saved
        // values, so one closing opens one page, the latest.
        if (!closedObserver_) {
            // The command lives for the process, so the observation never outlives it.
            closedObserver_ = NSNotificationCenter::defaultCenter().addObserverForName(
                "SafariViewControllerClosed",
                [this](const NSNotification&) { openSafariViewControllerWithURL(); });
        }
        return VAVIVE::jsTrue();
    }
    openSafariViewControllerWithURL();
    return VAVIVE::jsTrue();
}

bool davoOpenBrowser::openTheDefaultWay() {
    UIApplication& application = UIApplication::sharedApplication();
    // A missing URL, or one the system has no app for, answers false and nothing is opened. The
    // null handler below means the outcome of the opening itself is not reported.
    if (!savedURL_ || !application.canOpenURL(savedURL_)) return false;
    application.openURL(savedURL_, Value(), nullptr);
    return true;
}

void davoOpenBrowser::openSafariViewControllerWithURL() {
    DAVO& runtime = DAVO::instance();
    // Both callbacks are in the runtime before the browser is presented, so they are in place for
    // whatever the delegate is told.
    runtime.setSafariViewControllerCompletionCallback(savedCompletionCallback_);
    runtime.setSafariViewControllerFailureCallback(savedFailureCallback_);

    auto window = UIApplication::sharedApplication().keyWindow();
    auto presenter = window ? window->rootViewController() : nullptr;
    // UIKit does not present from a controller that is already presenting, so the page it presents
    // becomes the presenter.
    if (presenter && presenter->presentedViewController()) presenter = presenter->presentedViewController();

    auto browser = std::make_shared<SFSafariViewController>(savedURL_);
    runtime.setSafariViewController(browser);
    browser->setDelegate(runtimeAsDelegate());
    if (presenter) presenter->presentViewController(browser, true, nullptr);

    // Once the page has opened, a later closing must not open it again. Resetting the token also
    // makes isWaiting() false; on the immediate path there may be no token to remove.
    if (closedObserver_) NSNotificationCenter::defaultCenter().removeObserver(*closedObserver_);
    closedObserver_.reset();
}
