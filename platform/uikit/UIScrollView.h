#pragma once

#include <memory>
#include <optional>

#include "platform/uikit/UIView.h"

class UIGestureRecognizer;
class UIRefreshControl;
class UIScrollViewDelegate;

enum class UIScrollViewKeyboardDismissMode { None, OnDrag, Interactive };
// How the safe area adds to a scroll view's content inset.
enum class UIScrollViewContentInsetAdjustmentBehavior { Automatic, ScrollableAxes, Never, Always };

// Duration of animated scrolling on the run loop's clock.
inline constexpr double UIScrollViewAnimationDuration = 0.3;

// A view whose bounds origin is the content offset. Animated scrolling sets the final offset at
// once and reports its end after the duration. The last rectangle asked to be made visible is
// kept for drivers and tests. As on the platform, it clips its content to its bounds.
class UIScrollView : public UIView {
public:
    UIScrollView() { setClipsToBounds(true); }
    explicit UIScrollView(const CGRect& frame) : UIView(frame) { setClipsToBounds(true); }

    CGSize contentSize() const { return contentSize_; }
    void setContentSize(CGSize size);
    CGPoint contentOffset() const { return bounds().origin; }
    // Tells the delegate it scrolled when the offset changes.
    void setContentOffset(CGPoint offset);
    void setContentOffset(CGPoint offset, bool animated);
    UIEdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(const UIEdgeInsets& insets);
    // The content inset and the part of the safe area the behaviour adds to it: every edge's
    // (Always), the edges of the axes the content scrolls along, which it does when scrolling is
    // on and the content is larger or always bounces (ScrollableAxes), or none (Never). The
    // platform's automatic adjustment (Automatic) is ScrollableAxes, and besides adds the top and
    // bottom to a page's content scroll view (the page's view, or its first subview) in a
    // navigation or tab bar controller even when it does not scroll; a scroll view inside another
    // is left to the outer one. As on the platform it is kept, worked out again when the inset or
    // the behaviour is set, at each layout pass and when the safe area changes, so that it is
    // always the inset the content offset goes with (a list taken out of its window keeps the
    // bar's inset until it is laid out again). Content at its top or left edge when the adjusted
    // inset changes stays there.
    UIEdgeInsets adjustedContentInset() const { return adjustedContentInset_; }
    UIScrollViewContentInsetAdjustmentBehavior contentInsetAdjustmentBehavior() const {
        return contentInsetAdjustmentBehavior_;
    }
    void setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior behavior);
    void safeAreaInsetsDidChange() override;
    // Follows a change of the adjusted inset that what it is worked out from made.
    void layoutSubviews() override;
    UIEdgeInsets scrollIndicatorInsets() const { return verticalScrollIndicatorInsets_; }
    // Both the vertical and the horizontal indicator insets.
    void setScrollIndicatorInsets(const UIEdgeInsets& insets);
    UIEdgeInsets verticalScrollIndicatorInsets() const { return verticalScrollIndicatorInsets_; }
    void setVerticalScrollIndicatorInsets(const UIEdgeInsets& insets) {
        verticalScrollIndicatorInsets_ = insets;
    }
    UIEdgeInsets horizontalScrollIndicatorInsets() const { return horizontalScrollIndicatorInsets_; }
    void setHorizontalScrollIndicatorInsets(const UIEdgeInsets& insets) {
        horizontalScrollIndicatorInsets_ = insets;
    }
    // Recorded only: scrolling is not simulated past the content's edges.
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    // Recorded only: the vertical rubber band is not simulated.
    bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
    void setAlwaysBounceVertical(bool bounces);
    // Recorded only: the horizontal rubber band is not simulated.
    bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
    void setAlwaysBounceHorizontal(bool bounces);
    // Recorded only: a tap on the status bar does not scroll.
    bool scrollsToTop() const { return scrollsToTop_; }
    void setScrollsToTop(bool scrolls) { scrollsToTop_ = scrolls; }
    // Nothing is drawn; the flashes are counted for drivers and tests.
    void flashScrollIndicators() { ++flashScrollIndicatorsCount_; }
    int flashScrollIndicatorsCount() const { return flashScrollIndicatorsCount_; }
    bool showsHorizontalScrollIndicator() const { return showsHorizontalScrollIndicator_; }
    void setShowsHorizontalScrollIndicator(bool shows) { showsHorizontalScrollIndicator_ = shows; }
    // Recorded only: a drag does not snap to pages.
    bool isPagingEnabled() const { return pagingEnabled_; }
    void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    bool showsVerticalScrollIndicator() const { return showsVerticalScrollIndicator_; }
    void setShowsVerticalScrollIndicator(bool shows) { showsVerticalScrollIndicator_ = shows; }
    // A text view's intrinsic size follows it.
    void setScrollEnabled(bool enabled);
    // Recorded only: touches on the content reach it at once and are never taken back.
    bool delaysContentTouches() const { return delaysContentTouches_; }
    void setDelaysContentTouches(bool delays) { delaysContentTouches_ = delays; }
    bool canCancelContentTouches() const { return canCancelContentTouches_; }
    void setCanCancelContentTouches(bool cancels) { canCancelContentTouches_ = cancels; }
    // The recogniser of the user's drags, made on first use. Recorded only: it is not in the
    // view's recognisers; the drag driver below stands for it.
    std::shared_ptr<UIGestureRecognizer> panGestureRecognizer() const;
    // Recorded only: a drag that starts along one axis stays on it.
    bool isDirectionalLockEnabled() const { return directionalLockEnabled_; }
    void setDirectionalLockEnabled(bool enabled) { directionalLockEnabled_ = enabled; }

    // Zooming: the scale stays within the minimum and maximum (both 1 at first). Recorded only:
    // the delegate's view for zooming is not transformed.
    double minimumZoomScale() const { return minimumZoomScale_; }
    void setMinimumZoomScale(double scale) { minimumZoomScale_ = scale; }
    double maximumZoomScale() const { return maximumZoomScale_; }
    void setMaximumZoomScale(double scale) { maximumZoomScale_ = scale; }
    double zoomScale() const { return zoomScale_; }
    void setZoomScale(double scale);
    // The view the delegate zooms, if any.
    std::shared_ptr<UIView> viewForZooming();

    // Recorded only: how the keyboard follows a drag.
    UIScrollViewKeyboardDismissMode keyboardDismissMode() const { return keyboardDismissMode_; }
    void setKeyboardDismissMode(UIScrollViewKeyboardDismissMode mode) { keyboardDismissMode_ = mode; }

    // The user's finger: tracking while it is on the content, dragging once it has moved it.
    bool isTracking() const { return tracking_; }
    bool isDragging() const { return dragging_; }
    // Drag driver: a finger goes down and starts to move (the delegate hears will-begin-dragging),
    // moves the content by a distance (scrolling as the finger goes), and lifts.
    void beginDragging();
    void dragBy(CGPoint distance);
    void endDragging();

    // Scrolls as little as needed for the rectangle (in content coordinates) to show, within
    // the content and its insets.
    void scrollRectToVisible(const CGRect& rect, bool animated);
    struct ScrollRequest {
        CGRect rect;
        bool animated;
    };
    std::optional<ScrollRequest> lastScrollRectToVisible() const { return lastScrollRectToVisible_; }

    // Setting a control adds it as a subview; the one it replaces leaves this view.
    std::shared_ptr<UIRefreshControl> refreshControl() const { return refreshControl_; }
    void setRefreshControl(const std::shared_ptr<UIRefreshControl>& control);

    std::shared_ptr<UIScrollViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UIScrollViewDelegate>& delegate) { delegate_ = delegate; }

