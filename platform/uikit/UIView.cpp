/*
 * Keeps a tree of views with their geometry, safe areas, layout and focus, and reports changes to
 * the animator, the view controllers and the constraint engine. Position is stored as centre,
 * bounds and transform, and the frame is worked out from them. Moving a view runs notifications,
 * focus, constraints and engine hand-over in a fixed order around the edit of the subview list.
 * Changes mark layout flags up to the root; a pass at the end of the run-loop turn solves the
 * tree's constraints, then lays out parents before children. Safe areas are inherited downwards
 * and cached under a shared counter.
 */
#include "platform/uikit/UIView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/foundation/NSStringFromClass.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIGestureRecognizer.h"
#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UILayoutEngine.h"
#include "platform/uikit/UILayoutGuide.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIViewAnimator.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"

// One flag for all views: while it is set, setNeedsLayout still marks and schedules layout but
// does not ask the root for another constraint solve.
bool UIView::isSolving_ = false;

namespace {
// A missing window counts as not visible, so going from no window to a hidden one is not an
// appearance.
bool isVisible(const std::shared_ptr<UIWindow>& window) {
    return window && !window->isHidden();
}

// Setters call this before they store the new value, handing over both ends of the change. Outside
// a recording it does nothing.
void record(UIView& view, const char* property, UIViewAnimationValue from, UIViewAnimationValue to) {
    auto& animator = UIViewAnimator::shared();
    if (animator.isRecording()) animator.recordChange(view, property, std::move(from), std::move(to));
}

// Shares a size change among the flexible parts of one axis, in proportion to their sizes.
void resizeAxis(double oldParent, double newParent, double& origin, double& size, bool flexMin, bool flexSize,
                bool flexMax) {
    // Example: a parent grows from 100 to 150 around a part at 20 with size 60, both margins
    // flexible. The margins are 20 and 20, so each takes half of the 50: the origin becomes 45,
    // and the far margin, which is not stored, comes out at 45 too.
    double delta = newParent - oldParent;
    int count = int(flexMin) + int(flexSize) + int(flexMax);
    // With nothing flexible the origin and size stay, and the whole change falls on the far
    // margin.
    if (count == 0 || delta == 0) return;
    double before = origin, after = oldParent - origin - size;
    double total = (flexMin ? std::fabs(before) : 0) + (flexSize ? std::fabs(size) : 0) +
                   (flexMax ? std::fabs(after) : 0);
    // When the flexible parts are all zero there is no proportion to go by, so they split the
    // change evenly: two empty parts and a change of 30 give 15 each.
    auto share = [&](double part) { return total > 0 ? delta * std::fabs(part) / total : delta / count; };
    if (flexMin) origin += share(before);
    if (flexSize) size += share(size);
}
}  // namespace

UIView::UIView() : UIView(CGRect()) {}

// The centre is the middle of the frame, which agrees with the anchor of one half that anchor()
// gives while there is no layer.
UIView::UIView(const CGRect& frame)
    : center_{frame.midX(), frame.midY()}, bounds_(0, 0, frame.size.width, frame.size.height) {}

// The layer is shared and may outlive the view, so its pointer back is cleared here.
UIView::~UIView() {
    if (layer_) layer_->view_ = nullptr;
}

std::shared_ptr<CALayer> UIView::layer() const {
    // Made on first use and kept. The pointer back to the view is set here and cleared in the
    // destructor.
    if (!layer_) {
        layer_ = makeBackingLayer();
        layer_->view_ = const_cast<UIView*>(this);
    }
    return layer_;
}

std::shared_ptr<CALayer> UIView::makeBackingLayer() const {
    return std::make_shared<CALayer>();
}

CGPoint UIView::anchor() const {
    // Gives the middle while there is no layer, rather than making one just to read its anchor.
    return layer_ ? layer_->anchorPoint() : CGPoint{0.5, 0.5};
}

void UIView::setNeedsDisplay() {
    // Requests made before the drawing has happened collapse into one.
    if (needsDisplay_) return;
    auto self = weak_from_this().lock();
    if (!self) return;  // still being made: it draws when it first appears
    needsDisplay_ = true;
    // The queued block holds the view weakly, so a pending redraw does not keep a discarded view
    // alive.
    std::weak_ptr<UIView> weak = std::static_pointer_cast<UIView>(self);
    RunLoop::main().after(0, [weak] {
        if (auto view = weak.lock()) view->displayIfNeeded();
    });
}

void UIView::displayIfNeeded() {
    if (!needsDisplay_) return;
    // Cleared before drawing, so that a request made from within drawRect queues another one
    // instead of being lost.
    needsDisplay_ = false;
    drawRect(bounds_);
}

// Geometry

CGRect UIView::frame() const {
    // The box is laid around the anchor, transformed there and then moved to the centre. A 100 by
    // 40 view centred at (50, 20) with its anchor in the middle has a local box starting at (-50,
    // -20), hence a frame at (0, 0). The bounds origin plays no part.
    CGPoint a = anchor();
    CGRect local(-bounds_.size.width * a.x, -bounds_.size.height * a.y, bounds_.size.width,
                 bounds_.size.height);
    CGRect box = transform_.isIdentity() ? local : transform_.apply(local);
    return box.offsetBy(center_.x, center_.y);
}

