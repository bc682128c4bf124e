#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/foundation/NSURL.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UIPopoverPresentationController.h"
#include "platform/uikit/UIViewController.h"

// The activity that puts the shared items on the pasteboard.
inline constexpr const char* UIActivityTypeCopyToPasteboard = "UIActivityTypeCopyToPasteboard";

// The system's share sheet. Headless: of the platform's activities it offers the one a person
// can finish on this machine, "Copy", which puts the shared items on the pasteboard, beside the
// "Cancel" button that leaves the sheet. The sheet dismisses itself and then reports through the
// completion handler. On a tablet it is presented as a popover.
class UIActivityViewController : public UIViewController {
public:
    // Text, a URL, or data (an image's JPEG, for instance).
    using ActivityItem = std::variant<std::string, std::shared_ptr<NSURL>, Value::Data>;
    using CompletionWithItemsHandler =
        std::function<void(const std::optional<std::string>& activityType, bool completed)>;

    explicit UIActivityViewController(std::vector<ActivityItem> activityItems);

    const std::vector<ActivityItem>& activityItems() const { return activityItems_; }
    void setCompletionWithItemsHandler(CompletionWithItemsHandler handler) {
        completion_ = std::move(handler);
    }

    // Key-value coding of the sheet's settings ("Subject", for instance).
    void setValueForKey(const Value& value, const std::string& key) { values_.set(key, value); }
    Value valueForKey(const std::string& key) const;

    void loadView() override;

private:
    // Copy: every shared item on the pasteboard, one item each; then the share is complete.
    bool copyToPasteboard();
    bool cancel();
    bool finish(std::optional<std::string> activityType, bool completed);

    std::vector<ActivityItem> activityItems_;
    CompletionWithItemsHandler completion_;
    Value::Dictionary values_;
};
