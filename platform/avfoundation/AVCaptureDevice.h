#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/foundation/NSError.h"

enum class AVAuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };
enum class AVCaptureDevicePosition { Unspecified = 0, Back = 1, Front = 2 };
enum class AVCaptureFocusMode { Locked = 0, AutoFocus = 1, ContinuousAutoFocus = 2 };
enum class AVCaptureExposureMode { Locked = 0, AutoExpose = 1, ContinuousAutoExposure = 2, Custom = 3 };
enum class AVCaptureWhiteBalanceMode { Locked = 0, AutoWhiteBalance = 1, ContinuousAutoWhiteBalance = 2 };

inline constexpr const char* AVCaptureDeviceTypeBuiltInWideAngleCamera =
    "AVCaptureDeviceTypeBuiltInWideAngleCamera";

inline constexpr const char* AVMediaTypeVideo = "vide";
inline constexpr const char* AVMediaTypeAudio = "soun";

// Capture devices: the user's permission to capture each media type, and the device's cameras
// with their torch, flash, focus, exposure and white-balance settings. The permission is the
// device's, set by the host or a test; the user's answer to the system prompt comes in through
// answerAccessPrompt. The cameras are a list the host or a test sets: by default a back camera
// with torch and flash and a front camera without, both wide-angle, supporting every focus,
// exposure and white-balance mode and both points of interest. The class-level calls are
// thread-safe; a camera's settings are changed on the main thread, inside a configuration lock.
class AVCaptureDevice {
public:
    AVCaptureDevice(std::string uniqueID, AVCaptureDevicePosition position);

    // The cameras (all video, all wide-angle); the default device for video is the first.
    static std::vector<std::shared_ptr<AVCaptureDevice>> devices();
    static void setDevices(std::vector<std::shared_ptr<AVCaptureDevice>> devices);
    // Nothing for another media type or when there is no camera.
    static std::shared_ptr<AVCaptureDevice> defaultDeviceWithMediaType(const std::string& mediaType);
    static std::shared_ptr<AVCaptureDevice> defaultDeviceWithDeviceType(const std::string& deviceType,
                                                                        const std::string& mediaType,
                                                                        AVCaptureDevicePosition position);

    const std::string& uniqueID() const { return uniqueID_; }
    AVCaptureDevicePosition position() const { return position_; }
    bool hasMediaType(const std::string& mediaType) const;

    bool hasTorch() const { return hasTorch_; }
    void setHasTorch(bool has) { hasTorch_ = has; }
    bool hasFlash() const { return hasFlash_; }
    void setHasFlash(bool has) { hasFlash_ = has; }

    bool isFocusModeSupported(AVCaptureFocusMode mode) const { return focusModes_.count(mode) > 0; }
    bool isExposureModeSupported(AVCaptureExposureMode mode) const { return exposureModes_.count(mode) > 0; }
    bool isWhiteBalanceModeSupported(AVCaptureWhiteBalanceMode mode) const {
        return whiteBalanceModes_.count(mode) > 0;
    }
    void setSupportedFocusModes(std::set<AVCaptureFocusMode> modes) { focusModes_ = std::move(modes); }
    void setSupportedExposureModes(std::set<AVCaptureExposureMode> modes) {
        exposureModes_ = std::move(modes);
    }
    void setSupportedWhiteBalanceModes(std::set<AVCaptureWhiteBalanceMode> modes) {
        whiteBalanceModes_ = std::move(modes);
    }
    bool isFocusPointOfInterestSupported() const { return focusPointSupported_; }
    void setFocusPointOfInterestSupported(bool supported) { focusPointSupported_ = supported; }
    bool isExposurePointOfInterestSupported() const { return exposurePointSupported_; }
    void setExposurePointOfInterestSupported(bool supported) { exposurePointSupported_ = supported; }

    // Settings, recorded; each change is counted while the device is not locked (a fault the
    // platform would stop the app for).
    AVCaptureFocusMode focusMode() const { return focusMode_; }
    void setFocusMode(AVCaptureFocusMode mode);
    AVCaptureExposureMode exposureMode() const { return exposureMode_; }
    void setExposureMode(AVCaptureExposureMode mode);
    AVCaptureWhiteBalanceMode whiteBalanceMode() const { return whiteBalanceMode_; }
    void setWhiteBalanceMode(AVCaptureWhiteBalanceMode mode);
    CGPoint focusPointOfInterest() const { return focusPoint_; }
    void setFocusPointOfInterest(CGPoint point);
    CGPoint exposurePointOfInterest() const { return exposurePoint_; }
    void setExposurePointOfInterest(CGPoint point);
    int changesWhileUnlocked() const { return changesWhileUnlocked_; }

    // False with the error while a test makes locking fail.
    bool lockForConfiguration(std::optional<NSError>& error);
    void unlockForConfiguration() { locked_ = false; }
    bool isLockedForConfiguration() const { return locked_; }
    void setLockFailure(std::optional<NSError> failure) { lockFailure_ = std::move(failure); }

    using AccessHandler = std::function<void(bool granted)>;

    static AVAuthorizationStatus authorizationStatusForMediaType(const std::string& mediaType);
    // Decided: the handler gets whether access is authorized. Undecided: the system prompt is
    // shown ("Don't Allow", "OK"; once, however many requests wait on it) and the handler gets
    // the user's answer, which stands from then on. Either way it runs on a background thread,
    // never on the caller's.
    static void requestAccessForMediaType(const std::string& mediaType, AccessHandler handler);

    // The device's state for this launch (host, tests) and the user at the prompt: the answer a
    // tap on the prompt's button gives (tests); false when the type's prompt is not in front.
    static void setAuthorizationStatus(const std::string& mediaType, AVAuthorizationStatus status);
    static bool isShowingAccessPrompt(const std::string& mediaType);
    static bool answerAccessPrompt(const std::string& mediaType, bool granted);
    // As a new launch on this home: every type as the user left it (undecided unless answered on
    // this home), no prompt, the default cameras.
    static void reset();

private:
    void changed() {
        if (!locked_) ++changesWhileUnlocked_;
    }

    std::string uniqueID_;
    AVCaptureDevicePosition position_;
    bool hasTorch_ = false;
    bool hasFlash_ = false;
    std::set<AVCaptureFocusMode> focusModes_{AVCaptureFocusMode::Locked, AVCaptureFocusMode::AutoFocus,
                                             AVCaptureFocusMode::ContinuousAutoFocus};
    std::set<AVCaptureExposureMode> exposureModes_{AVCaptureExposureMode::Locked,
                                                   AVCaptureExposureMode::AutoExpose,
                                                   AVCaptureExposureMode::ContinuousAutoExposure};
    std::set<AVCaptureWhiteBalanceMode> whiteBalanceModes_{
        AVCaptureWhiteBalanceMode::Locked, AVCaptureWhiteBalanceMode::AutoWhiteBalance,
        AVCaptureWhiteBalanceMode::ContinuousAutoWhiteBalance};
    bool focusPointSupported_ = true;
    bool exposurePointSupported_ = true;
    AVCaptureFocusMode focusMode_ = AVCaptureFocusMode::Locked;
    AVCaptureExposureMode exposureMode_ = AVCaptureExposureMode::Locked;
    AVCaptureWhiteBalanceMode whiteBalanceMode_ = AVCaptureWhiteBalanceMode::Locked;
    CGPoint focusPoint_{0.5, 0.5};
    CGPoint exposurePoint_{0.5, 0.5};
    bool locked_ = false;
    std::optional<NSError> lockFailure_;
    int changesWhileUnlocked_ = 0;
};
