#include "app/uikit/UIViewTallyvane.h"

#include <algorithm>
#include <unordered_map>

#include "app/uikit/XibView.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/uikit/CAShapeLayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIBezierPath.h"
#include "platform/uikit/UIControl.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UIView.h"

namespace {
// Actions kept on views. An entry whose view has gone is never read: a later view at the same
// address finds its own view expired in the entry and starts afresh.
struct StoredAction {
    std::weak_ptr<UIView> view;
    UIViewTallyvane::Action action;
    // The one recogniser that runs the action; a reconfigured row keeps it.
    std::weak_ptr<UIGestureRecognizer> recognizer;
};

bool holdsRecognizer(const UIView& view, const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    if (!recognizer) return false;
    const auto& attached = view.gestureRecognizers();
    return std::find(attached.begin(), attached.end(), recognizer) != attached.end();
}

std::unordered_map<const UIView*, StoredAction>& storedActions() {
    static std::unordered_map<const UIView*, StoredAction> actions;
    return actions;
}

UIViewTallyvane::Action actionOf(const std::shared_ptr<UIView>& view) {
    auto& actions = storedActions();
    auto found = actions.find(view.get());
    if (found == actions.end() || found->second.view.lock() != view) return nullptr;
    return found->second.action;
}
}  // namespace

void UIViewTallyvane::addTouchUpInsideAction(const std::shared_ptr<UIView>& view, Action action) {
    if (!view) return;
    auto& actions = storedActions();
    std::erase_if(actions, [](const auto& entry) { return entry.second.view.expired(); });
    auto found = actions.find(view.get());
    if (found != actions.end() && found->second.view.lock() == view) {
        if (auto kept = found->second.recognizer.lock(); holdsRecognizer(*view, kept)) {
            found->second.action = std::move(action);
            view->setUserInteractionEnabled(true);
            return;
        }
    }

    auto recognizer = std::make_shared<UITapGestureRecognizer>();
    std::weak_ptr<UIView> weak = view;
    recognizer->addTarget(std::weak_ptr<void>(view), [weak](const std::shared_ptr<UIGestureRecognizer>&) {
        if (auto target = weak.lock()) onTouchUpInside(target);
    });
    actions[view.get()] = StoredAction{view, std::move(action), recognizer};
    view->setUserInteractionEnabled(true);
    view->addGestureRecognizer(recognizer);
}

void UIViewTallyvane::onTouchUpInside(const std::shared_ptr<UIView>& view) {
    // A disabled control sends nothing: pages disable a button exactly to stop a second action.
    if (auto control = std::dynamic_pointer_cast<UIControl>(view); control && !control->isEnabled()) return;
    if (auto action = actionOf(view)) action();
}

std::shared_ptr<UITableView> UIViewTallyvane::enclosingTableView(const std::shared_ptr<UIView>& view) {
    for (auto ancestor = view ? view->superview() : nullptr; ancestor; ancestor = ancestor->superview()) {
        if (auto table = std::dynamic_pointer_cast<UITableView>(ancestor)) return table;
    }
    return nullptr;
}

void UIViewTallyvane::roundCorners(const std::shared_ptr<UIView>& view, unsigned corners, double radius) {
    if (!view) return;
    // Later, so that a view rounded before layout gets the bounds it ends up with.
    DispatchQueue::main().async([view, corners, radius] {
        auto mask = std::make_shared<CAShapeLayer>();
        mask->setPath(UIBezierPath::bezierPathWithRoundedRect(view->bounds(), corners, {radius, radius}));
        view->layer()->setMask(mask);
    });
}

std::shared_ptr<NSLayoutConstraint> UIViewTallyvane::getConstraintWithIdentifier(
    const std::shared_ptr<UIView>& view, const std::string& identifier) {
    if (auto panel = std::dynamic_pointer_cast<XibView>(view))
        return panel->getConstraintWithIdentifier(identifier);
    if (!view) return nullptr;
    for (const auto& constraint : view->constraints()) {
        if (!constraint->identifier().empty() && constraint->identifier() == identifier) return constraint;
    }
    return nullptr;
}
