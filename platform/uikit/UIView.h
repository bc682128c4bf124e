#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/foundation/WeakPointer.h"
#include "platform/uikit/CGAffineTransform.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutItem.h"
#include "platform/uikit/UIEdgeInsets.h"
#include "platform/uikit/UILayoutConstraintAxis.h"
#include "platform/uikit/UIResponder.h"
#include "platform/uikit/UITraitCollection.h"
#include "platform/uikit/UIViewContentMode.h"

class CALayer;
class UIColor;
class UIGestureRecognizer;
class UILayoutEngine;
class UILayoutGuide;
class UIViewController;
class UIWindow;

enum UIViewAutoresizing : unsigned {
    UIViewAutoresizingNone = 0,
    UIViewAutoresizingFlexibleLeftMargin = 1 << 0,
    UIViewAutoresizingFlexibleWidth = 1 << 1,
    UIViewAutoresizingFlexibleRightMargin = 1 << 2,
    UIViewAutoresizingFlexibleTopMargin = 1 << 3,
    UIViewAutoresizingFlexibleHeight = 1 << 4,
    UIViewAutoresizingFlexibleBottomMargin = 1 << 5,
};

inline constexpr double UIViewNoIntrinsicMetric = -1;

// Targets of systemLayoutSizeFittingSize: the smallest and the largest size the constraints allow.
inline constexpr CGSize UILayoutFittingCompressedSize{0, 0};
inline constexpr CGSize UILayoutFittingExpandedSize{10000000, 10000000};

// A rectangle in the view tree: geometry (centre, bounds and transform, with frame derived from
// them), the tree, state, gesture recognisers and constraints. Headless: nothing is drawn.
//
// Main thread only. Make views with std::make_shared; the superview, the owning controller and
// constraint items are weak references.
class UIView : public UIResponder, public NSLayoutItem {
public:
    UIView();
    explicit UIView(const CGRect& frame);
    ~UIView() override;

    // Geometry. frame is in the superview's coordinates; bounds in the view's own (its origin
    // is the scroll offset of scroll views).
    CGRect frame() const;
    virtual void setFrame(const CGRect& frame);
    CGRect bounds() const { return bounds_; }
    virtual void setBounds(const CGRect& bounds);
    CGPoint center() const { return center_; }
    virtual void setCenter(CGPoint center);
    CGAffineTransform transform() const { return transform_; }
    void setTransform(const CGAffineTransform& transform);

    // The view's layer, made on first use; its anchor point places the frame around the center.
    std::shared_ptr<CALayer> layer() const;

    // Drawing: setNeedsDisplay asks for one drawRect at the end of the run loop turn (or at once
    // through displayIfNeeded). Nothing is painted; drawing views build their layers there.
    void setNeedsDisplay();
    bool needsDisplay() const { return needsDisplay_; }
    void displayIfNeeded();
    virtual void drawRect(const CGRect& rect) {}

    // The tree.
    std::shared_ptr<UIView> superview() const { return superview_.lock(); }
    // The superview while it lives, as superview() answers, for walks up the tree on the main
    // thread that keep no reference: no count is taken and given back at every level.
    UIView* liveSuperview() const { return superview_.live(); }
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    virtual std::shared_ptr<UIWindow> window() const;
    void addSubview(const std::shared_ptr<UIView>& view);
    void insertSubviewAtIndex(const std::shared_ptr<UIView>& view, std::size_t index);
    void insertSubviewAboveSubview(const std::shared_ptr<UIView>& view,
                                   const std::shared_ptr<UIView>& sibling);
    void insertSubviewBelowSubview(const std::shared_ptr<UIView>& view,
                                   const std::shared_ptr<UIView>& sibling);
    virtual void removeFromSuperview();
    void bringSubviewToFront(const std::shared_ptr<UIView>& view);
    void sendSubviewToBack(const std::shared_ptr<UIView>& view);
    bool isDescendantOfView(const UIView* view) const;
    // This view or the first descendant, depth first, with the tag.
    virtual std::shared_ptr<UIView> viewWithTag(long tag);

    virtual void didAddSubview(const std::shared_ptr<UIView>& subview) {}
    virtual void willRemoveSubview(const std::shared_ptr<UIView>& subview) {}
    virtual void willMoveToSuperview(const std::shared_ptr<UIView>& newSuperview) {}
    virtual void didMoveToSuperview() {}
    virtual void willMoveToWindow(const std::shared_ptr<UIWindow>& newWindow) {}
    virtual void didMoveToWindow() {}

