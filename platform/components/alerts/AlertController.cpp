#include "platform/components/alerts/AlertController.h"

#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIView.h"

namespace {
constexpr double kAlertWidth = 270;
constexpr double kFieldHeight = 30;
}  // namespace

AlertController::AlertController(std::string title, std::string message, AlertControllerStyle style)
    : message_(std::move(message)),
      preferredStyle_(style),
      contentView_(std::make_shared<UIView>(CGRect(0, 0, kAlertWidth, 0))) {
    setTitle(std::move(title));
    contentView_->setTranslatesAutoresizingMaskIntoConstraints(false);
}

void AlertController::addAction(const std::shared_ptr<AlertAction>& action) {
    if (action) actions_.push_back(action);
}

void AlertController::addTextField(
    const std::function<void(const std::shared_ptr<UITextField>&)>& configurationHandler) {
    auto field = std::make_shared<UITextField>(
        CGRect(0, kFieldHeight * textFields_.size(), kAlertWidth, kFieldHeight));
    if (configurationHandler) configurationHandler(field);
    textFields_.push_back(field);
    if (auto shown = viewIfLoaded()) shown->addSubview(field);
}

void AlertController::loadView() {
    auto view = std::make_shared<UIView>(CGRect(0, 0, kAlertWidth, kFieldHeight * textFields_.size()));
    for (const auto& field : textFields_) view->addSubview(field);
    setView(view);
    view->addSubview(contentView_);
    NSLayoutConstraint::activateConstraints({
        contentView_->topAnchor().constraintEqualToAnchor(view->topAnchor(),
                                                          kFieldHeight * textFields_.size()),
        contentView_->leadingAnchor().constraintEqualToAnchor(view->leadingAnchor()),
        contentView_->trailingAnchor().constraintEqualToAnchor(view->trailingAnchor()),
    });
}

std::shared_ptr<AlertAction> AlertController::actionWithTitle(const std::string& title) const {
    for (const auto& action : actions_) {
        if (action->title() == title && action->isEnabled()) return action;
    }
    return nullptr;
}

bool AlertController::tapAction(const std::shared_ptr<AlertAction>& action) {
    if (!action || !action->isEnabled() || !presentingViewController() || isBeingDismissed()) return false;
    dismissViewControllerAnimated(true, [action] {
        if (action->handler()) action->handler()(action);
    });
    return true;
}
