#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/components/alerts/AlertAction.h"
#include "platform/uikit/OutsideTapTarget.h"
#include "platform/uikit/UIViewController.h"

class UITextField;
class UIView;

enum class AlertControllerStyle { Alert, ActionSheet };

// The alert package's alert and action-sheet controller: a title, a message, text fields, a
// content view for custom views between the message and the buttons, and buttons in the order
// added, shown one under the other as views once it is presented. The user's tap on a button
// dismisses it and then runs the button's handler.
class AlertController : public UIViewController, public OutsideTapTarget {
public:
    AlertController(std::string title, std::string message, AlertControllerStyle style);

    const std::string& message() const { return message_; }
    AlertControllerStyle preferredStyle() const { return preferredStyle_; }

    void addAction(const std::shared_ptr<AlertAction>& action);
    const std::vector<std::shared_ptr<AlertAction>>& actions() const { return actions_; }
    // The field is made, configured by the handler, and shown in order.
    void addTextField(
        const std::function<void(const std::shared_ptr<UITextField>&)>& configurationHandler = nullptr);
    const std::vector<std::shared_ptr<UITextField>>& textFields() const { return textFields_; }
    // Where custom views go; it sizes to what its constraints ask.
    const std::shared_ptr<UIView>& contentView() const { return contentView_; }

    // The user taps the button: false when it is disabled or the alert is not presented.
    bool tapAction(const std::shared_ptr<AlertAction>& action);
    // The first enabled button with that title.
    std::shared_ptr<AlertAction> actionWithTitle(const std::string& title) const;

    void loadView() override;
    // An alert is centred in the window, above the keyboard while that shows.
    CGRect frameOfPresentedViewInWindow(const UIWindow& window) override;
    // Names the container beside it after it.
    void viewDidAppear(bool animated) override;
    // A tap beside it does nothing: only its buttons close it.
    std::shared_ptr<UIView> outsideTapContent() const override { return viewIfLoaded(); }
    std::optional<std::string> outsideTapRefusal() const override;

private:
    std::string message_;
    AlertControllerStyle preferredStyle_;
    std::vector<std::shared_ptr<AlertAction>> actions_;
    std::vector<std::shared_ptr<UITextField>> textFields_;
    std::shared_ptr<UIView> contentView_;
};
