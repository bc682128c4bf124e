/*
 * Answers camera and microphone permission questions and keeps the list of cameras. A media type
 * is mapped to a permission name, which leads both to the status held by PermissionAnswers and to
 * the PermissionRequests object that runs the prompt. Answers travel as words and become statuses
 * through one table. The camera list is shared by the class-level calls under one mutex, while the
 * settings of a single camera are plain fields without a lock.
 */
#include "platform/avfoundation/AVCaptureDevice.h"

#include <memory>
#include <mutex>
#include <vector>

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/PermissionAnswers.h"
#include "platform/foundation/PermissionPrompts.h"
#include "platform/foundation/PermissionRequests.h"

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
};

// The permission each media type needs, and its prompt's words.
struct Service {
    const char* name;
    const char* asks;
    const char* usageKey;
};
// Any type other than audio, even an unknown one, is treated as the camera.
Service serviceOf(const std::string& mediaType) {
    if (mediaType == AVMediaTypeAudio)
        return {"microphone", "the Microphone", "NSMicrophoneUsageDescription"};
    return {"camera", "the Camera", "NSCameraUsageDescription"};
}

// Read in both directions: a status becomes the word handed to a button or an answer, and an
// answered word becomes a status again.
const PermissionAnswers::Words<AVAuthorizationStatus, 4> kStatusWords = {
    {AVAuthorizationStatus::NotDetermined, PermissionAnswers::kNotDetermined},
    {AVAuthorizationStatus::Restricted, "restricted"},
    {AVAuthorizationStatus::Denied, "denied"},
    {AVAuthorizationStatus::Authorized, "authorized"},
};

// Built on first use, which also creates the default cameras; the language makes that first
// initialisation safe between threads.
State& state() {
    static State s;
    return s;
}

// The requests of the media type's permission.
PermissionRequests& requestsOf(const std::string& mediaType) {
    auto make = [](const char* mediaType) {
        Service service = serviceOf(mediaType);
        return std::make_unique<PermissionRequests>(
            service.name, PermissionAnswers::decidedWords(kStatusWords),
            std::vector<PermissionRequests::Button>{
                {kDontAllow, PermissionAnswers::wordOf(AVAuthorizationStatus::Denied, kStatusWords)},
                {kAllow, PermissionAnswers::wordOf(AVAuthorizationStatus::Authorized, kStatusWords)}},
            [service] {
                // The texts are built inside a callable, so the app name and usage text are looked
                // up when it is called, not when the object is made. The captured service holds
                // pointers to string literals, so the copy stays valid.
                return PermissionRequests::Texts{
                    PermissionPrompts::quotedAppName() + " Would Like to Access " + service.asks,
                    PermissionPrompts::usageDescription(service.usageKey)};
            });
    };
    // Both objects are made on the first call, whichever type it asks for. Later calls get the
    // same objects back, so a request, its prompt and the answer to it meet in one place.
    static const auto camera = make(AVMediaTypeVideo);
    static const auto microphone = make(AVMediaTypeAudio);
    return mediaType == AVMediaTypeAudio ? *microphone : *camera;
}
}  // namespace

AVAuthorizationStatus AVCaptureDevice::authorizationStatusForMediaType(const std::string& mediaType) {
    return PermissionAnswers::status(serviceOf(mediaType).name, kStatusWords);
}

void AVCaptureDevice::requestAccessForMediaType(const std::string& mediaType, AccessHandler handler) {
    // The request is made even with an empty handler, so the user can still be asked; only the
    // reply is dropped.
    requestsOf(mediaType).request([handler = std::move(handler)](const std::string& answer) {
        if (!handler) return;
        bool granted =
            PermissionAnswers::statusNamed(answer, kStatusWords) == AVAuthorizationStatus::Authorized;
        DispatchQueue::global().async([handler, granted] { handler(granted); });
    });
}

void AVCaptureDevice::setAuthorizationStatus(const std::string& mediaType, AVAuthorizationStatus status) {
    PermissionAnswers::setStatus(serviceOf(mediaType).name, status, kStatusWords,
                                 PermissionAnswers::Lasting::ThisLaunch);
}

bool AVCaptureDevice::isShowingAccessPrompt(const std::string& mediaType) {
    return requestsOf(mediaType).isShowingPrompt();
}

bool AVCaptureDevice::answerAccessPrompt(const std::string& mediaType, bool granted) {
    // Uses the same words as the prompt's two buttons, so this answer and a tap give the same
    // result.
    return requestsOf(mediaType).answerPrompt(PermissionAnswers::wordOf(
        granted ? AVAuthorizationStatus::Authorized : AVAuthorizationStatus::Denied, kStatusWords));
}

void AVCaptureDevice::reset() {
    // The cameras are built and the requests reset before the mutex is taken, so it is held only
    // for the swap.
    auto cameras = defaultCameras();
    for (const char* mediaType : {AVMediaTypeVideo, AVMediaTypeAudio}) requestsOf(mediaType).reset();
    std::lock_guard lock(state().mutex);
    state().cameras = std::move(cameras);
}

AVCaptureDevice::AVCaptureDevice(std::string uniqueID, AVCaptureDevicePosition position)
    : uniqueID_(std::move(uniqueID)), position_(position) {}

std::vector<std::shared_ptr<AVCaptureDevice>> AVCaptureDevice::devices() {
    std::lock_guard lock(state().mutex);
    // The list is copied but the cameras in it are shared: a caller can walk its copy while
    // setDevices replaces the list, and still sees changes to a camera's settings.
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
    // Reached when no camera has exactly the asked position, such as Front on a list holding only
    // a back camera.
    return nullptr;
}

bool AVCaptureDevice::hasMediaType(const std::string& mediaType) const {
    return mediaType == AVMediaTypeVideo;
}

void AVCaptureDevice::setFocusMode(AVCaptureFocusMode mode) {
    // Must run while the lock state is current: without a configuration lock the change is
    // counted, yet the mode is still stored.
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
    // A set failure leaves the lock flag as it was. On success the error is not touched, so
    // callers should go by the return value. The lock is a flag, not a count: one unlock ends it
    // after several locks.
    if (lockFailure_) {
        error = lockFailure_;
        return false;
    }
    locked_ = true;
    return true;
}
