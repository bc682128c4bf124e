#include "platform/driver/ViewFinder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <typeinfo>
#include <utility>

#include "platform/foundation/NSStringFromClass.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIControl.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UIToolbar.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIViewVisibility.h"
#include "platform/uikit/UIWindow.h"

namespace {
using Kind = GestureOutcome::Kind;

// By identifier, by label, or by the text an input holds (a field or text view whose label is
// set in code still answers to what is typed in it). The key is trimmed already.
bool named(const UIView& view, const std::string& key) {
    if (view.accessibilityIdentifier() == key) return true;
    if (ViewFinder::trimmedName(view.accessibilityLabel()) == key) return true;
    std::string value = view.accessibilityValue();
    return !value.empty() && ViewFinder::trimmedName(value) == key;
}

// The shown views named by the key, front to back. A button's title and image are part of it,
// so it comes before them.
void collectFrontFirst(const std::shared_ptr<UIView>& view, const std::string& key,
                       std::vector<std::shared_ptr<UIView>>& found) {
    if (UIViewVisibility::isTransparent(*view)) return;
    bool button = std::dynamic_pointer_cast<UIButton>(view) != nullptr;
    if (button && named(*view, key)) found.push_back(view);
    const auto& subviews = view->subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) collectFrontFirst(*it, key, found);
    if (!button && named(*view, key)) found.push_back(view);
}

// Whether `back` is drawn behind `front` in their window: below their nearest common ancestor,
// the branch holding `back` comes earlier among its subviews. A finger on a view that takes no
// touches itself (a plain label) lands on what is behind it, which is no cover.
bool isBehind(const UIView& back, const UIView& front) {
    for (const UIView* ancestor = front.superview().get(); ancestor; ancestor = ancestor->superview().get()) {
        if (!back.isDescendantOfView(ancestor)) continue;
        auto branchOf = [ancestor](const UIView& view) {
            const UIView* branch = &view;
            while (branch->superview().get() != ancestor) branch = branch->superview().get();
            return branch;
        };
        const UIView* backBranch = branchOf(back);
        const UIView* frontBranch = branchOf(front);
        for (const auto& subview : ancestor->subviews()) {
            if (subview.get() == backBranch) return true;
            if (subview.get() == frontBranch) return false;
        }
        return false;
    }
    return false;
}

// Whether a person sees nothing of the view: a plain view with no colour and no border, such as
// an area laid over a card to catch its taps, or a button as bare, with no title and no image,
// laid over a text to take its taps.
bool drawsNothing(const UIView& view) {
    auto colour = view.backgroundColor();
    bool bare = (!colour || colour->alpha() == 0) && view.layer()->borderWidth() == 0;
    if (typeid(view) == typeid(UIView)) return bare;
    if (typeid(view) != typeid(UIButton)) return false;
    const auto& button = static_cast<const UIButton&>(view);
    return bare && button.titleForState(button.state()).empty() && !button.currentImage() &&
           !button.backgroundImageForState(button.state());
}

// Whether the view lies inside a page that does not hold `inside`: a page presented or laid over
// the page that holds it.
bool inOtherPage(const UIView& view, const UIView& inside) {
    for (const UIView* each = &view; each; each = each->superview().get()) {
        if (ViewFinder::isPageView(*each)) return !inside.isDescendantOfView(each);
    }
    return false;
}

// The view a finger put down at the point (in the view's window's coordinates) would touch
// instead of the view, if any. A view that takes no touches itself (a label) hands the finger to
// what lies there, so a view of its own page over it that draws nothing covers nothing a person
// sees: the touch goes to that view, as the platform sends it. A page over it covers it, drawn or
// not.
std::shared_ptr<UIView> coverAt(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIWindow>& window,
                                CGPoint point) {
    for (const auto& candidate : ViewFinder::shownWindowsFrontFirst()) {
        // The same place on the screen, where each window sits at its frame.
        auto hit = candidate->hitTest(candidate->convertPointFromView(point, window), nullptr);
        if (candidate != window) {
            if (hit) return hit;
            continue;
        }
        if (!hit || hit == view || hit->isDescendantOfView(view.get()) ||
            view->isDescendantOfView(hit.get()) || isBehind(*hit, *view) ||
            (!view->isUserInteractionEnabled() && drawsNothing(*hit) && !inOtherPage(*hit, *view)))
            return nullptr;
        return hit;
    }
    return nullptr;
}

// What a refusal names for the view hit in front of `view`: the hit itself, or, when it is a part of
// a screen laid over the view's page that carries no identifier (a row of the contact picker, a
// button on a sheet), the nearest view around it that does, short of what holds `view`: each
// screen's covering views carry its identifier, so the refusal says which screen is in the way.
const UIView& namedCover(const UIView& hit, const UIView& view) {
    if (!hit.accessibilityIdentifier().empty()) return hit;
    if (hit.window() == view.window() && !inOtherPage(hit, view)) return hit;
    for (const UIView* each = hit.superview().get(); each && !dynamic_cast<const UIWindow*>(each);
         each = each->superview().get()) {
        if (view.isDescendantOfView(each)) break;
        if (!each->accessibilityIdentifier().empty()) return *each;
    }
    return hit;
}