void UIView::setFrame(const CGRect& frame) {
    UIKIT_ASSERT_MAIN_THREAD();
    // For an untransformed view this undoes frame(): the centre is placed where the anchor falls
    // in the new frame. The bounds origin is kept, so a scrolled view stays scrolled.
    CGPoint a = anchor();
    setCenter({frame.origin.x + frame.size.width * a.x, frame.origin.y + frame.size.height * a.y});
    setBounds(CGRect(bounds_.origin, frame.size));
}

void UIView::setBounds(const CGRect& bounds) {
    UIKIT_ASSERT_MAIN_THREAD();
    // An equal value ends here, without recording, layout or safe area work.
    if (bounds == bounds_) return;
    CGRect old = bounds_;
    record(*this, "bounds", old, bounds);
    bounds_ = bounds;
    safeAreaInputsChanged();
    // Only a new size calls for layout; a moved origin, as in scrolling, does not. Subviews are
    // resized after bounds_ is stored, because resizeSubviews reads the new size from there.
    if (old.size != bounds.size) {
        setNeedsLayout();
        if (autoresizesSubviews_) resizeSubviews(old.size);
    }
}

void UIView::setCenter(CGPoint center) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (center == center_) return;
    record(*this, "center", center_, center);
    center_ = center;
    // The insets depend on how far the view reaches into its superview's unsafe margins, so moving
    // it outdates the cached values.
    safeAreaInputsChanged();
}

void UIView::setTransform(const CGAffineTransform& transform) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (transform == transform_) return;
    record(*this, "transform", transform_, transform);
    transform_ = transform;
    safeAreaInputsChanged();
}

void UIView::resizeSubviews(CGSize oldSize) {
    for (const auto& view : subviews_) {
        unsigned mask = view->autoresizingMask_;
        // A view that does not translate its mask is left alone, whatever the mask says.
        if (mask == UIViewAutoresizingNone || !view->translatesAutoresizingMask_) continue;
        CGRect f = view->frame();
        resizeAxis(oldSize.width, bounds_.size.width, f.origin.x, f.size.width,
                   mask & UIViewAutoresizingFlexibleLeftMargin, mask & UIViewAutoresizingFlexibleWidth,
                   mask & UIViewAutoresizingFlexibleRightMargin);
        resizeAxis(oldSize.height, bounds_.size.height, f.origin.y, f.size.height,
                   mask & UIViewAutoresizingFlexibleTopMargin, mask & UIViewAutoresizingFlexibleHeight,
                   mask & UIViewAutoresizingFlexibleBottomMargin);
        // setFrame goes through setBounds, so a changed size carries on into the subview's own
        // subviews if it resizes them.
        view->setFrame(f);
    }
}

// The tree

std::shared_ptr<UIWindow> UIView::window() const {
    // The question climbs from superview to superview; a view without one answers null here.
    const UIView* parent = liveSuperview();
    return parent ? parent->window() : nullptr;
}

std::shared_ptr<UIView> UIView::rootView() {
    auto view = sharedFromThis<UIView>();
    while (auto parent = view->superview()) view = parent;
    return view;
}

bool UIView::isDescendantOfView(const UIView* view) const {
    // The walk starts at the view itself, so a view counts as its own descendant. endEditing and
    // detachConstraintsOfSubtree rely on that.
    for (const UIView* v = this; v; v = v->liveSuperview()) {
        if (v == view) return true;
    }
    return false;
}

void UIView::addSubview(const std::shared_ptr<UIView>& view) {
    moveSubview(view, subviews_.size());
}

void UIView::insertSubviewAtIndex(const std::shared_ptr<UIView>& view, std::size_t index) {
    moveSubview(view, index);
}

void UIView::insertSubviewAboveSubview(const std::shared_ptr<UIView>& view,
                                       const std::shared_ptr<UIView>& sibling) {
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    // An unknown sibling puts the view in front of all the others.
    if (it == subviews_.end()) return addSubview(view);
    moveSubview(view, std::size_t(it - subviews_.begin()) + 1);
}

void UIView::insertSubviewBelowSubview(const std::shared_ptr<UIView>& view,
                                       const std::shared_ptr<UIView>& sibling) {
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    if (it == subviews_.end()) return addSubview(view);
    // Taking the sibling's own index pushes the sibling one place up, so the view ends just
    // beneath it. If the view already sits lower in the same list, moveSubview corrects the index.
    moveSubview(view, std::size_t(it - subviews_.begin()));
}

void UIView::notifyWillMoveToWindow(UIView& view, const std::shared_ptr<UIWindow>& newWindow, bool appearing,
                                    bool disappearing, bool hooks) {
    // The view hears first, then its controller, then the subviews. With hooks off only the
    // controllers are told.
    if (hooks) view.willMoveToWindow(newWindow);
    if (auto controller = view.viewController_.lock()) {
        if (appearing) controller->rootViewWillMoveToWindow(true);
        if (disappearing) controller->rootViewWillMoveToWindow(false);
    }
    // A copy, because the hooks may add or remove subviews while the loop runs.
    auto subviews = view.subviews_;
    for (const auto& subview : subviews)
        notifyWillMoveToWindow(*subview, newWindow, appearing, disappearing, hooks);
}

