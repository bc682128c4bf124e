#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/foundation/NSNotificationCenter.h"

// A page's registration for the application's will-enter-foreground notification: at most one
// at a time, however often the page asks, so that one return to the foreground runs the action
// once. The owner is held weakly; the registration ends with stop() or with this object.
class WillEnterForegroundObserver {
public:
    WillEnterForegroundObserver() = default;
    WillEnterForegroundObserver(const WillEnterForegroundObserver&) = delete;
    WillEnterForegroundObserver& operator=(const WillEnterForegroundObserver&) = delete;
    ~WillEnterForegroundObserver() { stop(); }

    // Registers unless already registered; the action runs only while the owner lives.
    void observe(std::weak_ptr<void> owner, std::function<void()> action);
    void stop();
    bool isObserving() const { return token_.has_value(); }

private:
    std::optional<NSNotificationCenter::Token> token_;
};