protected:
    // Within the content and its insets.
    CGPoint clampedOffset(CGPoint offset) const;

private:
    // Whether this view is the content scroll view of a page in a navigation or tab bar
    // controller.
    bool isContentOfBarredPage() const;
    bool isInsideScrollView() const;
    // The adjusted inset as the safe area and the content make it now.
    UIEdgeInsets workedOutContentInset() const;
    // The content offset follows a new adjusted inset when the content was at its top or left.
    void adjustedContentInsetMayHaveChanged();

    CGSize contentSize_;
    UIEdgeInsets contentInset_;
    UIEdgeInsets adjustedContentInset_;
    UIScrollViewContentInsetAdjustmentBehavior contentInsetAdjustmentBehavior_ =
        UIScrollViewContentInsetAdjustmentBehavior::Automatic;
    UIEdgeInsets verticalScrollIndicatorInsets_;
    UIEdgeInsets horizontalScrollIndicatorInsets_;
    bool scrollEnabled_ = true;
    bool bounces_ = true;
    bool alwaysBounceVertical_ = false;
    bool alwaysBounceHorizontal_ = false;
    bool scrollsToTop_ = true;
    int flashScrollIndicatorsCount_ = 0;
    bool showsVerticalScrollIndicator_ = true;
    bool showsHorizontalScrollIndicator_ = true;
    bool pagingEnabled_ = false;
    double minimumZoomScale_ = 1;
    double maximumZoomScale_ = 1;
    double zoomScale_ = 1;
    bool directionalLockEnabled_ = false;
    bool delaysContentTouches_ = true;
    bool canCancelContentTouches_ = true;
    mutable std::shared_ptr<UIGestureRecognizer> panGestureRecognizer_;
    bool tracking_ = false;
    bool dragging_ = false;
    UIScrollViewKeyboardDismissMode keyboardDismissMode_ = UIScrollViewKeyboardDismissMode::None;
    std::optional<ScrollRequest> lastScrollRectToVisible_;
    std::shared_ptr<UIRefreshControl> refreshControl_;
    std::weak_ptr<UIScrollViewDelegate> delegate_;
};
