/*
 * Hooks into the will-appear step of view controllers and turns one system page transparent while
 * a tablet is in landscape. A static initializer installs the hook object, which passes each
 * appearance on to pickerAwareViewWillAppear, where the device, the orientation and the class name
 * are tested in turn.
 */
#include "app/capture/UIViewControllerCustomImagePickerAnimation.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/ViewControllerWillAppearHook.h"

namespace {
class PickerAwareWillAppearHook final : public ViewControllerWillAppearHook {
public:
    void controllerWillAppear(UIViewController& controller, bool animated) override {
        UIViewControllerCustomImagePickerAnimation::pickerAwareViewWillAppear(controller, animated);
    }
};

// Initializing this constant is what runs load(); the comma expression only gives it a value to
// hold.
[[maybe_unused]] const bool kLoaded = (UIViewControllerCustomImagePickerAnimation::load(), true);
}  // namespace

void UIViewControllerCustomImagePickerAnimation::load() {
    // The function's static makes installation happen once, even if load() is called again.
    static const bool installed = ViewControllerWillAppearHook::setSharedAtLoad<PickerAwareWillAppearHook>();
    (void)installed;
}

void UIViewControllerCustomImagePickerAnimation::pickerAwareViewWillAppear(UIViewController& controller,
                                                                           bool) {
    if (!DAVOUtils::isIpad() || !DAVOUtils::isLandscape()) return;
    // The page is recognized by its class name as text, so the comparison has to match exactly.
    if (NSStringFromClassOf(controller) != "UISnapshotModalViewController") return;
    DAVOLogManager::logInfo(
        "Using the UISnapshotModalViewController view alpha hack to prevent weird pop transition on "
        "UIImagePickerController");
    controller.view()->setAlpha(0);
}
