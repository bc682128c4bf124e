/*
 * Builds constraints, installs them on a view, takes them off again and writes them as text. A new
 * constraint is inactive; setActive(true) finds the view that has to hold it and hands it to that
 * view's addConstraint, and setActive(false) asks the holder to remove it. Being active means that
 * the weak holder_ still points to a view, and the code here only reads that pointer. A change of
 * constant or priority is passed on to the holder, if there is one.
 */
#include "platform/uikit/NSLayoutConstraint.h"

#include <cstdio>

#include "platform/foundation/NSStringFromClass.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/NSLayoutItem.h"
#include "platform/uikit/UIView.h"

namespace {
const char* attributeName(NSLayoutAttribute attribute) {
    switch (attribute) {
        case NSLayoutAttribute::NotAnAttribute:
            return "notAnAttribute";
        case NSLayoutAttribute::Left:
            return "left";
        case NSLayoutAttribute::Right:
            return "right";
        case NSLayoutAttribute::Top:
            return "top";
        case NSLayoutAttribute::Bottom:
            return "bottom";
        case NSLayoutAttribute::Leading:
            return "leading";
        case NSLayoutAttribute::Trailing:
            return "trailing";
        case NSLayoutAttribute::Width:
            return "width";
        case NSLayoutAttribute::Height:
            return "height";
        case NSLayoutAttribute::CenterX:
            return "centerX";
        case NSLayoutAttribute::CenterY:
            return "centerY";
        case NSLayoutAttribute::LastBaseline:
            return "lastBaseline";
        case NSLayoutAttribute::FirstBaseline:
            return "firstBaseline";
    }
    return "?";
}

// A view is named by its class and, if set, its identifier. Any other item takes its owning view's
// name plus ".safeArea"; the recursion ends there, since the owner is itself a view.
std::string itemName(const std::shared_ptr<NSLayoutItem>& item) {
    if (!item) return "(gone)";
    if (auto view = std::dynamic_pointer_cast<UIView>(item)) {
        std::string name = NSStringFromClassOf(*view);
        if (!view->accessibilityIdentifier().empty()) name += "#" + view->accessibilityIdentifier();
        return name;
    }
    auto owner = item->layoutOwningView();
    return (owner ? itemName(owner) : std::string("(gone)")) + ".safeArea";
}

// With a at depth 3 and b at depth 1, a climbs two steps and then both climb together. If one view
// contains the other, the outer one is the answer.
UIView* nearestCommonAncestor(UIView* a, UIView* b) {
    // Both walked up to the same depth, then side by side: nothing is allocated and no reference
    // is taken per activation.
    auto depth = [](const UIView* view) {
        std::size_t d = 0;
        for (const UIView* v = view->liveSuperview(); v; v = v->liveSuperview()) ++d;
        return d;
    };
    if (!a || !b) return nullptr;
    std::size_t da = depth(a), db = depth(b);
    for (; da > db; --da) a = a->liveSuperview();
    for (; db > da; --db) b = b->liveSuperview();
    // At equal depth, views from separate trees run out of superviews on the same step, so both
    // become nullptr, the loop ends and nullptr is returned.
    while (a != b) {
        a = a->liveSuperview();
        b = b->liveSuperview();
    }
    return a;
}
}  // namespace

std::shared_ptr<NSLayoutConstraint> NSLayoutConstraint::constraintWithItem(
    std::shared_ptr<NSLayoutItem> item1, NSLayoutAttribute attribute1, NSLayoutRelation relation,
    std::shared_ptr<NSLayoutItem> item2, NSLayoutAttribute attribute2, double multiplier, double constant) {
    auto constraint = std::make_shared<NSLayoutConstraint>();
    constraint->firstItem_ = item1;
    constraint->firstAttribute_ = attribute1;
    constraint->relation_ = relation;
    // Kept as a flag because an empty weak pointer cannot tell an item that was never given from
    // one that has since died. An item passed with NotAnAttribute counts as not given.
    constraint->hasSecondItem_ = item2 != nullptr && attribute2 != NSLayoutAttribute::NotAnAttribute;
    if (constraint->hasSecondItem_) {
        constraint->secondItem_ = item2;
        constraint->secondAttribute_ = attribute2;
    }
    constraint->multiplier_ = multiplier;
    constraint->constant_ = constant;
    return constraint;
}

