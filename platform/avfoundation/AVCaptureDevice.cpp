#include "platform/avfoundation/AVCaptureDevice.h"

#include <map>
#include <mutex>
#include <vector>

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/PrivacyConsent.h"
#include "platform/foundation/PrivacyPrompts.h"

namespace {
std::vector<std::shared_ptr<AVCaptureDevice>> defaultCameras() {
    auto back = std::make_shared<AVCaptureDevice>("camera-back", AVCaptureDevicePosition::Back);
    back->setHasTorch(true);
    back->setHasFlash(true);
    auto front = std::make_shared<AVCaptureDevice>("camera-front", AVCaptureDevicePosition::Front);
    return {back, front};
}

constexpr const char* kDontAllow = "Don't Allow";
constexpr const char* kAllow = "OK";

struct State {
    std::mutex mutex;
    std::vector<std::shared_ptr<AVCaptureDevice>> cameras = defaultCameras();
    // Requests waiting on the prompt, by media type; a type with an entry has asked for its prompt.
    std::map<std::string, std::vector<AVCaptureDevice::AccessHandler>> waiting;
};

// The permission each media type needs, and its prompt's words.
struct Service {
    const char* name;
    const char* asks;
    const char* usageKey;
};
Service serviceOf(const std::string& mediaType) {
    if (mediaType == AVMediaTypeAudio)
        return {"microphone", "the Microphone", "NSMicrophoneUsageDescription"};
    return {"camera", "the Camera", "NSCameraUsageDescription"};
}

const PrivacyConsent::Words<AVAuthorizationStatus, 4> kStatusWords = {
    {AVAuthorizationStatus::NotDetermined, PrivacyConsent::kNotDetermined},
    {AVAuthorizationStatus::Restricted, "restricted"},
    {AVAuthorizationStatus::Denied, "denied"},
    {AVAuthorizationStatus::Authorized, "authorized"},
};

State& state() {
    static State s;
    return s;
}

void deliver(AVCaptureDevice::AccessHandler handler, bool granted) {
    if (!handler) return;
    DispatchQueue::global().async([handler = std::move(handler), granted] { handler(granted); });
}

// The user answered the type's prompt: the answer stands from now on, and every request waiting
// on it hears it.
void answered(const std::string& mediaType, bool granted) {
    std::vector<AVCaptureDevice::AccessHandler> handlers;
    {
        // Under the lock the requests read the status with: each finds the answer or waits for it.
        std::lock_guard lock(state().mutex);
        PrivacyConsent::setStatus(serviceOf(mediaType).name,
                                  granted ? AVAuthorizationStatus::Authorized : AVAuthorizationStatus::Denied,
                                  kStatusWords, PrivacyConsent::Lasting::AcrossLaunches);
        auto found = state().waiting.find(mediaType);
        if (found != state().waiting.end()) {
            handlers = std::move(found->second);
            state().waiting.erase(found);
        }
    }
    for (auto& handler : handlers) deliver(std::move(handler), granted);
}
}  // namespace

AVAuthorizationStatus AVCaptureDevice::authorizationStatusForMediaType(const std::string& mediaType) {
    return PrivacyConsent::status(serviceOf(mediaType).name, kStatusWords);
}

void AVCaptureDevice::requestAccessForMediaType(const std::string& mediaType, AccessHandler handler) {
    std::unique_lock lock(state().mutex);
    AVAuthorizationStatus status = authorizationStatusForMediaType(mediaType);
    if (status != AVAuthorizationStatus::NotDetermined) {
        lock.unlock();
        deliver(std::move(handler), status == AVAuthorizationStatus::Authorized);
        return;
    }
    Service service = serviceOf(mediaType);
    state().waiting[mediaType].push_back(std::move(handler));
    // One prompt, however many requests wait on it.
    if (PrivacyPrompts::isAsking(service.name)) return;
    PrivacyPrompts::ask({service.name,
                         PrivacyPrompts::quotedAppName() + " Would Like to Access " + service.asks,
                         PrivacyPrompts::usageDescription(service.usageKey),
                         {kDontAllow, kAllow},
                         [mediaType](std::size_t button) { answered(mediaType, button == 1); }});
}

void AVCaptureDevice::setAuthorizationStatus(const std::string& mediaType, AVAuthorizationStatus status) {
    PrivacyConsent::setStatus(serviceOf(mediaType).name, status, kStatusWords,
                              PrivacyConsent::Lasting::ThisLaunch);
}

bool AVCaptureDevice::isShowingAccessPrompt(const std::string& mediaType) {
    return PrivacyPrompts::isShowing(serviceOf(mediaType).name);
}

bool AVCaptureDevice::answerAccessPrompt(const std::string& mediaType, bool granted) {
    return PrivacyPrompts::answer(serviceOf(mediaType).name, granted ? kAllow : kDontAllow);
}

void AVCaptureDevice::reset() {
    auto cameras = defaultCameras();
    for (const char* mediaType : {AVMediaTypeVideo, AVMediaTypeAudio}) {
        PrivacyPrompts::withdraw(serviceOf(mediaType).name);
        PrivacyConsent::forgetThisLaunch(serviceOf(mediaType).name);
    }
    std::lock_guard lock(state().mutex);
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
