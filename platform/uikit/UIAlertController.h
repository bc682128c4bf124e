#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/OutsideTapTarget.h"
#include "platform/uikit/UIAlertAction.h"
#include "platform/uikit/UIViewController.h"

class UITextField;
class UIView;

enum class UIAlertControllerStyle { ActionSheet, Alert };

// The system's alert and action sheet: a title (the controller's), a message, buttons in the
// order added and, for alerts, text fields, shown one under the other as views once it is
// presented. The user's tap on a button dismisses the alert and then runs the handler.
class UIAlertController : public UIViewController, public OutsideTapTarget {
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

    void loadView() override;
    // An alert is centred in the window, above the keyboard while that shows.
    CGRect frameOfPresentedViewInWindow(const UIWindow& window) override;
    // Names the container beside it after it.
    void viewDidAppear(bool animated) override;
    // A tap beside it does nothing: only its buttons close it.
    std::shared_ptr<UIView> outsideTapContent() const override { return viewIfLoaded(); }
    std::optional<std::string> outsideTapRefusal() const override;

    // Lays the title, the message (each when there is one) and the fields one under the other
    // at the top of an alert's view, as every alert shows them: the title in the bold system
    // font and the message in the smaller one, each centred and wrapped over as many lines as it
    // needs at the alert's width. Answers the height they take. When the alert, with the
    // `heightBelow` points that go under them (its buttons), would be taller than the screen
    // leaves it (UIAlertPresentation::tallestAlert), the texts scroll inside the height that is
    // left, so that the fields and what goes under them stay in sight.
    static double stackTexts(UIView& view, const std::string& title, const std::string& message,
                             const std::vector<std::shared_ptr<UITextField>>& fields, double heightBelow = 0);

private:
    std::string message_;
    UIAlertControllerStyle preferredStyle_ = UIAlertControllerStyle::Alert;
    std::vector<std::shared_ptr<UIAlertAction>> actions_;
    std::vector<std::shared_ptr<UITextField>> textFields_;
};
