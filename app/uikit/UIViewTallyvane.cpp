/*
 * Gives views a tap action and helps with corners, constraints and the view tree. The action and a
 * weak link to its recogniser are stored as one record on the view. A tap goes through the
 * recogniser to onTouchUpInside, which reads the record afresh, so replacing the record is enough
 * to change what a tap does.
 */
#include "app/uikit/UIViewTallyvane.h"

#include <algorithm>
#include <any>

#include "app/uikit/XibView.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSObjectAssociations.h"
#include "platform/uikit/CAShapeLayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIBezierPath.h"
#include "platform/uikit/UIControl.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UIView.h"

namespace {
// The key of a view's tap action, kept on the view itself: it goes with the view.
struct AssociatedUIButtonKeys {
    static inline char touchUpInsideKey = 0;
};

struct StoredAction {
    UIViewTallyvane::Action action;
    // The one recogniser that runs the action; a reconfigured row keeps it.
    std::weak_ptr<UIGestureRecognizer> recognizer;
};

// A recogniser can outlive its place on the view when someone else still holds it, so being alive
// is not enough: it must also still be attached.
bool holdsRecognizer(const UIView& view, const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    if (!recognizer) return false;
    const auto& attached = view.gestureRecognizers();
    return std::find(attached.begin(), attached.end(), recognizer) != attached.end();
}

// The record is const and is replaced whole by store, so a caller that holds one keeps a stable
// action.
std::shared_ptr<const StoredAction> storedActionOf(const UIView& view) {
    return NSObjectAssociations::value<std::shared_ptr<const StoredAction>>(
               view, &AssociatedUIButtonKeys::touchUpInsideKey)
        .value_or(nullptr);
}

void store(UIView& view, StoredAction stored) {
    objc_setAssociatedObject(
        &view, &AssociatedUIButtonKeys::touchUpInsideKey,
        std::shared_ptr<const StoredAction>(std::make_shared<StoredAction>(std::move(stored))),
        OBJC_ASSOCIATION_RETAIN);
}
}  // namespace

void UIViewTallyvane::addTouchUpInsideAction(const std::shared_ptr<UIView>& view, Action action) {
    if (!view) return;
    if (auto stored = storedActionOf(*view)) {
        if (auto kept = stored->recognizer.lock(); holdsRecognizer(*view, kept)) {
            // Swapping the action alone keeps one recogniser per view; adding another each time
            // would run the action several times per tap.
            store(*view, StoredAction{std::move(action), kept});
            view->setUserInteractionEnabled(true);
            return;
        }
    }

    auto recognizer = std::make_shared<UITapGestureRecognizer>();
    std::weak_ptr<UIView> weak = view;
    recognizer->addTarget(std::weak_ptr<void>(view), [weak](const std::shared_ptr<UIGestureRecognizer>&) {
        if (auto target = weak.lock()) onTouchUpInside(target);
    });
    store(*view, StoredAction{std::move(action), recognizer});
    // Some views, such as labels and image views, have interaction off by default and would get no
    // taps.
    view->setUserInteractionEnabled(true);
    view->addGestureRecognizer(recognizer);
}

void UIViewTallyvane::onTouchUpInside(const std::shared_ptr<UIView>& view) {
    // A disabled control sends nothing: pages disable a button exactly to stop a second action.
    if (auto control = std::dynamic_pointer_cast<UIControl>(view); control && !control->isEnabled()) return;
    // This local pointer keeps the action alive while it runs, even if the action gives the same
    // view a new one.
    auto stored = view ? storedActionOf(*view) : nullptr;
    if (stored && stored->action) stored->action();
}

std::shared_ptr<UITableView> UIViewTallyvane::enclosingTableView(const std::shared_ptr<UIView>& view) {
    // The search starts at the superview, so a table view passed in is not its own answer.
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
        // The path is fixed to the bounds at this moment; a view that changes size later needs
        // another call.
        mask->setPath(UIBezierPath::bezierPathWithRoundedRect(view->bounds(), corners, {radius, radius}));
        view->layer()->setMask(mask);
    });
}

std::shared_ptr<NSLayoutConstraint> UIViewTallyvane::getConstraintWithIdentifier(
    const std::shared_ptr<UIView>& view, const std::string& identifier) {
    // A null view fails this cast as well and is caught by the check below.
    if (auto panel = std::dynamic_pointer_cast<XibView>(view))
        return panel->getConstraintWithIdentifier(identifier);
    if (!view) return nullptr;
    for (const auto& constraint : view->constraints()) {
        // The first match wins, and constraints without an identifier are passed over whatever is
        // asked for. Only constraints held by this view are searched, not those of its subviews.
        if (!constraint->identifier().empty() && constraint->identifier() == identifier) return constraint;
    }
    return nullptr;
}

void UIViewTallyvane::addSubviewsForAutoLayout(const std::shared_ptr<UIView>& superview,
                                               const std::vector<std::shared_ptr<UIView>>& views) {
    addSubviewsForAutoLayout(*superview, views);
}

void UIViewTallyvane::addSubviewsForAutoLayout(UIView& superview,
                                               const std::vector<std::shared_ptr<UIView>>& views) {
    for (const auto& view : views) {
        // Left on, the view's autoresizing mask would be turned into constraints that conflict
        // with the caller's own. Views are added in list order, so later ones lie in front; null
        // entries are not allowed.
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        superview.addSubview(view);
    }
}
