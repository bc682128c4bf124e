/*
 * Sets up the application at launch and then routes system events to the managers, to the script
 * callbacks held by DAVO, or to notification observers. Launch fills the root view controller, the
 * window and the tap recognizer, in that order, and later methods use those members without
 * testing them. Touches are reported through a recognizer that is switched on and off by
 * notification. A share hand-off begins as a folder path in the app group's defaults, is picked up
 * when the app becomes active, is checked against the group's container, and ends as a list of
 * file paths given to the scripts.
 */
#include "app/shell/TallyvaneAppDelegate.h"

#include <array>
#include <filesystem>

#include "app/account/AppleIdentityManager.h"
#include "app/account/GoogleIdentityManager.h"
#include "app/events/DeepLinkManager.h"
#include "app/events/PushNotificationManager.h"
#include "app/hybrid/BootSplashAwareUIWindow.h"
#include "app/hybrid/RCTBootSplash.h"
#include "app/pagecore/TallyvaneRootViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/AppConfiguration.h"
#include "app/runtime/DAVO.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "app/shell/BackgroundTaskManager.h"
#include "app/shell/NavigationManager.h"
#include "app/shell/SlidingMenuViewController.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/analytics/AnalyticsApp.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSUserActivity.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/html/HTMLRendererFonts.h"
#include "platform/jshost/RCTAppDependencyProvider.h"
#include "platform/network/ImageLoadingConfiguration.h"
#include "platform/security/Keychain.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIApplicationShortcutItem.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationBarAppearance.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIStoryboard.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UITouch.h"
#include "platform/uikit/UIViewController.h"

namespace {
// The launch picture: the initial scene of the storyboard "BootSplash", shown by the boot splash
// over the window at launch and over the new app's root view while it starts.
[[maybe_unused]] const bool kBootSplashSceneRegistered = [] {
    // The constant exists for this side effect: its initializer registers the scene before any
    // function of this file runs, so launch can ask for "BootSplash" by name.
    UIStoryboard::registerScene(
        "BootSplash", "BootSplash",
        [] {
            auto controller = std::make_shared<UIViewController>();
            controller->view()->setBackgroundColor(UIColorTallyvane::warmer());
            controller->view()->setAccessibilityIdentifier("BootSplash");
            return controller;
        },
        true);
    return true;
}();
}  // namespace

// The program entry picks its delegate by a string, so the class has to be in the registry under
// its own name.
TALLYVANE_REGISTER_CLASS(TallyvaneAppDelegate);

namespace {
// This one is observed here; the three names after it are posted from here. Notifications are
// matched by their text, so a changed string silently cuts off the other side.
constexpr const char* kEnableInterceptionNotification = "NotificationEnableUserTappedWindowInterception";
constexpr const char* kUserTappedWindowNotification = "NotificationUserTappedWindow";
constexpr const char* kStatusBarFrameChangedNotification = "DAVONotificationStatusBarFrameHasChanged";
constexpr const char* kSafariViewControllerClosedNotification = "SafariViewControllerClosed";
// Key in the app group's defaults whose value is the path of the shared folder. Its mere presence
// marks a waiting hand-off.
constexpr const char* kShareFileKey = "ShareFile";
// The folder's name inside the app group's container. handleShareExtension turns away any path
// that does not lead to it, so the extension must write to the same name.
constexpr const char* kSharedFilesFolder = "sharedFiles";
// Settings shared with the share extension, overriding the build's in the bundle.
constexpr const char* kAppGroupIdentifierKey = "APP_GROUP_ID";
constexpr const char* kAppURLSchemeKey = "APP_URL_SCHEME";
// Lets the scripts finish what activation started before they get the shared files.
constexpr double kShareExtensionCallbackDelay = 0.5;
// Tested in this order; only the end of the shortcut's type is compared.
constexpr std::array<const char*, 4> kQuickActionSuffixes = {"Capturely", "ManuallyCreate", "StartGPS",
                                                             "StopGPS"};

// The length test comes first because the sizes are unsigned: for a shorter text the subtraction
// would wrap to a huge position and compare would throw. "app.StartGPS" has 12 characters and the
// suffix 8, so the comparison starts at 4.
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The result can be null, and both callers test for that.
std::shared_ptr<NSUserDefaults> sharedDefaults() {
    return NSUserDefaults::suite(TallyvaneAppDelegate::appGroupIdentifier());
}
}  // namespace

// Launch

