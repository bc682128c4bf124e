#include "platform/uikit/UIActivityViewController.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIScreen.h"

namespace {
constexpr double kCancelWidth = 80;
constexpr double kCancelHeight = 44;
constexpr double kMargin = 8;
}  // namespace

UIActivityViewController::UIActivityViewController(std::vector<ActivityItem> activityItems)
    : activityItems_(std::move(activityItems)) {
    if (UIDevice::currentDevice().userInterfaceIdiom() == UIUserInterfaceIdiom::Pad)
        setModalPresentationStyle(UIModalPresentationStyle::Popover);
}

// The sheet with its Cancel button at the top right; the presentation gives it its frame.
void UIActivityViewController::loadView() {
    CGRect bounds = UIScreen::mainScreen().bounds();
    auto view = std::make_shared<UIView>(bounds);
    auto cancelButton = std::make_shared<UIButton>(
        CGRect(bounds.width() - kCancelWidth - kMargin, kMargin, kCancelWidth, kCancelHeight));
    cancelButton->setTitle("Cancel", UIControlStateNormal);
    cancelButton->setAutoresizingMask(UIViewAutoresizingFlexibleLeftMargin);
    std::weak_ptr<UIActivityViewController> weak = sharedFromThis<UIActivityViewController>();
    cancelButton->addTarget(
        std::weak_ptr<void>(),
        [weak] {
            if (auto sheet = weak.lock()) sheet->cancel();
        },
        UIControlEventTouchUpInside);
    view->addSubview(cancelButton);
    setView(view);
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