    // State.
    bool isHidden() const { return hidden_; }
    virtual void setHidden(bool hidden);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    // Recorded only: whether the view promises to paint every pixel of its bounds.
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }
    bool clipsToBounds() const { return clipsToBounds_; }
    void setClipsToBounds(bool clips) { clipsToBounds_ = clips; }
    long tag() const { return tag_; }
    void setTag(long tag) { tag_ = tag; }
    std::shared_ptr<UIColor> backgroundColor() const { return backgroundColor_; }
    virtual void setBackgroundColor(std::shared_ptr<UIColor> color);
    std::shared_ptr<UIColor> tintColor() const { return tintColor_; }
    void setTintColor(std::shared_ptr<UIColor> color) { tintColor_ = std::move(color); }
    UIViewContentMode contentMode() const { return contentMode_; }
    void setContentMode(UIViewContentMode mode) { contentMode_ = mode; }
    unsigned autoresizingMask() const { return autoresizingMask_; }
    void setAutoresizingMask(unsigned mask) { autoresizingMask_ = mask; }
    bool autoresizesSubviews() const { return autoresizesSubviews_; }
    void setAutoresizesSubviews(bool autoresizes) { autoresizesSubviews_ = autoresizes; }
    UIUserInterfaceStyle overrideUserInterfaceStyle() const { return overrideUserInterfaceStyle_; }
    void setOverrideUserInterfaceStyle(UIUserInterfaceStyle style) { overrideUserInterfaceStyle_ = style; }
    UITraitCollection traitCollection() const;

    // Accessibility: the driver finds views by identifier or label.
    const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::string identifier) {
        accessibilityIdentifier_ = std::move(identifier);
    }
    // The label set in code, else the one the platform gives the view from what it shows.
    std::string accessibilityLabel() const {
        return accessibilityLabel_.empty() ? defaultAccessibilityLabel() : accessibilityLabel_;
    }
    // An empty label gives the view its default one back.
    void setAccessibilityLabel(std::string label) { accessibilityLabel_ = std::move(label); }
    // The value set in code, else the one the platform gives the view (a text input's text).
    std::string accessibilityValue() const {
        return accessibilityValue_.empty() ? defaultAccessibilityValue() : accessibilityValue_;
    }
    void setAccessibilityValue(std::string value) { accessibilityValue_ = std::move(value); }
    // Whether assistive technologies see the view as one element (its subviews hidden).
    bool isAccessibilityElement() const { return isAccessibilityElement_; }
    void setIsAccessibilityElement(bool element) { isAccessibilityElement_ = element; }

    // Animations on the run loop's clock (UIViewAnimator): the block runs at once and the
    // completion runs later, after the duration or on the next turn, never synchronously.
    using AnimationBlock = std::function<void()>;
    using AnimationCompletion = std::function<void(bool finished)>;
    static void animate(double duration, const AnimationBlock& animations,
                        AnimationCompletion completion = nullptr);
    static void animate(double duration, double delay, unsigned options, const AnimationBlock& animations,
                        AnimationCompletion completion);
    static void animate(double duration, double delay, double dampingRatio, double initialVelocity,
                        unsigned options, const AnimationBlock& animations, AnimationCompletion completion);
    static void transition(const std::shared_ptr<UIView>& view, double duration, unsigned options,
                           const AnimationBlock& animations, AnimationCompletion completion);
    static void animateKeyframes(double duration, double delay, unsigned options,
                                 const AnimationBlock& animations, AnimationCompletion completion);
    static void addKeyframe(double relativeStartTime, double relativeDuration,
                            const AnimationBlock& animations);
    static void performWithoutAnimation(const AnimationBlock& actions);
    static void setAnimationsEnabled(bool enabled);
    static bool areAnimationsEnabled();

    // "<UIView: frame = (0 0; 390 844)>", with the class of the receiver.
    std::string description() const;

    // Coordinate conversion; a null view means the window (or the root of a detached tree).
    CGPoint convertPointToView(CGPoint point, const std::shared_ptr<UIView>& view) const;
    CGPoint convertPointFromView(CGPoint point, const std::shared_ptr<UIView>& view) const;
    CGRect convertRectToView(const CGRect& rect, const std::shared_ptr<UIView>& view) const;
    CGRect convertRectFromView(const CGRect& rect, const std::shared_ptr<UIView>& view) const;

    // Hit testing skips hidden, nearly transparent and non-interactive views and looks at
    // subviews front to back. The point is in this view's coordinates.
    virtual std::shared_ptr<UIView> hitTest(CGPoint point, const UIEvent* event);
    virtual bool pointInside(CGPoint point, const UIEvent* event) const;
    // Whether a touch on this view goes to the view itself rather than to the recogniser of
    // an ancestor that is about to begin (buttons keep their single taps).
    virtual bool keepsTouchFromAncestorRecognizer(const UIGestureRecognizer& recognizer) const {
        return false;
    }

    // Gesture recognisers are owned by the view.
    void addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    void removeGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    const std::vector<std::shared_ptr<UIGestureRecognizer>>& gestureRecognizers() const {
        return gestureRecognizers_;
    }

    // Safe area: the window's insets clipped to this view, plus what controllers add.
    UIEdgeInsets safeAreaInsets() const;
    std::shared_ptr<UILayoutGuide> safeAreaLayoutGuide() const;
    virtual void safeAreaInsetsDidChange() {}
    // Something a safe area is worked out from changed outside the views (the screen's bounds or
    // insets, a layer's anchor point): every view checks its own again when next asked.
    static void safeAreaInputsChanged();
    // Insets added on top of what the view inherits: a controller's additional insets, or
    // the bars of a container over its content.
    void setAdditionalSafeAreaInsets(const UIEdgeInsets& insets);

    // Sizing.
    virtual CGSize intrinsicContentSize() const { return {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric}; }
    // The layout engine reads the intrinsic size again at the next pass.
    void invalidateIntrinsicContentSize() { setNeedsLayout(); }
    // For content that wraps (text of several lines): the intrinsic height at the width the view
    // is laid out at, which the engine uses once it has solved that width. None by default.
    virtual std::optional<double> intrinsicHeightForWidth(double width) const { return std::nullopt; }
    // The size the view's constraints give it (its subtree's, solved on their own, frames left as
    // they are) as close to the target as the fitting priorities let them: required holds the
    // target's extent, UILayoutPriorityFittingSizeLevel lets the content decide.
    CGSize systemLayoutSizeFittingSize(CGSize targetSize) const;
    CGSize systemLayoutSizeFittingSize(CGSize targetSize, UILayoutPriority horizontalFittingPriority,
                                       UILayoutPriority verticalFittingPriority) const;
    virtual CGSize sizeThatFits(CGSize size) const { return bounds_.size; }
    void sizeToFit();
    UILayoutPriority contentHuggingPriorityForAxis(UILayoutConstraintAxis axis) const;
    void setContentHuggingPriority(UILayoutPriority priority, UILayoutConstraintAxis axis);
    UILayoutPriority contentCompressionResistancePriorityForAxis(UILayoutConstraintAxis axis) const;
    void setContentCompressionResistancePriority(UILayoutPriority priority, UILayoutConstraintAxis axis);

    // Layout. setNeedsLayout marks the view; dirty views are laid out at the end of the run
    // loop turn, or at once by layoutIfNeeded: constraints of the whole tree are solved, then
    // layoutSubviews runs top-down on the dirty views below the receiver.
    void setNeedsLayout();
    bool needsLayout() const { return needsLayout_; }
    void layoutIfNeeded();
    virtual void layoutSubviews() {}

    // Constraints installed on this view, in the order they were installed.
    bool translatesAutoresizingMaskIntoConstraints() const { return translatesAutoresizingMask_; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates);
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints() const { return constraints_; }
    void addConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint);
    void addConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
    void removeConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint);
    void removeConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
    // A constraint installed here changed its constant or priority.
    void constraintDidChange(const std::shared_ptr<NSLayoutConstraint>& constraint);

    // First responder.
    std::shared_ptr<UIResponder> nextResponder() const override;
    // This view when it is the first responder, else the first hit among the subviews in
    // order, depth first.
    std::shared_ptr<UIView> findFirstResponder();
    // Resigns the first responder inside this view; answers whether none is left.
    bool endEditing(bool force);

    // The view-tree dump shows this text for the view (labels, fields, bars), if any.
    virtual std::optional<std::string> viewTreeDumpText() const { return std::nullopt; }
    // Controls answer their enabled state.
    virtual bool viewTreeDumpEnabled() const { return true; }

    std::shared_ptr<NSLayoutItem> layoutItemSelf() const override;
    std::shared_ptr<UIView> layoutOwningView() const override;
    UIView* liveOwningView() const override { return const_cast<UIView*>(this); }