void UIView::notifyDidMoveToWindow(UIView& view, bool appearing, bool disappearing, bool hooks) {
    if (hooks) {
        view.didMoveToWindow();
        // Asked after the hook, which may itself have moved the view: what counts is whether it
        // has a window now.
        if (!view.window()) UIViewAnimator::shared().removeAllAnimations(view);
    }
    if (auto controller = view.viewController_.lock()) {
        if (appearing || disappearing) controller->rootViewDidMoveToWindow(appearing);
    }
    auto subviews = view.subviews_;
    for (const auto& subview : subviews) notifyDidMoveToWindow(*subview, appearing, disappearing, hooks);
}

void UIView::resignFirstResponderInside(UIView& subtree, const std::shared_ptr<UIWindow>& window) {
    if (!window) return;
    auto view = std::dynamic_pointer_cast<UIView>(window->firstResponder());
    // Only focus held inside the leaving subtree is touched; its top view counts as inside.
    if (!view || !view->isDescendantOfView(&subtree)) return;
    view->resignFirstResponder();
    // A responder may refuse to resign, but it cannot keep the focus of a window it is leaving, so
    // the window is cleared directly.
    if (window->firstResponder() == view) window->setFirstResponder(nullptr);
}

void UIView::moveSubview(const std::shared_ptr<UIView>& view, std::size_t index) {
    UIKIT_ASSERT_MAIN_THREAD();
    // Putting a view into itself or into one of its own descendants would close a loop, and the
    // walks up the tree would not end. Such requests are ignored, as is null.
    if (!view || view.get() == this || isDescendantOfView(view.get())) return;
    auto self = sharedFromThis<UIView>();
    auto oldSuperview = view->superview();
    // A move within the same superview only reorders the list: no window or superview hooks run,
    // and constraints stay.
    if (oldSuperview == self) {
        auto it = std::find(subviews_.begin(), subviews_.end(), view);
        std::size_t current = std::size_t(it - subviews_.begin());
        subviews_.erase(it);
        // The index was counted with the view still in the list, and taking it out shifts the
        // later places down by one. With A, B, C, moving A to index 2 becomes index 1 and gives B,
        // A, C: just beneath C.
        if (index > current) --index;
        subviews_.insert(subviews_.begin() + std::min(index, subviews_.size()), view);
        didAddSubview(view);
        setNeedsLayout();
        return;
    }
    // Read before the tree changes, as the view's old window can no longer be found afterwards.
    auto oldWindow = view->window();
    auto newWindow = window();
    bool windowChanges = oldWindow != newWindow;
    bool appearing = !isVisible(oldWindow) && isVisible(newWindow);
    bool disappearing = isVisible(oldWindow) && !isVisible(newWindow);
    if (windowChanges) {
        // Focus is given up and the advance notices go out while the subtree still hangs in its
        // old window.
        resignFirstResponderInside(*view, oldWindow);
        notifyWillMoveToWindow(*view, newWindow, appearing, disappearing);
    }
    view->willMoveToSuperview(self);
    if (oldSuperview) {
        // This is the old tree's engine. It hears that the subtree left only after the constraints
        // reaching into the subtree are detached.
        UILayoutEngine* oldEngine = oldSuperview->treeLayoutEngine();
        oldSuperview->willRemoveSubview(view);
        auto& siblings = oldSuperview->subviews_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), view));
        view->superview_.reset();
        oldSuperview->detachConstraintsOfSubtree(*view);
        if (oldEngine) oldEngine->subtreeLeft(*view);
        oldSuperview->setNeedsLayout();
    }
    // An index past the end means the front. The size is read here, after the hooks, which may
    // have changed the list.
    subviews_.insert(subviews_.begin() + std::min(index, subviews_.size()), view);
    view->superview_ = self;
    safeAreaInputsChanged();
    // The subtree's own engine, if it was a tree of its own, gives way to this tree's, or
    // becomes it when this tree has none.
    auto ownEngine = std::move(view->layoutEngine_);
    if (UILayoutEngine* engine = treeLayoutEngine()) {
        engine->subtreeJoined(*view, std::move(ownEngine));
    } else if (ownEngine) {
        // The engine has to sit on the root, the only place where treeLayoutEngine looks, and this
        // view may be deep inside its tree.
        auto root = rootView();
        root->layoutEngine_ = UILayoutEngine::adopt(std::move(ownEngine), *root);
    }
    if (windowChanges) notifyDidMoveToWindow(*view, appearing, disappearing);
    view->didMoveToSuperview();
    didAddSubview(view);
    // Marked from its new place, so that the flags climb through the new superviews up to their
    // root.
    view->setNeedsLayout();
    setNeedsLayout();
}

