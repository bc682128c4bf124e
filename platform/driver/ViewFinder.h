#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/driver/GestureOutcome.h"
#include "platform/uikit/UIView.h"

class UIBarButtonItem;
class UIWindow;

// Finding what a gesture names and whether a finger reaches it: views by accessibility
// identifier, label or the text an input holds, what of them is in sight, what a finger put
// down on them would hit, and the reason when that is not the view. Main thread only.
class ViewFinder {
public:
    // The application's windows that are not hidden, the front-most first.
    static std::vector<std::shared_ptr<UIWindow>> shownWindowsFrontFirst();
    // A name as it is matched: without the spaces and attachment characters (U+FFFC, an image
    // inside a text) around it.
    static std::string trimmedName(const std::string& text);

    // The shown view, front to back, whose accessibility identifier or label matches: one a
    // finger reaches first, then one in sight, then one out of sight. A button is matched before
    // its title and image, a row's labels before the row (their texts joined). None when the name
    // is ambiguous: more than one view a finger reaches has it (a view inside another of the same
    // name, as a button's title, counts once). When none is found, `refusal` (when given) says
    // why: nothing shown has the name, or the name is ambiguous, with its candidates. A gesture
    // that works only some kinds of view gives `takes`: when several views a finger reaches have
    // the name, those it takes decide (one is the view; several are ambiguous, with them alone).
    static std::shared_ptr<UIView> findView(
        const std::string& identifierOrLabel, GestureOutcome* refusal = nullptr,
        const std::function<bool(const std::shared_ptr<UIView>&)>& takes = nullptr);
    // The view a finger put at the centre of the view's part in sight would touch instead of it:
    // the view hit there (in whichever shown window is in front) when it is neither the view,
    // inside it, one of its ancestors, nor drawn behind it. Nothing when the finger reaches the
    // view.
    static std::shared_ptr<UIView> coverOf(const std::shared_ptr<UIView>& view);
    // How the driver's messages name a view: its class, and "#identifier" when it has one.
    static std::string describe(const UIView& view);
    // A button of a shown navigation bar or toolbar by identifier, label or title, and the bar
    // that shows it.
    static std::shared_ptr<UIBarButtonItem> findBarButtonItem(const std::string& identifierOrLabel,
                                                              std::shared_ptr<UIView>* bar = nullptr);

    // Whether a finger reaches the view named `name`, and where it goes down (in the window's
    // coordinates): at the centre of the view's part in sight. A refusal says what is in the way.
    static GestureOutcome reach(const std::shared_ptr<UIView>& view, const std::string& name,
                                CGPoint* point = nullptr);
    // The refusal of every touch while the app ignores them, during a presentation or dismissal.
    static std::optional<GestureOutcome> inTransition(const std::string& name);

    // Visits the shown views under the view, itself first and then its subviews front to back,
    // until the visit answers true; answers whether it did.
    static bool anyShown(const std::shared_ptr<UIView>& view,
                         const std::function<bool(const std::shared_ptr<UIView>&)>& visit);

    // The shown view of that class: the view itself or the first inside it, depth first.
    template <class T>
    static std::shared_ptr<T> firstInside(const std::shared_ptr<UIView>& view) {
        if (!view || view->isHidden()) return nullptr;
        if (auto found = std::dynamic_pointer_cast<T>(view)) return found;
        for (const auto& subview : view->subviews()) {
            if (auto found = firstInside<T>(subview)) return found;
        }
        return nullptr;
    }

    // The view itself or its nearest ancestor of that class.
    template <class T>
    static std::shared_ptr<T> enclosing(const std::shared_ptr<UIView>& view) {
        for (auto each = view; each; each = each->superview()) {
            if (auto found = std::dynamic_pointer_cast<T>(each)) return found;
        }
        return nullptr;
    }

    // The shown views of that class inside the view (itself included), depth first.
    template <class T>
    static void allInside(const std::shared_ptr<UIView>& view, std::vector<std::shared_ptr<T>>& found) {
        if (!view || view->isHidden()) return;
        if (auto control = std::dynamic_pointer_cast<T>(view)) found.push_back(control);
        for (const auto& subview : view->subviews()) allInside<T>(subview, found);
    }

    // The control a gesture aimed at the named view works: that view or one inside it, else the
    // one beside it: the first in the row it is in, or the only one in the nearest view around it
    // that holds any (a switch beside its title), below the page's own view.
    template <class T>
    static std::shared_ptr<T> controlFor(const std::shared_ptr<UIView>& named) {
        if (auto found = firstInside<T>(named)) return found;
        for (auto around = named->superview(); around; around = around->superview()) {
            if (isPageView(*around)) break;
            std::vector<std::shared_ptr<T>> controls;
            allInside<T>(around, controls);
            if (controls.empty()) continue;
            return isRow(*around) || controls.size() == 1 ? controls.front() : nullptr;
        }
        return nullptr;
    }

    // A controller's own view.
    static bool isPageView(const UIView& view);

private:
    // A table's cell.
    static bool isRow(const UIView& view);
};
