#include "platform/uikit/UIAlertController.h"

#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIView.h"

namespace {
constexpr double kFieldHeight = 30;
constexpr double kFieldWidth = 240;
}  // namespace

void UIAlertController::addAction(const std::shared_ptr<UIAlertAction>& action) {
    if (action) actions_.push_back(action);
}

void UIAlertController::addTextFieldWithConfigurationHandler(
    const std::function<void(const std::shared_ptr<UITextField>&)>& configurationHandler) {
    if (preferredStyle_ != UIAlertControllerStyle::Alert) return;
    auto field = std::make_shared<UITextField>(
        CGRect(0, kFieldHeight * textFields_.size(), kFieldWidth, kFieldHeight));
    if (configurationHandler) configurationHandler(field);
    textFields_.push_back(field);
    if (auto shown = viewIfLoaded()) shown->addSubview(field);
}

void UIAlertController::loadView() {
    auto view = std::make_shared<UIView>(CGRect(0, 0, kFieldWidth, kFieldHeight * textFields_.size()));
    for (const auto& field : textFields_) view->addSubview(field);
    setView(view);
}

std::shared_ptr<UIAlertAction> UIAlertController::actionWithTitle(const std::string& title) const {
    for (const auto& action : actions_) {
        if (action->title() == title && action->isEnabled()) return action;
    }
    return nullptr;
}

bool UIAlertController::tapAction(const std::shared_ptr<UIAlertAction>& action) {
    if (!action || !action->isEnabled() || !presentingViewController() || isBeingDismissed()) return false;
    dismissViewControllerAnimated(true, [action] {
        if (action->handler()) action->handler()(action);
    });
    return true;
}
