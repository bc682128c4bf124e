#include "platform/driver/AppDriver.h"

#include <optional>
#include <utility>

#include "platform/components/pickers/ActionSheetStringPicker.h"
#include "platform/components/sidemenu/SideMenuSettings.h"
#include "platform/driver/ViewTreeDumper.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIGestureEnvironment.h"
#include "platform/uikit/UIImagePickerController.h"
#include "platform/uikit/UIInputAccessoryHost.h"
#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UIMenuController.h"
#include "platform/uikit/UIPasteboard.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIViewAnimator.h"
#include "platform/uikit/UIWindow.h"

namespace {
UIApplication& application() {
    return UIApplication::sharedApplication();
}
}  // namespace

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

void AppDriver::layOutShownWindows() {
    for (const auto& window : ViewFinder::shownWindowsFrontFirst()) window->layoutIfNeeded();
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
    KeyboardDriver::reset();
    UIInputAccessoryHost::reset();
    UIPasteboard::generalPasteboard().reset();
    UIMenuController::sharedMenuController().reset();
    ActionSheetStringPicker::reset();
    UIImagePickerController::resetAvailability();
}