void UIView::removeFromSuperview() {
    UIKIT_ASSERT_MAIN_THREAD();
    auto parent = superview();
    if (!parent) return;
    // Keeps the view alive to the end: the superview's list may hold the last other reference, and
    // that one is erased below.
    auto self = sharedFromThis<UIView>();
    auto oldWindow = window();
    bool disappearing = isVisible(oldWindow);
    // A view outside a window skips the focus and window steps; the superview hooks run all the
    // same.
    if (oldWindow) {
        resignFirstResponderInside(*this, oldWindow);
        notifyWillMoveToWindow(*this, nullptr, false, disappearing);
    }
    willMoveToSuperview(nullptr);
    parent->willRemoveSubview(self);
    auto& siblings = parent->subviews_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), self));
    superview_.reset();
    safeAreaInputsChanged();
    UILayoutEngine* engine = parent->treeLayoutEngine();
    // Started from the old superview, because this view's own way up is already cut. As in
    // moveSubview, the engine is told after the constraints are gone.
    parent->detachConstraintsOfSubtree(*this);
    if (engine) engine->subtreeLeft(*this);
    parent->setNeedsLayout();
    if (oldWindow) notifyDidMoveToWindow(*this, false, disappearing);
    didMoveToSuperview();
}

void UIView::detachConstraintsOfSubtree(const UIView& subtree) {
    // A constraint is involved when either of its items belongs to a view in the subtree. The
    // subtree's inner links are still whole, so the test works after its top has been cut off.
    auto involves = [&](const NSLayoutItem* item) {
        const UIView* view = item ? item->liveOwningView() : nullptr;
        return view && view->isDescendantOfView(&subtree);
    };
    // Goes from the old superview up to the root, since a view at any of these levels may hold a
    // constraint that reaches into the subtree. Constraints held inside the subtree stay with it.
    for (auto holder = sharedFromThis<UIView>(); holder; holder = holder->superview()) {
        // A copy, because removeConstraint erases from the holder's own list.
        auto constraints = holder->constraints_;
        for (const auto& constraint : constraints) {
            if (involves(constraint->liveFirstItem()) || involves(constraint->liveSecondItem())) {
                holder->removeConstraint(constraint);
            }
        }
    }
}

void UIView::bringSubviewToFront(const std::shared_ptr<UIView>& view) {
    // The end of the list is the front: hitTest asks the subviews from there. A view that is not a
    // subview is ignored.
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    if (it == subviews_.end()) return;
    subviews_.erase(it);
    subviews_.push_back(view);
}

void UIView::sendSubviewToBack(const std::shared_ptr<UIView>& view) {
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    if (it == subviews_.end()) return;
    subviews_.erase(it);
    subviews_.insert(subviews_.begin(), view);
}

std::shared_ptr<UIView> UIView::viewWithTag(long tag) {
    // Searches depth first, the view itself before its subviews, so with repeated tags the first
    // match in that order wins.
    if (tag_ == tag) return sharedFromThis<UIView>();
    for (const auto& subview : subviews_) {
        if (auto found = subview->viewWithTag(tag)) return found;
    }
    return nullptr;
}

// State

void UIView::setHidden(bool hidden) {
    hidden_ = hidden;
}

void UIView::setAlpha(double alpha) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (alpha == alpha_) return;
    record(*this, "alpha", alpha_, alpha);
    alpha_ = alpha;
}

void UIView::setBackgroundColor(std::shared_ptr<UIColor> color) {
    // Colours are compared by object, so an equal colour in another object counts as a change.
    if (color == backgroundColor_) return;
    record(*this, "backgroundColor", backgroundColor_, color);
    backgroundColor_ = std::move(color);
}

UITraitCollection UIView::traitCollection() const {
    // Starts from the screen's traits; on the way up only the interface style can be overridden.
    UITraitCollection traits = UIScreen::mainScreen().traitCollection();
    for (const UIView* v = this; v; v = v->liveSuperview()) {
        UIUserInterfaceStyle style = v->overrideUserInterfaceStyle_;
        // At each level the view's own style goes before its controller's, and the nearest level
        // that names one ends the search. Light on a view therefore wins over Dark on its
        // superview.
        if (auto controller = v->viewController_.lock();
            controller && style == UIUserInterfaceStyle::Unspecified) {
            style = controller->overrideUserInterfaceStyle();
        }
        if (style != UIUserInterfaceStyle::Unspecified) {
            traits.userInterfaceStyle = style;
            break;
        }
    }
    return traits;
}

std::string UIView::description() const {
    CGRect f = frame();
    // With %g each number takes at most 13 characters, so the four of them and the fixed text fit.
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, ": frame = (%g %g; %g %g)", f.origin.x, f.origin.y, f.size.width,
                  f.size.height);
    std::string text = "<" + NSStringFromClassOf(*this) + buffer;
    if (hidden_) text += "; hidden = YES";
    return text + ">";
}

// Coordinates

CGPoint UIView::pointToSuperview(CGPoint p) const {
    // The point is taken relative to the anchor, transformed, then moved to the centre. With
    // bounds of 100 by 40 scrolled to (0, 100), a middle anchor and a centre of (50, 20), the
    // point (0, 100) becomes (-50, -20) and then (0, 0): the bounds origin shows at the frame's
    // corner.
    CGPoint a = anchor();
    CGPoint local{p.x - (bounds_.origin.x + bounds_.size.width * a.x),
                  p.y - (bounds_.origin.y + bounds_.size.height * a.y)};
    CGPoint moved = transform_.isIdentity() ? local : transform_.apply(local);
    return {moved.x + center_.x, moved.y + center_.y};
}

