#include "platform/uikit/UIActivityViewController.h"

#include "platform/uikit/UIDevice.h"

UIActivityViewController::UIActivityViewController(std::vector<ActivityItem> activityItems)
    : activityItems_(std::move(activityItems)) {
    if (UIDevice::currentDevice().userInterfaceIdiom() == UIUserInterfaceIdiom::Pad)
        setModalPresentationStyle(UIModalPresentationStyle::Popover);
}

Value UIActivityViewController::valueForKey(const std::string& key) const {
    const Value* value = values_.find(key);
    return value ? *value : Value();
}

bool UIActivityViewController::performActivity(const std::string& activityType) {
    return finish(activityType, true);
}

bool UIActivityViewController::cancel() {
    return finish(std::nullopt, false);
}

bool UIActivityViewController::finish(std::optional<std::string> activityType, bool completed) {
    if (!presentingViewController() || isBeingDismissed()) return false;
    auto self = sharedFromThis<UIActivityViewController>();
    dismissViewControllerAnimated(true, [self, activityType = std::move(activityType), completed] {
        if (self->completion_) self->completion_(activityType, completed);
    });
    return true;
}
