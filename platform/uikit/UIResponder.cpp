/*
 * Moves first responder status between objects and passes touches and action lookups up the
 * nextResponder chain. The window holds the record of who is first responder; objects reach it
 * through responderWindow and compare themselves with it, so none keeps a flag of its own here. A
 * subclass joins in by overriding nextResponder and responderWindow.
 */
#include "platform/uikit/UIResponder.h"

#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UIWindow.h"

bool UIResponder::becomeFirstResponder() {
    UIKIT_ASSERT_MAIN_THREAD();
    auto window = responderWindow();
    if (!window || !canBecomeFirstResponder()) return false;
    auto current = window->firstResponder();
    if (current.get() == this) return true;
    // The current holder may refuse, and then nothing changes: the new one is recorded only after
    // the old one has agreed.
    if (current && !current->resignFirstResponder()) return false;
    window->setFirstResponder(shared_from_this());
    return true;
}

bool UIResponder::resignFirstResponder() {
    UIKIT_ASSERT_MAIN_THREAD();
    if (!canResignFirstResponder()) return false;
    auto window = responderWindow();
    // Clears only its own record, so resigning an object that is not first responder leaves
    // another's status alone.
    if (window && window->firstResponder().get() == this) window->setFirstResponder(nullptr);
    return true;
}

bool UIResponder::isFirstResponder() const {
    auto window = responderWindow();
    return window && window->firstResponder().get() == this;
}

std::shared_ptr<UIResponder> UIResponder::targetForAction(const std::string& action,
                                                          const std::shared_ptr<NSObject>& sender) {
    if (canPerformAction(action, sender)) return shared_from_this();
    auto next = nextResponder();
    return next ? next->targetForAction(action, sender) : nullptr;
}

void UIResponder::touchesBegan(const Touches& touches, const UIEvent* event) {
    if (auto next = nextResponder()) next->touchesBegan(touches, event);
}

void UIResponder::touchesMoved(const Touches& touches, const UIEvent* event) {
    if (auto next = nextResponder()) next->touchesMoved(touches, event);
}

void UIResponder::touchesEnded(const Touches& touches, const UIEvent* event) {
    if (auto next = nextResponder()) next->touchesEnded(touches, event);
}

void UIResponder::touchesCancelled(const Touches& touches, const UIEvent* event) {
    if (auto next = nextResponder()) next->touchesCancelled(touches, event);
}