bool TallyvaneAppDelegate::applicationDidFinishLaunchingWithOptions(UIApplication& application,
                                                                    const Value& launchOptions) {
    RCTAppDelegate::applicationDidFinishLaunchingWithOptions(application, launchOptions);
    setDependencyProvider(std::make_shared<RCTAppDependencyProvider>());
    DAVOLogManager::init();
    // The order matters from here: initWindow installs rootViewController_, and the boot splash
    // and the tap recognizer are then attached to window_.
    initRootViewController();
    initWindow();
    RCTBootSplash::initWithStoryboard("BootSplash", window_);
    setupWindowTapGestureRecognizer();
    setUpAppearanceDefaults();
    // Has to follow the recognizer's setup, since the observer uses windowTapRecognizer_ without a
    // null test. Standing before the script runtime loads, it also hears a request posted during
    // loading.
    subscribeToEvents();
    AnalyticsApp::configure();
    HTMLRendererFonts::setOverrideFontName("TallyvaneNeue-Regular", "TallyvaneNeue", false, false);
    HTMLRendererFonts::setOverrideFontName("TallyvaneNeue-Bold", "TallyvaneNeue", true, false);
    // Items stored with this default stay readable while the device is locked, once it has been
    // unlocked after a restart. Code that runs in the background depends on that.
    Keychain::setDefaultAccessibility(KeychainAccessibility::AfterFirstUnlock);
    // The pictures the platform's image views load say who asks, as the app's own requests do.
    ImageLoadingConfiguration::setUserAgent(AppConfiguration::userAgent());
    DAVO::instance().load();
    BackgroundTaskManager::setup();
    return true;
}

std::optional<std::string> TallyvaneAppDelegate::bundleURL() const {
    return getBundleURL();
}
std::optional<std::string> TallyvaneAppDelegate::sourceURLForBridge() const {
    return getBundleURL();
}

std::optional<std::string> TallyvaneAppDelegate::getBundleURL() const {
    // The answer is a file path, despite the method's name.
    return NSBundle::mainBundle().pathForResource("main", "jsbundle");
}

void TallyvaneAppDelegate::initRootViewController() {
    rootViewController_ = std::make_shared<TallyvaneRootViewController>();
    rootViewController_->view()->setBackgroundColor(UIColorTallyvane::warmer());
    // The override reaches child view controllers too, so the pages inside this one stay light
    // when the system is in dark mode.
    rootViewController_->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::Light);
}

void TallyvaneAppDelegate::initWindow() {
    window_ = std::make_shared<BootSplashAwareUIWindow>(UIScreen::mainScreen().bounds());
    window_->setAutoresizesSubviews(true);
    window_->setRootViewController(rootViewController_);
    window_->makeKeyAndVisible();
}

void TallyvaneAppDelegate::setupWindowTapGestureRecognizer() {
    windowTapRecognizer_ = std::make_shared<UITapGestureRecognizer>();
    // sharedFromThis needs a delegate that a shared_ptr already owns, so this step cannot move
    // into the constructor.
    windowTapRecognizer_->setDelegate(sharedFromThis<TallyvaneAppDelegate>());
    // Starts off, so touches are not announced until a notification asks for it. No action is
    // attached: the recognizer serves only to have its delegate asked about touches.
    windowTapRecognizer_->setEnabled(false);
    window_->addGestureRecognizer(windowTapRecognizer_);
}

// Appearance proxies act on views as they enter a window and leave those already shown unchanged,
// so this runs before the script runtime is loaded.
void TallyvaneAppDelegate::setUpAppearanceDefaults() {
    auto appearance = std::make_shared<UINavigationBarAppearance>();
    appearance->configureWithOpaqueBackground();
    appearance->setBackgroundColor(UIColorTallyvane::background());
    appearance->setTitleTextAttributes(
        {UIFontTallyvane::appFontBoldOfSize(18), UIColorTallyvane::brandDarkGreen()});
    // Without a shadow colour the bar draws no hairline along its bottom edge.
    appearance->setShadowColor(nullptr);
    UINavigationBar::appearance().standardAppearance = appearance;
    // The same object fills both slots, so the bar looks alike whether content is scrolled beneath
    // it or rests at its top edge.
    UINavigationBar::appearance().scrollEdgeAppearance = appearance;
    // No extra space above section headers.
    UITableView::appearance().sectionHeaderTopPadding = 0;
}

void TallyvaneAppDelegate::subscribeToEvents() {
    // A weak pointer keeps the observer block from extending the delegate's life; a notification
    // arriving after its end does nothing.
    std::weak_ptr<TallyvaneAppDelegate> weak = sharedFromThis<TallyvaneAppDelegate>();
    NSNotificationCenter::defaultCenter().addObserver(
        weak, kEnableInterceptionNotification, [weak](const NSNotification& notification) {
            if (auto self = weak.lock()) self->onNotificationEnableUserTappedWindowInterception(notification);
        });
}

