/*
 * Scrolls by moving the bounds origin and keeps a stored adjusted inset in step with it. Drags,
 * animated scrolls and scrolls to a rectangle all go through the one-argument setContentOffset,
 * which tells the delegate. The adjusted inset is worked out from the content inset, the safe
 * area, the sizes and the scrolling flags; setters of the content size and the flags only ask for
 * layout, and the layout pass then calls adjustedContentInsetMayHaveChanged, which may move the
 * offset too.
 */
#include "platform/uikit/UIScrollView.h"

#include <algorithm>

#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIGestureRecognizer.h"
#include "platform/uikit/UIRefreshControl.h"
#include "platform/uikit/UIScrollViewDelegate.h"
#include "platform/uikit/UIViewController.h"

void UIScrollView::setContentOffset(CGPoint offset) {
    CGRect b = bounds();
    // An unchanged offset is not reported, so a delegate that sets the same offset again from its
    // callback does not loop.
    if (b.origin == offset) return;
    setBounds(CGRect(offset, b.size));
    if (auto delegate = delegate_.lock()) delegate->scrollViewDidScroll(*this);
}

void UIScrollView::setContentOffset(CGPoint offset, bool animated) {
    setContentOffset(offset);
    if (!animated) return;
    // The weak pointer keeps the pending call from holding the view alive. The view must already
    // be owned by a shared_ptr here. The end is reported even if the offset did not change.
    std::weak_ptr<UIScrollView> weak = sharedFromThis<UIScrollView>();
    RunLoop::main().after(UIScrollViewAnimationDuration, [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto delegate = self->delegate_.lock()) delegate->scrollViewDidEndScrollingAnimation(*self);
    });
}

void UIScrollView::setContentInset(const UIEdgeInsets& insets) {
    contentInset_ = insets;
    // Setting the inset itself moves no content: only what the safe area adds is followed.
    adjustedContentInset_ = workedOutContentInset();
}

bool UIScrollView::isInsideScrollView() const {
    for (auto view = superview(); view; view = view->superview()) {
        if (dynamic_cast<const UIScrollView*>(view.get())) return true;
    }
    return false;
}

bool UIScrollView::isContentOfBarredPage() const {
    // The page's view itself, or that view's first subview.
    std::shared_ptr<UIResponder> next = nextResponder();
    auto parent = superview();
    if (!std::dynamic_pointer_cast<UIViewController>(next) && parent && !parent->subviews().empty() &&
        parent->subviews().front().get() == this)
        next = parent->nextResponder();
    auto page = std::dynamic_pointer_cast<UIViewController>(next);
    return page && (page->navigationController() || page->tabBarController());
}

UIEdgeInsets UIScrollView::workedOutContentInset() const {
    using Behavior = UIScrollViewContentInsetAdjustmentBehavior;
    if (contentInsetAdjustmentBehavior_ == Behavior::Never) return contentInset_;
    bool automatic = contentInsetAdjustmentBehavior_ == Behavior::Automatic;
    if (automatic && isInsideScrollView()) return contentInset_;
    CGSize size = bounds().size;
    bool vertical = true, horizontal = true;
    if (contentInsetAdjustmentBehavior_ != Behavior::Always) {
        // Content of exactly the view's height does not count as scrolling: 800 in 800 adds no
        // vertical insets unless the view always bounces, while 801 does.
        vertical = scrollEnabled_ && (contentSize_.height > size.height || alwaysBounceVertical_);
        horizontal = scrollEnabled_ && (contentSize_.width > size.width || alwaysBounceHorizontal_);
        // Only the vertical axis has this exception, so a short list in a page still clears the
        // bars above and below it.
        if (automatic && !vertical) vertical = isContentOfBarredPage();
    }
    UIEdgeInsets safe = safeAreaInsets();
    UIEdgeInsets adjusted = contentInset_;
    if (vertical) {
        adjusted.top += safe.top;
        adjusted.bottom += safe.bottom;
    }
    if (horizontal) {
        adjusted.left += safe.left;
        adjusted.right += safe.right;
    }
    return adjusted;
}

void UIScrollView::setContentSize(CGSize size) {
    if (size == contentSize_) return;
    contentSize_ = size;
    // Whether an axis scrolls depends on this size, so the layout pass has to work out the
    // adjusted inset again.
    setNeedsLayout();
}

void UIScrollView::setScrollEnabled(bool enabled) {
    if (enabled != scrollEnabled_) invalidateIntrinsicContentSize();
    scrollEnabled_ = enabled;
    setNeedsLayout();
}

void UIScrollView::setAlwaysBounceVertical(bool bounces) {
    alwaysBounceVertical_ = bounces;
    setNeedsLayout();
}

void UIScrollView::setAlwaysBounceHorizontal(bool bounces) {
    alwaysBounceHorizontal_ = bounces;
    setNeedsLayout();
}

void UIScrollView::setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior behavior) {
    contentInsetAdjustmentBehavior_ = behavior;
    adjustedContentInsetMayHaveChanged();
}

void UIScrollView::layoutSubviews() {
    UIView::layoutSubviews();
    adjustedContentInsetMayHaveChanged();
}

