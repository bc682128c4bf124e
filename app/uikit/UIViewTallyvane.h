#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/UIRectCorner.h"

class NSLayoutConstraint;
class UITableView;
class UIView;

// What every view can do in the app besides the platform's: a tap action kept on the view, the
// table it sits in, rounded chosen corners, a constraint looked up by identifier and subviews
// added for constraint layout. Main thread only, except roundCorners.
class UIViewTallyvane {
public:
    using Action = std::function<void()>;

    // Keeps the action on the view (replacing the earlier one); the first call adds the tap
    // recogniser that runs it, later calls keep that one recogniser.
    static void addTouchUpInsideAction(const std::shared_ptr<UIView>& view, Action action);
    // The recogniser's action: runs the view's stored action, if any, unless the view is a
    // disabled control.
    static void onTouchUpInside(const std::shared_ptr<UIView>& view);
    // The nearest table view above the view (the view itself not included).
    static std::shared_ptr<UITableView> enclosingTableView(const std::shared_ptr<UIView>& view);
    // On a later turn of the main queue, masks the view's layer with a path over its bounds
    // at that moment that rounds only the given corners. Callable from any thread.
    static void roundCorners(const std::shared_ptr<UIView>& view, unsigned corners, double radius);
    // The first of the view's own constraints with that identifier. A nib-backed view answers
    // for its content.
    static std::shared_ptr<NSLayoutConstraint> getConstraintWithIdentifier(
        const std::shared_ptr<UIView>& view, const std::string& identifier);
    // Adds the views to the superview in order, each placed by constraints alone (its
    // autoresizing mask makes none), as a nib's views are.
    static void addSubviewsForAutoLayout(const std::shared_ptr<UIView>& superview,
                                         const std::vector<std::shared_ptr<UIView>>& views);
    // The same for a view adding its own subviews, its constructor included.
    static void addSubviewsForAutoLayout(UIView& superview,
                                         const std::vector<std::shared_ptr<UIView>>& views);
};