std::shared_ptr<UIWindow> TallyvaneAppDelegate::window() const {
    return window_;
}

// Events from outside

void TallyvaneAppDelegate::applicationPerformActionForShortcutItem(
    UIApplication& application, const UIApplicationShortcutItem& shortcutItem,
    std::function<void(bool)> completionHandler) {
    // An open menu is closed before the type is looked at, so this happens for an unknown shortcut
    // too.
    if (auto menu = ViewManager::getSlidingMenuViewController(); menu && menu->isLeftPanelOpen())
        menu->closeLeftPanel();
    bool handled = false;
    for (const char* suffix : kQuickActionSuffixes) {
        if (endsWith(shortcutItem.type(), suffix)) {
            // The scripts get the matched suffix, not the whole type: "app.StopGPS" arrives as
            // "StopGPS". The action counts as handled once the callback has been called, whatever
            // it returns.
            VAVIVE::callFunction(DAVO::instance().quickActionCallback(), {Value(suffix)});
            handled = true;
            break;
        }
    }
    if (!handled) {
        DAVOLogManager::logAlert(
            DAVOLogManager::logMessage("Shortcut path not found for %@", {shortcutItem.type()}));
    }
    // Calling an empty std::function throws, hence the test.
    if (completionHandler) completionHandler(handled);
}

bool TallyvaneAppDelegate::applicationContinueUserActivity(
    UIApplication& application, const std::shared_ptr<NSUserActivity>& userActivity,
    RestorationHandler restorationHandler) {
    // Apple sign-in sees the link first, and only what it declines goes on as a universal link. A
    // null activity skips this test and is passed on as it is.
    if (userActivity && AppleIdentityManager::handle(userActivity->webpageURL())) return true;
    return DeepLinkManager::handleUniversalLink(userActivity);
}

bool TallyvaneAppDelegate::applicationOpenURL(UIApplication& application, const std::shared_ptr<NSURL>& url,
                                              const Value& options) {
    auto browser = DAVO::instance().safariViewController();
    if (!browser) return GoogleIdentityManager::handle(url) || (url && url->scheme() == appURLScheme());
    // The rest waits until the browser has gone. The stored browser is cleared before the
    // notification is posted, so observers no longer find one, and neither does the next URL. The
    // block holds its own pointer to the URL, which keeps it alive until then.
    browser->dismissViewControllerAnimated(true, [url] {
        DAVO::instance().setSafariViewController(nullptr);
        NSNotificationCenter::defaultCenter().postNotificationName(kSafariViewControllerClosedNotification);
        // A URL that Apple sign-in takes ends here. Any other goes to the scripts as text, a null
        // one as an empty string.
        if (AppleIdentityManager::handle(url)) return;
        VAVIVE::callFunction(DAVO::instance().safariViewControllerCompletionCallback(),
                             {Value(url ? url->absoluteString() : std::string())});
    });
    // Given before the block above has routed the URL, so the answer does not tell whether anyone
    // used it.
    return true;
}

void TallyvaneAppDelegate::applicationDidRegisterForRemoteNotificationsWithDeviceToken(
    UIApplication& application, const std::vector<std::uint8_t>& deviceToken) {
    PushNotificationManager::sharedManager().didRegisterForRemoteNotificationsWith(deviceToken);
}

void TallyvaneAppDelegate::applicationDidFailToRegisterForRemoteNotificationsWithError(
    UIApplication& application, const NSError& error) {
    PushNotificationManager::sharedManager().didFailToRegisterForRemoteNotificationsWith(error);
}

void TallyvaneAppDelegate::applicationDidReceiveRemoteNotification(
    UIApplication& application, const Value& userInfo,
    std::function<void(UIBackgroundFetchResult)> completionHandler) {
    // The completion is moved along, so calling it becomes the push manager's duty; the system
    // waits for that call to end the background fetch.
    PushNotificationManager::sharedManager().didReceiveRemoteNotificationWithUserInfo(
        userInfo, std::move(completionHandler));
}

void TallyvaneAppDelegate::applicationDidChangeStatusBarFrame(UIApplication& application,
                                                              const CGRect& oldStatusBarFrame) {
    // The old frame is not passed on: observers get the delegate as the object and must read the
    // current frame themselves.
    NSNotificationCenter::defaultCenter().postNotificationName(kStatusBarFrameChangedNotification,
                                                               sharedFromThis<TallyvaneAppDelegate>());
}

