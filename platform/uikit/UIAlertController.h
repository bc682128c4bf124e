#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/TitledActionTarget.h"
#include "platform/uikit/UIAlertAction.h"
#include "platform/uikit/UIViewController.h"

class UITextField;

enum class UIAlertControllerStyle { ActionSheet, Alert };

// The system's alert and action sheet: a title (the controller's), a message, buttons in the
// order added and, for alerts, text fields. Presented like any controller; the user's tap on a
// button (tapAction, which the driver calls) dismisses the alert and then runs the handler.
class UIAlertController : public UIViewController, public TitledActionTarget {
public:
    UIAlertController() = default;
    UIAlertController(std::string title, std::string message, UIAlertControllerStyle style)
        : message_(std::move(message)), preferredStyle_(style) {
        setTitle(std::move(title));
    }
    static std::shared_ptr<UIAlertController> alertControllerWithTitle(std::string title, std::string message,
                                                                       UIAlertControllerStyle style) {
        return std::make_shared<UIAlertController>(std::move(title), std::move(message), style);
    }

    const std::string& message() const { return message_; }
    void setMessage(std::string message) { message_ = std::move(message); }
    UIAlertControllerStyle preferredStyle() const { return preferredStyle_; }

    void addAction(const std::shared_ptr<UIAlertAction>& action);
    const std::vector<std::shared_ptr<UIAlertAction>>& actions() const { return actions_; }
    // Alerts only: the field is made, configured by the handler, and shown in order.
    void addTextFieldWithConfigurationHandler(
        const std::function<void(const std::shared_ptr<UITextField>&)>& configurationHandler);
    const std::vector<std::shared_ptr<UITextField>>& textFields() const { return textFields_; }

    // The user taps the button: false when it is disabled or the alert is not presented.
    bool tapAction(const std::shared_ptr<UIAlertAction>& action);
    // The first enabled button with that title.
    std::shared_ptr<UIAlertAction> actionWithTitle(const std::string& title) const;
    bool tapActionTitled(const std::string& title) override { return tapAction(actionWithTitle(title)); }

    void loadView() override;

private:
    std::string message_;
    UIAlertControllerStyle preferredStyle_ = UIAlertControllerStyle::Alert;
    std::vector<std::shared_ptr<UIAlertAction>> actions_;
    std::vector<std::shared_ptr<UITextField>> textFields_;
};
