#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/foundation/NSURL.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/TitledActionTarget.h"
#include "platform/uikit/UIPopoverPresentationController.h"
#include "platform/uikit/UIViewController.h"

// The system's share sheet. Headless: it offers no real activities; the user's choice (an
// activity by its type, or Cancel) comes in through the driver. Its view shows the "Cancel"
// button a person taps to leave it, as the platform's sheet does. The sheet dismisses itself
// and then reports through the completion handler. On a tablet it is presented as a popover.
class UIActivityViewController : public UIViewController, public TitledActionTarget {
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

    // The user shares through an activity of that type, or cancels. False when the sheet is not
    // presented.
    bool performActivity(const std::string& activityType);
    bool cancel();
    // An activity by its type, or "Cancel".
    bool tapActionTitled(const std::string& title) override {
        return title == "Cancel" ? cancel() : performActivity(title);
    }

    void loadView() override;

private:
    bool finish(std::optional<std::string> activityType, bool completed);

    std::vector<ActivityItem> activityItems_;
    CompletionWithItemsHandler completion_;
    Value::Dictionary values_;
};
