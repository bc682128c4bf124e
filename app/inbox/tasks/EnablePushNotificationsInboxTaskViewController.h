#pragma once

#include <optional>
#include <string>

#include "app/inbox/tasks/SubmitButtonImageTaskViewController.h"

// The inbox card that invites the user to turn on push notifications (type
// "EnablePushNotifications"): the top title, the picture "inbox_enable_notifications" at its
// height plus 24, fitted, the title apart from the message, and one button titled from the data's
// "choices"; each press submits 0, asking for no permission itself. The dismiss button reads
// "No, I'll frequently check for changes". Main thread only.
class EnablePushNotificationsInboxTaskViewController : public SubmitButtonImageTaskViewController {
public:
    using SubmitButtonImageTaskViewController::SubmitButtonImageTaskViewController;

    // "<text>, <description in lower case>" of the last choice, "Yes" and "alert me when
    // needed" standing in for what it lacks; "Yes, alert me when needed" without choices.
    std::optional<std::string> buttonTitle() override;
    std::string getImageName() override;
    UIViewContentMode headerImageContentMode() override;
    bool combinesTitleAndMessage() override;
    void setUpBottomView() override;
    void viewDidLoad() override;
};