void UIScrollView::safeAreaInsetsDidChange() {
    UIView::safeAreaInsetsDidChange();
    adjustedContentInsetMayHaveChanged();
}

// Content resting at an edge is recognised by an offset equal to minus the old inset. When the top
// inset goes from 0 to 47, an offset of 0 becomes -47 and the content stays just below the bar,
// while an offset of 120 is kept. The new inset is stored before the offset moves, so a delegate
// told of the scroll reads the two as a matching pair.
void UIScrollView::adjustedContentInsetMayHaveChanged() {
    UIEdgeInsets old = adjustedContentInset_;
    UIEdgeInsets now = workedOutContentInset();
    if (now == old) return;
    adjustedContentInset_ = now;
    CGPoint offset = contentOffset();
    if (offset.y == -old.top) offset.y = -now.top;
    if (offset.x == -old.left) offset.x = -now.left;
    setContentOffset(offset);
}

void UIScrollView::setScrollIndicatorInsets(const UIEdgeInsets& insets) {
    verticalScrollIndicatorInsets_ = insets;
    horizontalScrollIndicatorInsets_ = insets;
}

// Content 1000 high in a view 800 high, with insets of 47 and 34, allows y from -47 to 234 (1000 +
// 34 - 800). Content too short to scroll would put the maximum below the minimum; std::max raises
// it to the minimum, which std::clamp needs, and the offset is pinned to the top.
CGPoint UIScrollView::clampedOffset(CGPoint offset) const {
    CGSize size = bounds().size;
    UIEdgeInsets inset = adjustedContentInset();
    double minX = -inset.left, minY = -inset.top;
    double maxX = std::max(minX, contentSize_.width + inset.right - size.width);
    double maxY = std::max(minY, contentSize_.height + inset.bottom - size.height);
    return {std::clamp(offset.x, minX, maxX), std::clamp(offset.y, minY, maxY)};
}

void UIScrollView::scrollRectToVisible(const CGRect& rect, bool animated) {
    lastScrollRectToVisible_ = ScrollRequest{rect, animated};
    // The visible part of the content: the bounds less the insets. When the rectangle is larger
    // than that, its top left edge wins.
    CGRect visible = adjustedContentInset().inset(bounds());
    // The far edge is tried first and the near edge may then override it. With y from 100 to 700
    // visible, a rectangle from 650 to 750 gives dy 50. One from 650 to 1400 first gives 700,
    // which would hide its top, so dy becomes 550 and its top lands on the visible top.
    double dx = 0, dy = 0;
    if (rect.maxX() > visible.maxX()) dx = rect.maxX() - visible.maxX();
    if (rect.minX() < visible.minX() + dx) dx = rect.minX() - visible.minX();
    if (rect.maxY() > visible.maxY()) dy = rect.maxY() - visible.maxY();
    if (rect.minY() < visible.minY() + dy) dy = rect.minY() - visible.minY();
    CGPoint offset = contentOffset();
    setContentOffset(clampedOffset({offset.x + dx, offset.y + dy}), animated);
}

void UIScrollView::setRefreshControl(const std::shared_ptr<UIRefreshControl>& control) {
    if (control == refreshControl_) return;
    // A control that has since been moved to another view is left there.
    if (refreshControl_ && refreshControl_->superview().get() == this) refreshControl_->removeFromSuperview();
    refreshControl_ = control;
    if (control) addSubview(control);
}

std::shared_ptr<UIGestureRecognizer> UIScrollView::panGestureRecognizer() const {
    // Made inside a const getter, hence the mutable member; later calls return the same object.
    if (!panGestureRecognizer_) panGestureRecognizer_ = std::make_shared<UIGestureRecognizer>();
    return panGestureRecognizer_;
}

void UIScrollView::beginDragging() {
    tracking_ = true;
    dragging_ = true;
    if (auto delegate = delegate_.lock()) delegate->scrollViewWillBeginDragging(*this);
}

// The content follows the finger, so the offset moves the other way: a drag of -50 in y takes an
// offset of 100 to 150.
void UIScrollView::dragBy(CGPoint distance) {
    CGPoint offset = contentOffset();
    setContentOffset({offset.x - distance.x, offset.y - distance.y});
}

void UIScrollView::endDragging() {
    // Without a drag in progress the delegate hears nothing. The false passed below says that no
    // deceleration follows.
    if (!dragging_) return;
    tracking_ = false;
    dragging_ = false;
    if (auto delegate = delegate_.lock()) delegate->scrollViewDidEndDragging(*this, false);
}

void UIScrollView::setZoomScale(double scale) {
    // std::clamp needs ordered limits, so a minimum above the maximum gives way: with 3 and 2, the
    // scale is 2.
    zoomScale_ = std::clamp(scale, std::min(minimumZoomScale_, maximumZoomScale_), maximumZoomScale_);
}

std::shared_ptr<UIView> UIScrollView::viewForZooming() {
    auto zoomDelegate = delegate();
    return zoomDelegate ? zoomDelegate->viewForZoomingInScrollView(*this) : nullptr;
}