void TallyvaneAppDelegate::applicationDidBecomeActive(UIApplication& application) {
    PushNotificationManager::sharedManager().applicationDidBecomeActive();
    // Activation comes at launch and at each return to the foreground, so a share is picked up
    // whether it started the app or found it suspended.
    if (isLaunchedFromShareExtension()) handleShareExtension();
}

// Window tap interception

bool TallyvaneAppDelegate::gestureRecognizerShouldReceiveTouch(UIGestureRecognizer& recognizer,
                                                               const std::shared_ptr<UITouch>& touch) {
    // Being asked is itself the signal. The recognizer is refused the touch, so it can neither
    // recognise a tap nor cancel the touch for the views below.
    NSNotificationCenter::defaultCenter().postNotificationName(kUserTappedWindowNotification, touch);
    return false;
}

void TallyvaneAppDelegate::onNotificationEnableUserTappedWindowInterception(
    const NSNotification& notification) {
    const Value* enable = notification.userInfo.find("enableInterception");
    // Only a boolean true switches interception on; a missing key, another type or false switches
    // it off.
    windowTapRecognizer_->setEnabled(enable && enable->isBool() && enable->asBool());
}

// Share hand-off

std::string TallyvaneAppDelegate::appGroupIdentifier() {
    // The defaults and the container are both looked up with this identifier, so the stored path
    // and the folder it is compared with belong to the same group.
    return NSBundle::mainBundle().stringForInfoDictionaryKey(kAppGroupIdentifierKey, TALLYVANE_APP_GROUP_ID);
}

std::string TallyvaneAppDelegate::appURLScheme() {
    return NSBundle::mainBundle().stringForInfoDictionaryKey(kAppURLSchemeKey, TALLYVANE_APP_URL_SCHEME);
}

bool TallyvaneAppDelegate::isLaunchedFromShareExtension() const {
    auto defaults = sharedDefaults();
    // The value's type is not checked here: a malformed entry also counts as waiting, and
    // handleShareExtension then removes and logs it.
    return defaults && defaults->objectForKey(kShareFileKey).has_value();
}

void TallyvaneAppDelegate::handleShareExtension() {
    auto defaults = sharedDefaults();
    std::optional<Value> folderValue = defaults ? defaults->objectForKey(kShareFileKey) : std::nullopt;
    // Taken once: a later activation without a new share finds nothing.
    if (defaults) defaults->removeObjectForKey(kShareFileKey);
    // A value that is not a string becomes empty and so ends like a missing one.
    std::string folder = folderValue && folderValue->isString() ? folderValue->asString() : std::string();
    if (folder.empty()) {
        SystemLog::write("handleShareExtension Missing 'folder' in shareExtensionData");
        return;
    }
    // Only the share extension's own folder is listed: any other path, or a link in its place,
    // would hand the scripts the names of files that were never shared.
    auto container = AppContainer::containerForApplicationGroup(appGroupIdentifier());
    // The empty last component gives both sides a trailing slash before normalizing:
    // "/g/sharedFiles" and "/g/x/../sharedFiles" both become "/g/sharedFiles/". This works on the
    // text alone, which is why the directory on disk is tested separately.
    auto asFolder = [](const std::filesystem::path& path) { return (path / "").lexically_normal(); };
    if (!container || asFolder(folder) != asFolder(std::filesystem::path(*container) / kSharedFilesFolder) ||
        !FileSystem::isRealDirectory(folder)) {
        SystemLog::write(
            "handleShareExtension Ignoring a 'folder' that is not the app group's shared folder");
        return;
    }
    auto names = FileSystem::contentsOfDirectory(folder);
    // A listing that failed and an empty folder end alike, without a call to the scripts.
    if (!names || names->empty()) {
        SystemLog::write("handleShareExtension Failed to find files in 'sharedFilesFolderPath'");
        return;
    }
    SystemLog::write("handleShareExtension shared " + std::to_string(names->size()) + " files");
    Value::Array paths;
    for (const std::string& name : *names) {
        std::string path = folder + "/" + name;
        // A file may vanish after the listing, so each is looked up again and a missing one is
        // logged and left out. If all are gone, the scripts still get a call, with an empty list.
        if (FileSystem::exists(path)) {
            paths.push_back(Value(path));
        } else {
            SystemLog::write("handleShareExtension: Failed to find file " + path);
        }
    }
    // The block copies the paths because the local list is gone by the time it runs.
    RunLoop::main().after(kShareExtensionCallbackDelay,
                          [paths] { DAVO::instance().callExtensionCallback(Value(paths)); });
}