// The centre of the view's part in sight, in its window's coordinates.
std::optional<CGPoint> touchPoint(const UIView& view) {
    auto shown = UIViewVisibility::shownRect(view);
    if (!shown) return std::nullopt;
    return CGPoint{shown->midX(), shown->midY()};
}

std::shared_ptr<UIView> shared(const UIView& view) {
    return std::const_pointer_cast<UIView>(view.sharedFromThis<UIView>());
}

// The buttons a bar in sight shows: a navigation bar's top item's, a toolbar's.
std::vector<std::shared_ptr<UIBarButtonItem>> barButtons(const std::shared_ptr<UIView>& view) {
    std::vector<std::shared_ptr<UIBarButtonItem>> items;
    bool bar = std::dynamic_pointer_cast<UINavigationBar>(view) || std::dynamic_pointer_cast<UIToolbar>(view);
    if (!bar || !UIViewVisibility::shownRect(*view)) return items;
    if (auto bar = std::dynamic_pointer_cast<UINavigationBar>(view)) {
        if (auto top = bar->topItem()) {
            items = top->leftBarButtonItems();
            items.insert(items.end(), top->rightBarButtonItems().begin(), top->rightBarButtonItems().end());
        }
    } else if (auto toolbar = std::dynamic_pointer_cast<UIToolbar>(view)) {
        items = toolbar->items();
    }
    return items;
}

// The refusal of a name several views a finger reaches have, in reading order (from the top, then
// from the left), each told apart by its class and identifier and then by the row it is in (the
// row's class and name) or where it lies in its window.
GestureOutcome ambiguous(const std::string& name, std::vector<std::shared_ptr<UIView>> views) {
    auto place = [](const UIView& view) {
        CGRect shown = UIViewVisibility::shownRect(view).value_or(CGRect());
        return std::pair{shown.minY(), shown.minX()};
    };
    std::stable_sort(views.begin(), views.end(),
                     [&place](const auto& a, const auto& b) { return place(*a) < place(*b); });
    std::string reason = name + " names " + std::to_string(views.size()) + " views: ";
    for (std::size_t i = 0; i < views.size(); ++i) {
        const auto& view = *views[i];
        if (i > 0) reason += "; ";
        reason += ViewFinder::describe(view);
        auto row = view.superview() ? ViewFinder::enclosing<UITableViewCell>(view.superview()) : nullptr;
        if (row && !row->accessibilityLabel().empty()) {
            reason += " in " + ViewFinder::describe(*row) + " \"" + row->accessibilityLabel() + "\"";
        } else {
            auto [y, x] = place(view);
            reason += " at (" + std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y)) + ")";
        }
    }
    return GestureOutcome::refused(GestureOutcome::Kind::Ambiguous, reason);
}

bool matches(const UIBarButtonItem& item, const std::string& key) {
    return item.accessibilityIdentifier() == key ||
           ViewFinder::trimmedName(item.accessibilityLabel()) == key ||
           ViewFinder::trimmedName(item.title()) == key;
}
}  // namespace

std::vector<std::shared_ptr<UIWindow>> ViewFinder::shownWindowsFrontFirst() {
    std::vector<std::shared_ptr<UIWindow>> shown;
    auto windows = UIApplication::sharedApplication().windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (!(*it)->isHidden()) shown.push_back(*it);
    }
    return shown;
}

std::string ViewFinder::trimmedName(const std::string& text) {
    static const std::string kAttachment = "\xEF\xBF\xBC";
    std::size_t begin = 0, end = text.size();
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        if (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) {
            ++begin;
            trimmed = true;
        } else if (end - begin >= kAttachment.size() &&
                   text.compare(begin, kAttachment.size(), kAttachment) == 0) {
            begin += kAttachment.size();
            trimmed = true;
        }
        if (begin < end && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
            --end;
            trimmed = true;
        } else if (end - begin >= kAttachment.size() &&
                   text.compare(end - kAttachment.size(), kAttachment.size(), kAttachment) == 0) {
            end -= kAttachment.size();
            trimmed = true;
        }
    }
    return text.substr(begin, end - begin);
}

std::shared_ptr<UIView> ViewFinder::findView(
    const std::string& identifierOrLabel, GestureOutcome* refusal,
    const std::function<bool(const std::shared_ptr<UIView>&)>& takes) {
    if (refusal) *refusal = GestureOutcome::nothingNamed(identifierOrLabel);
    std::string key = trimmedName(identifierOrLabel);
    if (key.empty()) return nullptr;
    std::vector<std::shared_ptr<UIView>> found;
    for (const auto& window : shownWindowsFrontFirst()) collectFrontFirst(window, key, found);
    std::vector<std::shared_ptr<UIView>> reached;
    for (const auto& view : found) {
        if (!reach(view, key)) continue;
        bool same = std::any_of(reached.begin(), reached.end(), [&view](const auto& each) {
            return view->isDescendantOfView(each.get()) || each->isDescendantOfView(view.get());
        });
        if (!same) reached.push_back(view);
    }
    if (reached.size() > 1 && takes) {
        std::vector<std::shared_ptr<UIView>> taken;
        std::copy_if(reached.begin(), reached.end(), std::back_inserter(taken), takes);
        if (taken.size() == 1) return taken.front();
        if (!taken.empty()) reached = std::move(taken);
    }
    if (reached.size() > 1) {
        if (refusal) *refusal = ambiguous(identifierOrLabel, reached);
        return nullptr;
    }
    if (!reached.empty()) return reached.front();
    for (const auto& view : found) {
        if (UIViewVisibility::shownRect(*view)) return view;
    }
    return found.empty() ? nullptr : found.front();
}

