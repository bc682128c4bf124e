#include "platform/avfoundation/AVCaptureDevice.h"

#include <map>
#include <mutex>
#include <vector>

#include "platform/foundation/DispatchQueue.h"

namespace {
struct State {
    std::mutex mutex;
    std::map<std::string, AVAuthorizationStatus> statuses;
    // Requests waiting on the prompt, by media type; a type with an entry shows its prompt.
    std::map<std::string, std::vector<AVCaptureDevice::AccessHandler>> waiting;
};

State& state() {
    static State s;
    return s;
}

void deliver(AVCaptureDevice::AccessHandler handler, bool granted) {
    if (!handler) return;
    DispatchQueue::global().async([handler = std::move(handler), granted] { handler(granted); });
}
}  // namespace

AVAuthorizationStatus AVCaptureDevice::authorizationStatusForMediaType(const std::string& mediaType) {
    std::lock_guard lock(state().mutex);
    auto found = state().statuses.find(mediaType);
    return found == state().statuses.end() ? AVAuthorizationStatus::NotDetermined : found->second;
}

void AVCaptureDevice::requestAccessForMediaType(const std::string& mediaType, AccessHandler handler) {
    AVAuthorizationStatus status = authorizationStatusForMediaType(mediaType);
    if (status != AVAuthorizationStatus::NotDetermined) {
        deliver(std::move(handler), status == AVAuthorizationStatus::Authorized);
        return;
    }
    std::lock_guard lock(state().mutex);
    state().waiting[mediaType].push_back(std::move(handler));
}

void AVCaptureDevice::setAuthorizationStatus(const std::string& mediaType, AVAuthorizationStatus status) {
    std::lock_guard lock(state().mutex);
    state().statuses[mediaType] = status;
}

bool AVCaptureDevice::isShowingAccessPrompt(const std::string& mediaType) {
    std::lock_guard lock(state().mutex);
    return state().waiting.count(mediaType) > 0;
}

bool AVCaptureDevice::answerAccessPrompt(const std::string& mediaType, bool granted) {
    std::vector<AccessHandler> handlers;
    {
        std::lock_guard lock(state().mutex);
        auto found = state().waiting.find(mediaType);
        if (found == state().waiting.end()) return false;
        handlers = std::move(found->second);
        state().waiting.erase(found);
        state().statuses[mediaType] =
            granted ? AVAuthorizationStatus::Authorized : AVAuthorizationStatus::Denied;
    }
    for (auto& handler : handlers) deliver(std::move(handler), granted);
    return true;
}

void AVCaptureDevice::reset() {
    std::lock_guard lock(state().mutex);
    state().statuses.clear();
    state().waiting.clear();
}
