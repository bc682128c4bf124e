#include "platform/avfoundation/AVCaptureDevice.h"

#include <map>
#include <mutex>
#include <vector>

#include "platform/foundation/DispatchQueue.h"

namespace {
std::vector<std::shared_ptr<AVCaptureDevice>> defaultCameras() {
    auto back = std::make_shared<AVCaptureDevice>("camera-back", AVCaptureDevicePosition::Back);
    back->setHasTorch(true);
    back->setHasFlash(true);
    auto front = std::make_shared<AVCaptureDevice>("camera-front", AVCaptureDevicePosition::Front);
    return {back, front};
}

struct State {
    std::mutex mutex;
    std::vector<std::shared_ptr<AVCaptureDevice>> cameras = defaultCameras();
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
    auto cameras = defaultCameras();
    std::lock_guard lock(state().mutex);
    state().statuses.clear();
    state().waiting.clear();
    state().cameras = std::move(cameras);
}

AVCaptureDevice::AVCaptureDevice(std::string uniqueID, AVCaptureDevicePosition position)
    : uniqueID_(std::move(uniqueID)), position_(position) {}

std::vector<std::shared_ptr<AVCaptureDevice>> AVCaptureDevice::devices() {
    std::lock_guard lock(state().mutex);
    return state().cameras;
}

void AVCaptureDevice::setDevices(std::vector<std::shared_ptr<AVCaptureDevice>> devices) {
    std::lock_guard lock(state().mutex);
    state().cameras = std::move(devices);
}

std::shared_ptr<AVCaptureDevice> AVCaptureDevice::defaultDeviceWithMediaType(const std::string& mediaType) {
    if (mediaType != AVMediaTypeVideo) return nullptr;
    auto cameras = devices();
    return cameras.empty() ? nullptr : cameras.front();
}

std::shared_ptr<AVCaptureDevice> AVCaptureDevice::defaultDeviceWithDeviceType(
    const std::string& deviceType, const std::string& mediaType, AVCaptureDevicePosition position) {
    if (deviceType != AVCaptureDeviceTypeBuiltInWideAngleCamera || mediaType != AVMediaTypeVideo)
        return nullptr;
    for (const auto& camera : devices())
        if (camera->position() == position) return camera;
    return nullptr;
}

bool AVCaptureDevice::hasMediaType(const std::string& mediaType) const {
    return mediaType == AVMediaTypeVideo;
}

void AVCaptureDevice::setFocusMode(AVCaptureFocusMode mode) {
    changed();
    focusMode_ = mode;
}

void AVCaptureDevice::setExposureMode(AVCaptureExposureMode mode) {
    changed();
    exposureMode_ = mode;
}

void AVCaptureDevice::setWhiteBalanceMode(AVCaptureWhiteBalanceMode mode) {
    changed();
    whiteBalanceMode_ = mode;
}

void AVCaptureDevice::setFocusPointOfInterest(CGPoint point) {
    changed();
    focusPoint_ = point;
}

void AVCaptureDevice::setExposurePointOfInterest(CGPoint point) {
    changed();
    exposurePoint_ = point;
}

bool AVCaptureDevice::lockForConfiguration(std::optional<NSError>& error) {
    if (lockFailure_) {
        error = lockFailure_;
        return false;
    }
    locked_ = true;
    return true;
}