protected:
    std::shared_ptr<UIWindow> responderWindow() const override { return window(); }
    // The label the platform gives a view that shows something: none for a plain view.
    virtual std::string defaultAccessibilityLabel() const { return {}; }
    virtual std::string defaultAccessibilityValue() const { return {}; }
    // The backing layer's class: a view drawn by a special kind of layer answers a new one of
    // that kind. Asked once, when the layer is first needed.
    virtual std::shared_ptr<CALayer> makeBackingLayer() const;
    // What the view inherits before controllers add theirs: the superview's safe area.
    virtual UIEdgeInsets baseSafeAreaInsets() const;
    // safeAreaInsets() of a view known to be in a window: the superviews ask it of each other, so
    // that the way up to the window is looked at once, not at every level.
    UIEdgeInsets safeAreaInsetsInWindow() const;

private:
    friend class UIViewController;
    friend class UIWindow;

    // The window hooks and the owning controllers' appearance for a subtree changing windows;
    // without hooks only the appearance (a window being shown or hidden).
    static void notifyWillMoveToWindow(UIView& view, const std::shared_ptr<UIWindow>& newWindow,
                                       bool appearing, bool disappearing, bool hooks = true);
    static void notifyDidMoveToWindow(UIView& view, bool appearing, bool disappearing, bool hooks = true);
    static void resignFirstResponderInside(UIView& subtree, const std::shared_ptr<UIWindow>& window);
    void moveSubview(const std::shared_ptr<UIView>& view, std::size_t index);
    void detachConstraintsOfSubtree(const UIView& subtree);
    void resizeSubviews(CGSize oldSize);
    void layoutPass();
    // Tells the view and its controller when its safe area changed; answers whether it did.
    bool noteSafeAreaChange();
    std::shared_ptr<UIView> rootView();
    CGPoint pointToSuperview(CGPoint point) const;
    CGPoint pointFromSuperview(CGPoint point) const;
    CGPoint pointFromRoot(CGPoint point) const;
    static void scheduleLayoutPass();
    // The engine of this view's tree, once a layout pass has made it.
    UILayoutEngine* treeLayoutEngine() const;
    CGPoint anchor() const;

    CGPoint center_;
    CGRect bounds_;
    CGAffineTransform transform_;
    WeakPointer<UIView> superview_;
    std::vector<std::shared_ptr<UIView>> subviews_;
    std::weak_ptr<UIViewController> viewController_;  // set while this is a controller's view

    bool hidden_ = false;
    double alpha_ = 1;
    bool userInteractionEnabled_ = true;
    bool clipsToBounds_ = false;
    bool opaque_ = true;
    long tag_ = 0;
    std::shared_ptr<UIColor> backgroundColor_;
    std::shared_ptr<UIColor> tintColor_;
    UIViewContentMode contentMode_ = UIViewContentMode::ScaleToFill;
    unsigned autoresizingMask_ = UIViewAutoresizingNone;
    bool autoresizesSubviews_ = true;
    UIUserInterfaceStyle overrideUserInterfaceStyle_ = UIUserInterfaceStyle::Unspecified;
    std::string accessibilityIdentifier_;
    std::string accessibilityLabel_;
    std::string accessibilityValue_;
    bool isAccessibilityElement_ = false;

    std::vector<std::shared_ptr<UIGestureRecognizer>> gestureRecognizers_;
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints_;
    bool translatesAutoresizingMask_ = true;
    UILayoutPriority hugging_[2] = {UILayoutPriorityDefaultLow, UILayoutPriorityDefaultLow};
    UILayoutPriority compression_[2] = {UILayoutPriorityDefaultHigh, UILayoutPriorityDefaultHigh};
    mutable std::shared_ptr<UILayoutGuide> safeAreaLayoutGuide_;
    UIEdgeInsets additionalSafeAreaInsets_;
    UIEdgeInsets lastSafeAreaInsets_;
    // The inherited safe area with everything it was worked out from: asked for every view at
    // every layout pass, it would otherwise be worked out again up to the root each time.
    struct InheritedSafeArea {
        std::uint64_t generation = 0;  // of safeAreaInputsChanged when last found right
        const UIView* parent = nullptr;
        UIEdgeInsets parentInsets;
        CGRect parentBounds;
        CGPoint center;
        CGRect bounds;
        CGAffineTransform transform;
        CGPoint anchor;
        UIEdgeInsets insets;
    };
    mutable std::optional<InheritedSafeArea> inheritedSafeArea_;

    mutable std::shared_ptr<CALayer> layer_;
    bool needsDisplay_ = false;
    bool needsLayout_ = true;
    bool subtreeNeedsLayout_ = true;
    bool solvePending_ = true;
    static bool isSolving_;
    std::unique_ptr<UILayoutEngine> layoutEngine_;  // on the root of a tree
    // The record a layout engine keeps of this view, and that engine's stamp: the engine's own
    // way to its record without a lookup. Another engine's stamp means look it up.
    mutable void* layoutRecord_ = nullptr;
    mutable std::uint64_t layoutRecordStamp_ = 0;
    friend class UILayoutEngine;
};
