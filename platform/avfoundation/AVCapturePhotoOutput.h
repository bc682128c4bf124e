#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/avfoundation/AVCaptureOutput.h"
#include "platform/avfoundation/AVCapturePhotoSettings.h"
#include "platform/foundation/NSError.h"

class AVCapturePhotoCaptureDelegate;

// The still-photo output. Headless: each capture hands its delegate, on a background queue, a
// photo made of the sensor's current picture (real JPEG bytes), or the error the sensor is set
// to fail with. The sensor is class-level, set by tests: by default a small test picture.
class AVCapturePhotoOutput : public AVCaptureOutput {
public:
    bool isHighResolutionCaptureEnabled() const { return highResolutionCaptureEnabled_; }
    void setHighResolutionCaptureEnabled(bool enabled) { highResolutionCaptureEnabled_ = enabled; }

    // The delegate is kept until it has heard of the result.
    void capturePhotoWithSettings(const AVCapturePhotoSettings& settings,
                                  std::shared_ptr<AVCapturePhotoCaptureDelegate> delegate);
    // Every capture asked for, in order.
    const std::vector<AVCapturePhotoSettings>& requestedSettings() const { return requestedSettings_; }

    // The sensor: the encoded picture the next photos carry (nothing: photos without data), or
    // the error they fail with; reset gives the default test picture and no error.
    static void setSensorPicture(std::optional<std::string> encodedPicture);
    static void setSensorError(std::optional<NSError> error);
    static void resetSensor();

private:
    bool highResolutionCaptureEnabled_ = false;
    std::vector<AVCapturePhotoSettings> requestedSettings_;
};