CGPoint UIView::pointFromSuperview(CGPoint p) const {
    // Undoes pointToSuperview in reverse order: first the centre, then the transform, then the
    // anchor and the bounds origin.
    CGPoint local{p.x - center_.x, p.y - center_.y};
    CGPoint moved = transform_.isIdentity() ? local : transform_.inverted().apply(local);
    CGPoint a = anchor();
    return {moved.x + bounds_.origin.x + bounds_.size.width * a.x,
            moved.y + bounds_.origin.y + bounds_.size.height * a.y};
}

// From the coordinates of the root of this view's tree down to its own, parents first. Layout
// converts points all the time: no allocation.
CGPoint UIView::pointFromRoot(CGPoint point) const {
    const UIView* parent = liveSuperview();
    // The root's own position is not applied, because the point is already in the root's
    // coordinates.
    if (!parent) return point;
    return pointFromSuperview(parent->pointFromRoot(point));
}

CGPoint UIView::convertPointToView(CGPoint point, const std::shared_ptr<UIView>& view) const {
    // Climbs to the root of this tree, then goes down to the target. With a null view the result
    // stays in the root's coordinates, which are the window's for a view in a window.
    const UIView* top = this;
    while (const UIView* parent = top->liveSuperview()) {
        point = top->pointToSuperview(point);
        top = parent;
    }
    if (!view) return point;
    const UIView* root = view.get();
    while (const UIView* parent = root->liveSuperview()) root = parent;
    if (root != top) {
        // Different trees meet on the screen, where each root sits at its frame.
        point = top->pointToSuperview(point);
        point = root->pointFromSuperview(point);
    }
    return view->pointFromRoot(point);
}

CGPoint UIView::convertPointFromView(CGPoint point, const std::shared_ptr<UIView>& view) const {
    if (view)
        return view->convertPointToView(point, std::const_pointer_cast<UIView>(sharedFromThis<UIView>()));
    // From window coordinates: go down from the root of this tree.
    return pointFromRoot(point);
}

namespace {
// The bounding box of a rectangle's four corners, each converted on its own (transforms).
template <typename Convert>
CGRect convertCorners(const CGRect& rect, Convert convert) {
    CGPoint corners[4] = {{rect.minX(), rect.minY()},
                          {rect.maxX(), rect.minY()},
                          {rect.minX(), rect.maxY()},
                          {rect.maxX(), rect.maxY()}};
    // The first corner sets all four limits, so the zeros do not count. A 100 by 40 rectangle
    // turned by a quarter comes back as a box of 40 by 100.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        CGPoint p = convert(corners[i]);
        x0 = i ? std::min(x0, p.x) : p.x;
        x1 = i ? std::max(x1, p.x) : p.x;
        y0 = i ? std::min(y0, p.y) : p.y;
        y1 = i ? std::max(y1, p.y) : p.y;
    }
    return CGRect(x0, y0, x1 - x0, y1 - y0);
}
}  // namespace

CGRect UIView::convertRectToView(const CGRect& rect, const std::shared_ptr<UIView>& view) const {
    return convertCorners(rect, [&](const CGPoint& p) { return convertPointToView(p, view); });
}

CGRect UIView::convertRectFromView(const CGRect& rect, const std::shared_ptr<UIView>& view) const {
    return convertCorners(rect, [&](const CGPoint& p) { return convertPointFromView(p, view); });
}

// Hit testing

std::shared_ptr<UIView> UIView::hitTest(CGPoint point, const UIEvent* event) {
    // A view refused here takes its whole subtree out of hit testing. An alpha of exactly 0.01
    // still passes.
    if (hidden_ || !userInteractionEnabled_ || alpha_ < 0.01) return nullptr;
    // Subviews are not asked about a point outside this view, so a part of a subview that sticks
    // out cannot be hit through here.
    if (!pointInside(point, event)) return nullptr;
    // A copy, in case a subview's hit test changes the list. It is walked from the end, so the
    // frontmost subview is asked first.
    auto subviews = subviews_;
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
        if (auto hit = (*it)->hitTest((*it)->pointFromSuperview(point), event)) return hit;
    }
    return sharedFromThis<UIView>();
}

bool UIView::pointInside(CGPoint point, const UIEvent*) const {
    // The point is in this view's own coordinates, so the bounds origin of a scrolled view is
    // already accounted for.
    return bounds_.contains(point);
}

// Gesture recognisers

void UIView::addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (!recognizer) return;
    // A recogniser serves one view at a time. Adding it again to the same view moves it to the end
    // of the list.
    if (auto current = recognizer->view()) current->removeGestureRecognizer(recognizer);
    recognizer->setView(sharedFromThis<UIView>());
    gestureRecognizers_.push_back(recognizer);
}

void UIView::removeGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    // Held here: the caller's reference may be the very element erased below.
    std::shared_ptr<UIGestureRecognizer> removed = recognizer;
    auto it = std::find(gestureRecognizers_.begin(), gestureRecognizers_.end(), removed);
    if (it == gestureRecognizers_.end()) return;
    gestureRecognizers_.erase(it);
    removed->setView(nullptr);
}

// Safe area

