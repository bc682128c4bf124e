#include "platform/photos/PHPhotoLibrary.h"

#include <mutex>
#include <optional>
#include <vector>

#include "platform/foundation/DispatchQueue.h"

namespace {
struct State {
    std::mutex mutex;
    PHAuthorizationStatus status = PHAuthorizationStatus::NotDetermined;
    // Requests waiting on the prompt; the prompt shows while there is one.
    std::optional<std::vector<PHPhotoLibrary::AuthorizationHandler>> waiting;
};

State& state() {
    static State s;
    return s;
}

void deliver(PHPhotoLibrary::AuthorizationHandler handler, PHAuthorizationStatus status) {
    if (!handler) return;
    DispatchQueue::global().async([handler = std::move(handler), status] { handler(status); });
}
}  // namespace

PHAuthorizationStatus PHPhotoLibrary::authorizationStatus() {
    std::lock_guard lock(state().mutex);
    return state().status;
}

void PHPhotoLibrary::requestAuthorization(AuthorizationHandler handler) {
    std::unique_lock lock(state().mutex);
    if (state().status != PHAuthorizationStatus::NotDetermined) {
        PHAuthorizationStatus status = state().status;
        lock.unlock();
        deliver(std::move(handler), status);
        return;
    }
    if (!state().waiting) state().waiting.emplace();
    state().waiting->push_back(std::move(handler));
}

void PHPhotoLibrary::setAuthorizationStatus(PHAuthorizationStatus status) {
    std::lock_guard lock(state().mutex);
    state().status = status;
}

bool PHPhotoLibrary::isShowingAuthorizationPrompt() {
    std::lock_guard lock(state().mutex);
    return state().waiting.has_value();
}

bool PHPhotoLibrary::answerAuthorizationPrompt(bool granted) {
    std::vector<AuthorizationHandler> handlers;
    PHAuthorizationStatus status =
        granted ? PHAuthorizationStatus::Authorized : PHAuthorizationStatus::Denied;
    {
        std::lock_guard lock(state().mutex);
        if (!state().waiting) return false;
        handlers = std::move(*state().waiting);
        state().waiting.reset();
        state().status = status;
    }
    for (auto& handler : handlers) deliver(std::move(handler), status);
    return true;
}

void PHPhotoLibrary::reset() {
    std::lock_guard lock(state().mutex);
    state().status = PHAuthorizationStatus::NotDetermined;
    state().waiting.reset();
}
