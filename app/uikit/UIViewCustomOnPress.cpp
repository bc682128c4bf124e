/*
 * Animates a view under the finger and reports presses, using a long-press and a tap recogniser
 * that work apart. The long press dips the view in pressDown and restores it in release, while a
 * tap plays both halves as one keyframe animation. Either way ends in reset, which puts the anchor
 * back in the middle and clears the active flag after a short delay. The state that links these
 * steps is stored on the view, so the functions themselves hold nothing.
 */
#include "app/uikit/UIViewCustomOnPress.h"

#include <any>
#include <optional>

#include "app/uikit/CustomOnPressViewDelegate.h"
#include "app/uikit/UIUtils.h"
#include "platform/foundation/NSObjectAssociations.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UILongPressGestureRecognizer.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UIView.h"

namespace {
constexpr double kMinimumPressDuration = 0.15;
constexpr double kPressAnimationDuration = 0.1;
constexpr double kResetDelay = 0.1;
constexpr double kTapAnimationDuration = 0.35;
// With the anchor at the bottom middle, a 200 by 100 view shrinks to 195 by 97.5: its bottom edge
// stays and its top comes down by 2.5.
constexpr double kPressedScale = 0.975;
const CGPoint kBottomMiddle{0.5, 1};
const CGPoint kMiddle{0.5, 0.5};

// Kept on the view itself, each under its own key: who hears presses (not owned), the layer's
// shadow opacity when the current press began, and whether a press is on until the reset.
char delegateKey = 0;
char savedShadowOpacityKey = 0;
char isCustomPressActiveKey = 0;

void setCustomPressActive(UIView& view, bool active) {
    objc_setAssociatedObject(&view, &isCustomPressActiveKey, active, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
}

std::shared_ptr<CustomOnPressViewDelegate> delegateOf(const UIView& view) {
    // Null both when no delegate was stored and when the stored one is gone, so callers need a
    // single check.
    auto delegate = NSObjectAssociations::value<std::weak_ptr<CustomOnPressViewDelegate>>(view, &delegateKey);
    return delegate ? delegate->lock() : nullptr;
}

void reset(const std::weak_ptr<UIView>& weak) {
    RunLoop::main().after(kResetDelay, [weak] {
        // The wait holds the view weakly, so a pending reset does not keep a discarded view alive.
        auto view = weak.lock();
        if (!view) return;
        UIUtils::setAnchorPoint(kMiddle, view);
        setCustomPressActive(*view, false);
    });
}

void pressDown(const std::shared_ptr<UIView>& view) {
    UIUtils::setAnchorPoint(kBottomMiddle, view);
    // Read before the animation below sets the opacity to 0; release needs this value to bring the
    // shadow back.
    objc_setAssociatedObject(view.get(), &savedShadowOpacityKey, view->layer()->shadowOpacity(),
                             OBJC_ASSOCIATION_RETAIN_NONATOMIC);
    setCustomPressActive(*view, true);
    UIView::animate(kPressAnimationDuration, [view] {
        view->setTransform(CGAffineTransform::makeScale(kPressedScale, kPressedScale));
        view->layer()->setShadowOpacity(0);
    });
}

void release(const std::shared_ptr<UIView>& view) {
    // A press that never began inside keeps the shadow it has.
    float shadow = NSObjectAssociations::value<float>(*view, &savedShadowOpacityKey)
                       .value_or(view->layer()->shadowOpacity());
    std::weak_ptr<UIView> weak = view;
    UIView::animate(
        kPressAnimationDuration,
        [view, shadow] {
            view->setTransform(CGAffineTransform::identity());
            view->layer()->setShadowOpacity(shadow);
        },
        [weak](bool) { reset(weak); });
}

void tellDelegate(const std::shared_ptr<UIView>& view) {
    if (auto delegate = delegateOf(*view)) delegate->customViewPressed(view);
}
}  // namespace

void UIViewCustomOnPress::addCustomOnPress(const std::shared_ptr<UIView>& view,
                                           const std::shared_ptr<CustomOnPressViewDelegate>& delegate) {
    if (!view) return;
    // Wrapped in a weak_ptr because the association itself retains what it is given. The delegate
    // is looked up at each press, so a later call replaces it for recognisers added earlier too.
    objc_setAssociatedObject(view.get(), &delegateKey, std::weak_ptr<CustomOnPressViewDelegate>(delegate),
                             OBJC_ASSOCIATION_RETAIN_NONATOMIC);
    std::weak_ptr<UIView> weak = view;

    auto longPress = std::make_shared<UILongPressGestureRecognizer>();
    longPress->setMinimumPressDuration(kMinimumPressDuration);
    // The view owns its recognisers, so a handler that captured the view strongly would form a
    // cycle and neither would be freed.
    longPress->addTarget(std::weak_ptr<void>(view),
                         [weak](const std::shared_ptr<UIGestureRecognizer>& sender) {
                             if (auto target = weak.lock()) handleCustomLongPressChange(target, sender);
                         });
    view->addGestureRecognizer(longPress);

    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(std::weak_ptr<void>(view), [weak](const std::shared_ptr<UIGestureRecognizer>& sender) {
        if (auto target = weak.lock()) handleCustomTap(target, sender);
    });
    view->addGestureRecognizer(tap);
}

void UIViewCustomOnPress::handleCustomTap(const std::shared_ptr<UIView>& view,
                                          const std::shared_ptr<UIGestureRecognizer>&) {
    if (!view) return;
    UIUtils::setAnchorPoint(kBottomMiddle, view);
    // Taken before the keyframes hide the shadow, so that the second one can restore it.
    float shadow = view->layer()->shadowOpacity();
    std::weak_ptr<UIView> weak = view;
    UIView::animateKeyframes(
        kTapAnimationDuration, 0, 0,
        [view, shadow] {
            // Start and length are fractions of the 0.35 s: down for about 0.16 s, a rest of about
            // 0.02 s, then back up from 0.52 to the end.
            UIView::addKeyframe(0, 0.47, [view] {
                view->setTransform(CGAffineTransform::makeScale(kPressedScale, kPressedScale));
                view->layer()->setShadowOpacity(0);
            });
            UIView::addKeyframe(0.52, 0.48, [view, shadow] {
                view->setTransform(CGAffineTransform::identity());
                view->layer()->setShadowOpacity(shadow);
            });
        },
        [weak](bool) { reset(weak); });
    // The delegate hears at once, while the animation is still running.
    tellDelegate(view);
}

void UIViewCustomOnPress::handleCustomLongPressChange(const std::shared_ptr<UIView>& view,
                                                      const std::shared_ptr<UIGestureRecognizer>& sender) {
    if (!view || !sender) return;
    // Measured in the superview because frame is in its coordinates. This check comes before the
    // state, so a finger that slides off lets the view go without telling the delegate, even when
    // it lifts there.
    CGPoint location = sender->locationInView(view->superview());
    if (!view->frame().contains(location)) {
        release(view);
        return;
    }
    switch (sender->state()) {
        case UIGestureRecognizerState::Began:
            pressDown(view);
            break;
        case UIGestureRecognizerState::Ended: {
            release(view);
            // The flag is still set after release, because reset clears it only once the animation
            // and the delay are over. A press that did not begin inside never set it, so its end
            // tells nobody.
            if (isCustomPressActive(view)) tellDelegate(view);
            break;
        }
        default:
            break;
    }
}

void UIViewCustomOnPress::removeAllGestureRecognizers(const std::shared_ptr<UIView>& view) {
    if (!view) return;
    // A copy, since each removal changes the view's own list during the loop.
    auto recognizers = view->gestureRecognizers();
    for (const auto& recognizer : recognizers) view->removeGestureRecognizer(recognizer);
}

std::shared_ptr<CustomOnPressViewDelegate> UIViewCustomOnPress::customOnPressViewDelegate(
    const std::shared_ptr<UIView>& view) {
    return view ? delegateOf(*view) : nullptr;
}

bool UIViewCustomOnPress::isCustomPressActive(const std::shared_ptr<UIView>& view) {
    return view && NSObjectAssociations::value<bool>(*view, &isCustomPressActiveKey).value_or(false);
}
