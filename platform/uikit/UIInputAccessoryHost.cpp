#include "platform/uikit/UIInputAccessoryHost.h"

#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UIResponder.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"

namespace {
// In front of every window of the app and after the keyboard's, which stays the second of the
// application's windows while it shows; kept out of the app's top-window search, which stops at
// the status bar's level.
constexpr UIWindowLevel kAccessoryWindowLevel = 10000001;

struct HostState {
    std::weak_ptr<UIResponder> owner;
    std::shared_ptr<UIView> accessory;
    std::shared_ptr<UIWindow> window;
    CGRect keyboard;
};

HostState& host() {
    static HostState state;
    return state;
}

// The accessory across the screen's width at its own height (what it fits in when it has none),
// its bottom on the keyboard's top, else on the screen's bottom.
void dock() {
    HostState& state = host();
    if (!state.accessory || !state.window) return;
    CGRect screen = UIScreen::mainScreen().bounds();
    double height = state.accessory->frame().height();
    if (height <= 0) height = state.accessory->sizeThatFits(CGSize{screen.width(), 0}).height;
    double bottom = state.keyboard.isEmpty() ? screen.height() : state.keyboard.minY();
    state.window->setFrame(CGRect(0, bottom - height, screen.width(), height));
    state.accessory->setFrame(CGRect(0, 0, screen.width(), height));
    state.window->layoutIfNeeded();
}

void undock() {
    HostState& state = host();
    if (state.accessory && state.window && state.accessory->superview() == state.window)
        state.accessory->removeFromSuperview();
    state.accessory.reset();
    state.owner.reset();
    state.window.reset();  // leaves the application's windows
}
}  // namespace

void UIInputAccessoryHost::firstResponderChanged(const UIResponder* previous,
                                                 const std::shared_ptr<UIResponder>& next) {
    UIKIT_ASSERT_MAIN_THREAD();
    HostState& state = host();
    auto accessory = next ? next->inputAccessoryView() : nullptr;
    if (!accessory) {
        auto owner = state.owner.lock();
        if (state.accessory && (!owner || owner.get() == previous)) undock();
        return;
    }
    if (accessory != state.accessory) undock();
    state.owner = next;
    state.accessory = accessory;
    if (!state.window) {
        state.window = std::make_shared<UIWindow>(CGRect());
        state.window->setWindowLevel(kAccessoryWindowLevel);
        state.window->setHidden(false);  // among the application's windows, never key
    }
    state.window->addSubview(accessory);
    dock();
}

void UIInputAccessoryHost::keyboardFrameChanged(const CGRect& frame) {
    host().keyboard = frame;
    dock();
}

CGRect UIInputAccessoryHost::keyboardFrame() {
    return host().keyboard;
}

std::shared_ptr<UIWindow> UIInputAccessoryHost::window() {
    return host().window;
}

void UIInputAccessoryHost::reset() {
    host() = HostState();
}
