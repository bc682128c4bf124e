/*
 * Collects the texts, fields and actions of an alert, and turns them into views when loadView
 * runs. Title, message and fields are stacked by frame, while the content view and the buttons
 * hang below them in a chain of constraints. A tap on a button goes through tapAction, which
 * dismisses the alert and runs the action's handler when the dismissal completes. The controller
 * must be owned by a shared_ptr, because loading and tapping take shared references to it.
 */
#include "platform/components/alerts/AlertController.h"

#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIAlertController.h"
#include "platform/uikit/UIAlertPresentation.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIView.h"

namespace {
constexpr double kAlertWidth = 270;
constexpr double kFieldHeight = 30;
constexpr double kButtonHeight = 44;
}  // namespace

AlertController::AlertController(std::string title, std::string message, AlertControllerStyle style)
    : message_(std::move(message)),
      preferredStyle_(style),
      contentView_(std::make_shared<UIView>(CGRect(0, 0, kAlertWidth, 0))) {
    setTitle(std::move(title));
    // Its height comes from the constraints of the custom views inside it, not from the
    // zero-height frame it starts with.
    contentView_->setTranslatesAutoresizingMaskIntoConstraints(false);
}

void AlertController::addAction(const std::shared_ptr<AlertAction>& action) {
    // Null is dropped here, so the loops over the actions need no check of their own.
    if (action) actions_.push_back(action);
}

void AlertController::addTextField(
    const std::function<void(const std::shared_ptr<UITextField>&)>& configurationHandler) {
    auto field = std::make_shared<UITextField>(
        CGRect(0, kFieldHeight * textFields_.size(), kAlertWidth, kFieldHeight));
    // Runs before the field joins the list, so textFields() does not yet contain it inside the
    // handler.
    if (configurationHandler) configurationHandler(field);
    textFields_.push_back(field);
    if (auto shown = viewIfLoaded()) shown->addSubview(field);
}

// The title, the message and the fields, then the content view, and under it a button for each
// action, one under the other.
void AlertController::loadView() {
    auto view = std::make_shared<UIView>(CGRect(0, 0, kAlertWidth, 0));
    // Measured first, because stackTexts is told how much height will follow the texts. With
    // content 50 high and two actions that is 50 + 2 * 44 = 138.
    double contentHeight = contentView_->systemLayoutSizeFittingSize(CGSize{kAlertWidth, 0}).height;
    // y is where the texts end and the content view begins.
    double y = UIAlertController::stackTexts(*view, title(), message_, textFields_,
                                             contentHeight + kButtonHeight * actions_.size());
    view->setFrame(CGRect(0, 0, kAlertWidth, y));
    setView(view);
    view->addSubview(contentView_);
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints{
        contentView_->topAnchor().constraintEqualToAnchor(view->topAnchor(), y),
        contentView_->leadingAnchor().constraintEqualToAnchor(view->leadingAnchor()),
        contentView_->trailingAnchor().constraintEqualToAnchor(view->trailingAnchor()),
    };
    // The alert owns its view, which holds the buttons, so a strong reference in their closures
    // would form a cycle and keep the alert alive.
    std::weak_ptr<AlertController> weak = sharedFromThis<AlertController>();
    // The first button hangs from the content view's bottom and each later one from the button
    // before it, so the buttons move down as the content grows.
    std::shared_ptr<UIView> above = contentView_;
    for (const auto& action : actions_) {
        std::weak_ptr<AlertAction> weakAction = action;
        auto button = UIButton::buttonWithTitle(action->title(), [weak, weakAction] {
            if (auto alert = weak.lock()) alert->tapAction(weakAction.lock());
        });
        button->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Read once, at loading. If the action is disabled later, tapAction still refuses the tap,
        // as it reads the action's own flag.
        button->setEnabled(action->isEnabled());
        view->addSubview(button);
        constraints.push_back(button->topAnchor().constraintEqualToAnchor(above->bottomAnchor()));
        constraints.push_back(button->leadingAnchor().constraintEqualToAnchor(view->leadingAnchor()));
        constraints.push_back(button->widthAnchor().constraintEqualToConstant(kAlertWidth));
        constraints.push_back(button->heightAnchor().constraintEqualToConstant(kButtonHeight));
        above = button;
    }
    NSLayoutConstraint::activateConstraints(constraints);
    // The alert is as tall as what it shows, the buttons under the content included, so that
    // every button lies inside it.
    contentHeight = contentView_->systemLayoutSizeFittingSize(CGSize{kAlertWidth, 0}).height;
    // With y at 100, content 50 high and two actions, the height is 100 + 50 + 88 = 238.
    view->setFrame(CGRect(0, 0, kAlertWidth, y + contentHeight + kButtonHeight * actions_.size()));
    if (preferredStyle_ == AlertControllerStyle::Alert)
        UIAlertPresentation::keepCentred(sharedFromThis<AlertController>());
}

CGRect AlertController::frameOfPresentedViewInWindow(const UIWindow& window) {
    return UIAlertPresentation::frameOfPresentedView(*this, preferredStyle_ == AlertControllerStyle::Alert,
                                                     window);
}

void AlertController::viewDidAppear(bool) {
    UIAlertPresentation::nameBackdrop(*this, preferredStyle_ == AlertControllerStyle::Alert);
}

std::shared_ptr<AlertAction> AlertController::actionWithTitle(const std::string& title) const {
    for (const auto& action : actions_) {
        if (action->title() == title && action->isEnabled()) return action;
    }
    return nullptr;
}

bool AlertController::tapAction(const std::shared_ptr<AlertAction>& action) {
    // The check for a dismissal under way keeps a second quick tap from running another handler.
    // An action that no longer exists arrives as null and is refused too.
    if (!action || !action->isEnabled() || !presentingViewController() || isBeingDismissed()) return false;
    // The alert stays alive until its handler has run, which may read its fields.
    dismissViewControllerAnimated(true, [self = sharedFromThis<AlertController>(), action] {
        if (action->handler()) action->handler()(action);
    });
    return true;
}

std::optional<std::string> AlertController::outsideTapRefusal() const {
    std::vector<std::string> buttons;
    // Disabled buttons are listed as well.
    for (const auto& action : actions_) buttons.push_back(action->title());
    return UIAlertPresentation::tapBesideRefusal("the alert \"" + title() + "\"", buttons);
}