namespace {
// Counts the changes to anything a safe area is worked out from: a view's place in the tree, its
// frame, transform or added insets, the screen, an anchor point. An inherited safe area found
// right at the same count is right still, without asking the superviews again.
std::uint64_t safeAreaGeneration = 1;
}  // namespace

void UIView::safeAreaInputsChanged() {
    // One counter serves all views: a change anywhere ends the quick reuse everywhere, and
    // baseSafeAreaInsets then compares a view's own inputs before working anything out again.
    ++safeAreaGeneration;
}

UIEdgeInsets UIView::baseSafeAreaInsets() const {
    const UIView* parent = liveSuperview();
    if (!parent) return {};
    auto& kept = inheritedSafeArea_;
    // First check: nothing has changed anywhere since the insets were stored, and the superview is
    // the same.
    if (kept && kept->generation == safeAreaGeneration && kept->parent == parent) return kept->insets;
    UIEdgeInsets parentInsets = parent->safeAreaInsetsInWindow();
    CGRect parentBounds = parent->bounds();
    CGPoint a = anchor();
    // Second check: something changed somewhere, but none of what this view's insets are made
    // from. The entry is stamped with the current count, so the next call can use the first check.
    if (kept && kept->parent == parent && kept->parentInsets == parentInsets &&
        kept->parentBounds == parentBounds && kept->center == center_ && kept->bounds == bounds_ &&
        kept->transform == transform_ && kept->anchor == a) {
        kept->generation = safeAreaGeneration;
        return kept->insets;
    }
    CGRect safe = parentInsets.inset(parentBounds);
    // Straight from the superview's coordinates, not by way of the window's.
    CGRect mine = convertCorners(safe, [&](const CGPoint& p) { return pointFromSuperview(p); });
    UIEdgeInsets insets;
    // Each inset is how far the view reaches past the safe rectangle, and zero when it does not.
    // With a superview inset of 47 at the top, a subview at y 20 sees the safe area begin at 27
    // and gets 27; one at y 60 sees it begin at -13 and gets 0.
    insets.top = std::max(0.0, mine.minY() - bounds_.minY());
    insets.left = std::max(0.0, mine.minX() - bounds_.minX());
    insets.bottom = std::max(0.0, bounds_.maxY() - mine.maxY());
    insets.right = std::max(0.0, bounds_.maxX() - mine.maxX());
    kept = InheritedSafeArea{.generation = safeAreaGeneration,
                             .parent = parent,
                             .parentInsets = parentInsets,
                             .parentBounds = parentBounds,
                             .center = center_,
                             .bounds = bounds_,
                             .transform = transform_,
                             .anchor = a,
                             .insets = insets};
    return insets;
}

UIEdgeInsets UIView::safeAreaInsets() const {
    // As on the platform, a view outside a window has no safe area: bars and screen edges
    // reach it only once it is shown.
    const UIView* root = this;
    while (const UIView* parent = root->liveSuperview()) root = parent;
    if (!dynamic_cast<const UIWindow*>(root)) return {};
    return safeAreaInsetsInWindow();
}

UIEdgeInsets UIView::safeAreaInsetsInWindow() const {
    // Added insets build up on the way down, since baseSafeAreaInsets asks the superview through
    // this method. A superview with 47 at the top and 44 added has 91, and a subview that fills it
    // inherits 91.
    UIEdgeInsets insets = baseSafeAreaInsets();
    insets.top += additionalSafeAreaInsets_.top;
    insets.left += additionalSafeAreaInsets_.left;
    insets.bottom += additionalSafeAreaInsets_.bottom;
    insets.right += additionalSafeAreaInsets_.right;
    return insets;
}

void UIView::setAdditionalSafeAreaInsets(const UIEdgeInsets& insets) {
    if (insets == additionalSafeAreaInsets_) return;
    additionalSafeAreaInsets_ = insets;
    safeAreaInputsChanged();
    // The layout pass this leads to calls noteSafeAreaChange, which reports the new insets.
    setNeedsLayout();
}

std::shared_ptr<UILayoutGuide> UIView::safeAreaLayoutGuide() const {
    // Made when first asked for and then kept, so constraints made at different times refer to the
    // same guide.
    if (!safeAreaLayoutGuide_) {
        auto self = std::const_pointer_cast<UIView>(sharedFromThis<UIView>());
        safeAreaLayoutGuide_ = std::make_shared<UILayoutGuide>(UILayoutGuide::Kind::SafeArea, self);
        safeAreaLayoutGuide_->setIdentifier("UIViewSafeAreaLayoutGuide");
    }
    return safeAreaLayoutGuide_;
}

bool UIView::noteSafeAreaChange() {
    UIEdgeInsets insets = safeAreaInsets();
    if (insets == lastSafeAreaInsets_) return false;
    // Stored before the hooks run, so that a hook which starts another layout does not have the
    // same change reported again.
    lastSafeAreaInsets_ = insets;
    safeAreaInsetsDidChange();
    if (auto controller = viewController_.lock()) controller->viewSafeAreaInsetsDidChange();
    return true;
}

// Sizing

void UIView::sizeToFit() {
    // The frame's origin is kept, so an untransformed view grows or shrinks at its right and
    // bottom edges.
    CGRect f = frame();
    f.size = sizeThatFits(bounds_.size);
    setFrame(f);
}