std::shared_ptr<UIView> ViewFinder::coverOf(const std::shared_ptr<UIView>& view) {
    auto window = view ? view->window() : nullptr;
    if (!window || window->isHidden()) return nullptr;
    auto point = touchPoint(*view);
    return point ? coverAt(view, window, *point) : nullptr;
}

std::string ViewFinder::describe(const UIView& view) {
    std::string text = NSStringFromClassOf(view);
    if (!view.accessibilityIdentifier().empty()) text += " #" + view.accessibilityIdentifier();
    return text;
}

std::shared_ptr<UIBarButtonItem> ViewFinder::findBarButtonItem(const std::string& identifierOrLabel,
                                                               std::shared_ptr<UIView>* bar) {
    std::string key = trimmedName(identifierOrLabel);
    std::shared_ptr<UIBarButtonItem> found;
    for (const auto& window : shownWindowsFrontFirst()) {
        bool any = anyShown(window, [&](const std::shared_ptr<UIView>& view) {
            for (const auto& item : barButtons(view)) {
                if (!matches(*item, key)) continue;
                found = item;
                if (bar) *bar = view;
                return true;
            }
            return false;
        });
        if (any) break;
    }
    return found;
}

GestureOutcome ViewFinder::reach(const std::shared_ptr<UIView>& view, const std::string& name,
                                 CGPoint* point) {
    auto window = view->window();
    if (!window || window->isHidden()) return GestureOutcome::nothingNamed(name);
    if (auto busy = inTransition(name)) return *busy;
    const UIView* cut = nullptr;
    auto shown = UIViewVisibility::shownRect(*view, nullptr, &cut);
    if (!shown && !cut) return GestureOutcome::nothingNamed(name);
    if (!shown && cut == window.get())
        return GestureOutcome::refused(Kind::OutOfSight,
                                       name + " is out of sight: it lies outside the window", window);
    if (!shown)
        return GestureOutcome::refused(
            Kind::OutOfSight, name + " is out of sight: " + describe(*cut) + " clips it away", shared(*cut));
    CGPoint at{shown->midX(), shown->midY()};
    if (view->isUserInteractionEnabled()) {
        // A touch comes down the tree from the window, and stops where a view does not take it.
        std::vector<std::shared_ptr<UIView>> ancestors;
        for (auto each = view->superview(); each; each = each->superview()) ancestors.push_back(each);
        for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
            const auto& ancestor = *it;
            if (!ancestor->isUserInteractionEnabled())
                return GestureOutcome::refused(
                    Kind::Unreachable,
                    name + " is inside " + describe(*ancestor) + ", which takes no touches", ancestor);
            if (!ancestor->pointInside(ancestor->convertPointFromView(at, window), nullptr))
                return GestureOutcome::refused(
                    Kind::Unreachable, name + " lies outside the bounds of " + describe(*ancestor), ancestor);
        }
    } else if (std::dynamic_pointer_cast<UIControl>(view)) {
        // A label or an image lets the touch through to what is behind it; a control would
        // have taken it.
        return GestureOutcome::refused(Kind::Unreachable, name + " takes no touches", view);
    }
    if (auto cover = coverAt(view, window, at))
        return GestureOutcome::refused(Kind::Covered,
                                       name + " is covered by " + describe(namedCover(*cover, *view)), cover);
    if (point) *point = at;
    return GestureOutcome::performed();
}

std::optional<GestureOutcome> ViewFinder::inTransition(const std::string& name) {
    if (!UIApplication::sharedApplication().isIgnoringInteractionEvents()) return std::nullopt;
    return GestureOutcome::refused(
        Kind::Unreachable, name + " cannot be touched while a presentation or dismissal is in flight");
}

bool ViewFinder::anyShown(const std::shared_ptr<UIView>& view,
                          const std::function<bool(const std::shared_ptr<UIView>&)>& visit) {
    if (view->isHidden()) return false;
    if (visit(view)) return true;
    const auto& subviews = view->subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
        if (anyShown(*it, visit)) return true;
    }
    return false;
}

bool ViewFinder::isPageView(const UIView& view) {
    return dynamic_cast<UIViewController*>(view.nextResponder().get()) != nullptr;
}

bool ViewFinder::isRow(const UIView& view) {
    return dynamic_cast<const UITableViewCell*>(&view) != nullptr;
}
