#include "app/uikit/UIViewCustomOnPress.h"

#include <optional>
#include <unordered_map>

#include "app/uikit/CustomOnPressViewDelegate.h"
#include "app/uikit/UIUtils.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UILongPressGestureRecognizer.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UIView.h"

namespace {
constexpr double kMinimumPressDuration = 0.15;
constexpr double kPressAnimationDuration = 0.1;
constexpr double kResetDelay = 0.1;
constexpr double kTapAnimationDuration = 0.35;
constexpr double kPressedScale = 0.975;
const CGPoint kBottomMiddle{0.5, 1};
const CGPoint kMiddle{0.5, 0.5};

struct PressState {
    std::weak_ptr<UIView> view;
    std::weak_ptr<CustomOnPressViewDelegate> delegate;
    std::optional<float> savedShadowOpacity;  // absent until a press began
    bool isCustomPressActive = false;
};

// State kept beside views. An entry whose view has gone is never read: a later view at the same
// address finds the entry's view expired and starts afresh.
std::unordered_map<const UIView*, PressState>& states() {
    static std::unordered_map<const UIView*, PressState> table;
    return table;
}

PressState& stateOf(const std::shared_ptr<UIView>& view) {
    auto& table = states();
    auto& state = table[view.get()];
    if (state.view.lock() != view) state = PressState{view};
    return state;
}

void reset(const std::weak_ptr<UIView>& weak) {
    DispatchQueue::main().after(kResetDelay, [weak] {
        auto view = weak.lock();
        if (!view) return;
        UIUtils::setAnchorPoint(kMiddle, view);
        stateOf(view).isCustomPressActive = false;
    });
}

void pressDown(const std::shared_ptr<UIView>& view) {
    UIUtils::setAnchorPoint(kBottomMiddle, view);
    auto& state = stateOf(view);
    state.savedShadowOpacity = view->layer()->shadowOpacity();
    state.isCustomPressActive = true;
    UIView::animate(kPressAnimationDuration, [view] {
        view->setTransform(CGAffineTransform::makeScale(kPressedScale, kPressedScale));
        view->layer()->setShadowOpacity(0);
    });
}

void release(const std::shared_ptr<UIView>& view) {
    // A press that never began inside keeps the shadow it has.
    float shadow = stateOf(view).savedShadowOpacity.value_or(view->layer()->shadowOpacity());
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
    if (auto delegate = stateOf(view).delegate.lock()) delegate->customViewPressed(view);
}
}  // namespace

void UIViewCustomOnPress::addCustomOnPress(const std::shared_ptr<UIView>& view,
                                           const std::shared_ptr<CustomOnPressViewDelegate>& delegate) {
    if (!view) return;
    std::erase_if(states(), [](const auto& entry) { return entry.second.view.expired(); });
    stateOf(view).delegate = delegate;
    std::weak_ptr<UIView> weak = view;

    auto longPress = std::make_shared<UILongPressGestureRecognizer>();
    longPress->setMinimumPressDuration(kMinimumPressDuration);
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
    float shadow = view->layer()->shadowOpacity();
    std::weak_ptr<UIView> weak = view;
    UIView::animateKeyframes(
        kTapAnimationDuration, 0, 0,
        [view, shadow] {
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
    tellDelegate(view);
}

void UIViewCustomOnPress::handleCustomLongPressChange(const std::shared_ptr<UIView>& view,
                                                      const std::shared_ptr<UIGestureRecognizer>& sender) {
    if (!view || !sender) return;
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
            if (stateOf(view).isCustomPressActive) tellDelegate(view);
            break;
        }
        default:
            break;
    }
}

void UIViewCustomOnPress::removeAllGestureRecognizers(const std::shared_ptr<UIView>& view) {
    if (!view) return;
    auto recognizers = view->gestureRecognizers();
    for (const auto& recognizer : recognizers) view->removeGestureRecognizer(recognizer);
}

std::shared_ptr<CustomOnPressViewDelegate> UIViewCustomOnPress::customOnPressViewDelegate(
    const std::shared_ptr<UIView>& view) {
    return view ? stateOf(view).delegate.lock() : nullptr;
}

bool UIViewCustomOnPress::isCustomPressActive(const std::shared_ptr<UIView>& view) {
    return view && stateOf(view).isCustomPressActive;
}