void NSLayoutConstraint::activateConstraints(
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    // Constraints are activated one by one in the order given; one that finds no common ancestor
    // is logged and the rest still follow.
    for (const auto& constraint : constraints) constraint->setActive(true);
}

void NSLayoutConstraint::deactivateConstraints(
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& constraint : constraints) constraint->setActive(false);
}

void NSLayoutConstraint::setConstant(double constant) {
    if (constant == constant_) return;
    constant_ = constant;
    // An inactive constraint just stores the new value. shared_from_this() needs the object to be
    // owned by a shared_ptr, as constraintWithItem makes it.
    if (auto view = holder()) view->constraintDidChange(shared_from_this());
}

void NSLayoutConstraint::setPriority(UILayoutPriority priority) {
    if (priority == priority_) return;
    priority_ = priority;
    if (auto view = holder()) view->constraintDidChange(shared_from_this());
}

bool NSLayoutConstraint::hasLiveItems() const {
    return !firstItem_.expired() && (!hasSecondItem_ || !secondItem_.expired());
}

void NSLayoutConstraint::setActive(bool active) {
    if (!active) {
        if (auto view = holder()) view->removeConstraint(shared_from_this());
        return;
    }
    // A constraint that is already installed stays on its present holder; the ancestor is not
    // searched for again, even if the views have moved since.
    if (isActive()) return;
    NSLayoutItem* first = liveFirstItem();
    UIView* view = first ? first->liveOwningView() : nullptr;
    // Without a second item the constraint goes on the first item's own view. With one, both
    // owning views must still exist and share an ancestor, or view ends up null.
    if (view && hasSecondItem_) {
        NSLayoutItem* second = liveSecondItem();
        view = second ? nearestCommonAncestor(view, second->liveOwningView()) : nullptr;
    }
    if (!view) {
        SystemLog::write("Unable to activate constraint " + description() +
                         " because its items have no common ancestor.");
        return;
    }
    view->addConstraint(shared_from_this());
}

// With multiplier 2, constant -8 and priority 750, the right side reads "2*", the second item and
// attribute, then " - 8 @750". A multiplier of 1, a zero constant beside a second item and a
// required priority are left out.
std::string NSLayoutConstraint::description() const {
    const char* relation = relation_ == NSLayoutRelation::Equal                ? "=="
                           : relation_ == NSLayoutRelation::GreaterThanOrEqual ? ">="
                                                                               : "<=";
    std::string text = "<NSLayoutConstraint";
    if (!identifier_.empty()) text += " '" + identifier_ + "'";
    text += " " + itemName(firstItem()) + "." + attributeName(firstAttribute_) + " " + relation + " ";
    char number[64];
    if (hasSecondItem_) {
        if (multiplier_ != 1) {
            std::snprintf(number, sizeof number, "%g*", multiplier_);
            text += number;
        }
        text += itemName(secondItem()) + "." + attributeName(secondAttribute_);
        if (constant_ != 0) {
            // The sign is written apart from the absolute value, so -8 gives " - 8" and not " +
            // -8".
            std::snprintf(number, sizeof number, " %s %g", constant_ < 0 ? "-" : "+",
                          constant_ < 0 ? -constant_ : constant_);
            text += number;
        }
    } else {
        std::snprintf(number, sizeof number, "%g", constant_);
        text += number;
    }
    if (priority_ < UILayoutPriorityRequired) {
        std::snprintf(number, sizeof number, " @%g", double(priority_));
        text += number;
    }
    return text + ">";
}
