#include "app/capture/UIViewControllerCustomImagePickerAnimation.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewController.h"

namespace {
[[maybe_unused]] const bool kLoaded = (UIViewControllerCustomImagePickerAnimation::load(), true);
}  // namespace

void UIViewControllerCustomImagePickerAnimation::load() {
    static const bool installed = [] {
        UIViewController::setWillAppearHook(
            &UIViewControllerCustomImagePickerAnimation::pickerAwareViewWillAppear);
        return true;
    }();
    (void)installed;
}

void UIViewControllerCustomImagePickerAnimation::pickerAwareViewWillAppear(UIViewController& controller,
                                                                           bool) {
    if (!DAVOUtils::isIpad() || !DAVOUtils::isLandscape()) return;
    if (NSStringFromClassOf(controller) != "UISnapshotModalViewController") return;
    DAVOLogManager::logInfo(
        "Using the UISnapshotModalViewController view alpha hack to prevent weird pop transition on "
        "UIImagePickerController");
    controller.view()->setAlpha(0);
}