CGSize UIView::systemLayoutSizeFittingSize(CGSize targetSize) const {
    return systemLayoutSizeFittingSize(targetSize, UILayoutPriorityFittingSizeLevel,
                                       UILayoutPriorityFittingSizeLevel);
}

CGSize UIView::systemLayoutSizeFittingSize(CGSize targetSize, UILayoutPriority horizontalFittingPriority,
                                           UILayoutPriority verticalFittingPriority) const {
    UIKIT_ASSERT_MAIN_THREAD();
    return UILayoutEngine::fittingSize(const_cast<UIView&>(*this), targetSize, horizontalFittingPriority,
                                       verticalFittingPriority);
}

UILayoutPriority UIView::contentHuggingPriorityForAxis(UILayoutConstraintAxis axis) const {
    // The comparison picks the slot: 0 for horizontal, 1 for vertical. The compression priorities
    // are kept in the same order.
    return hugging_[axis == UILayoutConstraintAxis::Vertical];
}

void UIView::setContentHuggingPriority(UILayoutPriority priority, UILayoutConstraintAxis axis) {
    hugging_[axis == UILayoutConstraintAxis::Vertical] = priority;
    setNeedsLayout();
}

UILayoutPriority UIView::contentCompressionResistancePriorityForAxis(UILayoutConstraintAxis axis) const {
    return compression_[axis == UILayoutConstraintAxis::Vertical];
}

void UIView::setContentCompressionResistancePriority(UILayoutPriority priority, UILayoutConstraintAxis axis) {
    compression_[axis == UILayoutConstraintAxis::Vertical] = priority;
    setNeedsLayout();
}

// Layout

void UIView::scheduleLayoutPass() {
    // One pass at the end of the turn. Rescheduling (rather than a flag) keeps working after a
    // test resets the run loop and drops whatever was pending.
    static RunLoop::TimerID pending = 0;
    if (pending && RunLoop::main().postpone(pending, 0)) return;
    pending = RunLoop::main().after(0, [] {
        // Cleared first, so that a change made during the pass schedules a new one.
        pending = 0;
        for (const auto& window : UIApplication::sharedApplication().windows()) {
            // A hidden window is skipped and keeps its marks until a later pass.
            if (!window->isHidden()) window->layoutIfNeeded();
        }
    });
}

void UIView::setNeedsLayout() {
    needsLayout_ = true;
    // Each superview learns that something below it is dirty, which lets layoutPass find the way
    // down and pass over untouched branches. Only the root gets the solve mark, because
    // constraints are solved for the whole tree.
    for (UIView* v = this; v;) {
        v->subtreeNeedsLayout_ = true;
        UIView* parent = v->liveSuperview();
        if (!parent && !isSolving_) v->solvePending_ = true;
        v = parent;
    }
    scheduleLayoutPass();
}

void UIView::layoutIfNeeded() {
    UIKIT_ASSERT_MAIN_THREAD();
    auto root = rootView();
    // Layout code may change constraints or frames again; a few rounds settle any sane tree.
    for (int round = 0; round < 4; ++round) {
        // The solve starts at the root, but the layout pass below starts at this view, so views
        // outside this subtree keep their layout marks. Marks still set after the last round wait
        // for a later pass.
        bool solve = root->solvePending_;
        if (!solve && !needsLayout_ && !subtreeNeedsLayout_) return;
        if (solve) {
            // Taken down before solving, so that a request made after this point stands for the
            // next round.
            root->solvePending_ = false;
            UILayoutEngine::solve(*root);
        }
        layoutPass();
    }
}

void UIView::layoutPass() {
    auto self = sharedFromThis<UIView>();
    // Both marks are taken down before the work they stand for. Layout code can then set them
    // again, and layoutIfNeeded sees that another round is due.
    subtreeNeedsLayout_ = false;
    if (needsLayout_) {
        needsLayout_ = false;
        auto controller = viewController_.lock();
        // The controller's two hooks enclose layoutSubviews; the subviews' own passes come only
        // after both.
        if (controller) controller->viewWillLayoutSubviews();
        layoutSubviews();
        if (controller) controller->viewDidLayoutSubviews();
    }
    // A changed safe area reaches every view below, as on the platform, dirty or not.
    bool safeAreaChanged = noteSafeAreaChange();
    // A copy, because layout code may change the list. This view is laid out by now, so the
    // subviews work with the sizes it gave them.
    auto subviews = subviews_;
    for (const auto& subview : subviews) {
        if (safeAreaChanged || subview->needsLayout_ || subview->subtreeNeedsLayout_) subview->layoutPass();
    }
}

// Constraints

void UIView::setTranslatesAutoresizingMaskIntoConstraints(bool translates) {
    if (translates == translatesAutoresizingMask_) return;
    // Also decides whether resizeSubviews may move this view when its superview changes size.
    translatesAutoresizingMask_ = translates;
    setNeedsLayout();
}

void UIView::addConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (!constraint) return;
    // A constraint has one holder. Adding it to the same view again changes nothing, and adding it
    // elsewhere takes it from the old holder first.
    UIView* holder = constraint->liveHolder();
    if (holder == this) return;
    if (holder) holder->removeConstraint(constraint);
    constraints_.push_back(constraint);
    constraint->holder_ = sharedFromThis<UIView>();
    // Told after the list and the holder are set, so that the engine finds the new state.
    if (UILayoutEngine* engine = treeLayoutEngine()) engine->constraintChanged(constraint);
    setNeedsLayout();
}

