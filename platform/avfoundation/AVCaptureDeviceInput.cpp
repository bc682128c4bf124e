/*
 * Makes a camera input for a session, once there is a device and the camera permission has not
 * been refused.
 */
#include "platform/avfoundation/AVCaptureDeviceInput.h"

#include "platform/avfoundation/AVCaptureDevice.h"

namespace {
constexpr long kApplicationIsNotAuthorizedToUseDevice = -11852;
}  // namespace

std::shared_ptr<AVCaptureDeviceInput> AVCaptureDeviceInput::deviceInputWithDevice(
    const std::shared_ptr<AVCaptureDevice>& device, std::optional<NSError>& error) {
    if (!device) {
        error = NSError("AVFoundationErrorDomain", -11814, "Cannot Record");
        return nullptr;
    }
    auto status = AVCaptureDevice::authorizationStatusForMediaType(AVMediaTypeVideo);
    // An undecided status passes, so an input can be made before the user has answered the prompt;
    // the error is then left untouched.
    if (status == AVAuthorizationStatus::Denied || status == AVAuthorizationStatus::Restricted) {
        error =
            NSError("AVFoundationErrorDomain", kApplicationIsNotAuthorizedToUseDevice, "Cannot use Camera");
        return nullptr;
    }
    return std::make_shared<AVCaptureDeviceInput>(device);
}

std::vector<AVCaptureInputPort> AVCaptureDeviceInput::ports() const {
    return {AVCaptureInputPort{AVMediaTypeVideo}};
}