void UIView::addConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& constraint : constraints) addConstraint(constraint);
}

void UIView::removeConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint) {
    auto it = std::find(constraints_.begin(), constraints_.end(), constraint);
    // A constraint this view does not hold is ignored, and its real holder keeps it.
    if (it == constraints_.end()) return;
    constraints_.erase(it);
    // Emptied before the engine is told, so that the constraint already reads as held by no one.
    constraint->holder_.reset();
    if (UILayoutEngine* engine = treeLayoutEngine()) engine->constraintChanged(constraint);
    setNeedsLayout();
}

void UIView::constraintDidChange(const std::shared_ptr<NSLayoutConstraint>& constraint) {
    // For a constraint that changes while its holder stays the same: the lists are left alone, and
    // only the engine and the layout marks are brought up to date.
    if (UILayoutEngine* engine = treeLayoutEngine()) engine->constraintChanged(constraint);
    setNeedsLayout();
}

UILayoutEngine* UIView::treeLayoutEngine() const {
    // Only the root's engine counts. The pointer is borrowed, and it is null while the tree has no
    // engine, so callers check it.
    const UIView* view = this;
    while (const UIView* parent = view->liveSuperview()) view = parent;
    return view->layoutEngine_.get();
}

void UIView::removeConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& constraint : constraints) removeConstraint(constraint);
}

std::shared_ptr<NSLayoutItem> UIView::layoutItemSelf() const {
    // For a view, the layout item and the view that owns it are the same object.
    return std::const_pointer_cast<UIView>(sharedFromThis<UIView>());
}

std::shared_ptr<UIView> UIView::layoutOwningView() const {
    return std::const_pointer_cast<UIView>(sharedFromThis<UIView>());
}

// Responders

std::shared_ptr<UIResponder> UIView::nextResponder() const {
    // A view with a controller passes on to the controller first; the others go straight to their
    // superview.
    if (auto controller = viewController_.lock()) return controller;
    return superview();
}

std::shared_ptr<UIView> UIView::findFirstResponder() {
    // Searches this subtree view by view, whereas endEditing starts from the responder the window
    // knows.
    if (isFirstResponder()) return sharedFromThis<UIView>();
    for (const auto& subview : subviews_) {
        if (auto found = subview->findFirstResponder()) return found;
    }
    return nullptr;
}

bool UIView::endEditing(bool force) {
    UIKIT_ASSERT_MAIN_THREAD();
    auto win = window();
    // True means that no focus is left inside this view, so having none to give up counts as
    // success.
    if (!win) return true;
    auto responder = std::dynamic_pointer_cast<UIView>(win->firstResponder());
    if (!responder || !responder->isDescendantOfView(this)) return true;
    if (responder->resignFirstResponder()) return true;
    // The responder refused. With force the window's focus is cleared over its refusal and the
    // answer is true; without it the focus stays and the answer is false.
    if (force) win->setFirstResponder(nullptr);
    return force;
}

// Animations

void UIView::animate(double duration, const AnimationBlock& animations, AnimationCompletion completion) {
    // The short form passes no delay, a damping ratio of 1, no initial velocity and no options.
    // The longer forms end in the same animator call.
    UIViewAnimator::shared().animate(duration, 0, 1, 0, 0, animations, std::move(completion));
}

void UIView::animate(double duration, double delay, unsigned options, const AnimationBlock& animations,
                     AnimationCompletion completion) {
    UIViewAnimator::shared().animate(duration, delay, 1, 0, options, animations, std::move(completion));
}

void UIView::animate(double duration, double delay, double dampingRatio, double initialVelocity,
                     unsigned options, const AnimationBlock& animations, AnimationCompletion completion) {
    UIViewAnimator::shared().animate(duration, delay, dampingRatio, initialVelocity, options, animations,
                                     std::move(completion));
}

void UIView::transition(const std::shared_ptr<UIView>& view, double duration, unsigned options,
                        const AnimationBlock& animations, AnimationCompletion completion) {
    UIViewAnimator::shared().transition(view, duration, options, animations, std::move(completion));
}

void UIView::animateKeyframes(double duration, double delay, unsigned options,
                              const AnimationBlock& animations, AnimationCompletion completion) {
    UIViewAnimator::shared().animateKeyframes(duration, delay, options, animations, std::move(completion));
}

void UIView::addKeyframe(double relativeStartTime, double relativeDuration,
                         const AnimationBlock& animations) {
    UIViewAnimator::shared().addKeyframe(relativeStartTime, relativeDuration, animations);
}

void UIView::performWithoutAnimation(const AnimationBlock& actions) {
    UIViewAnimator::shared().performWithoutAnimation(actions);
}

void UIView::setAnimationsEnabled(bool enabled) {
    UIViewAnimator::shared().setAnimationsEnabled(enabled);
}

bool UIView::areAnimationsEnabled() {
    return UIViewAnimator::shared().areAnimationsEnabled();
}
