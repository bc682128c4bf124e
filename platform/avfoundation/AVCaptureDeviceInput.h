#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/avfoundation/AVCaptureInputPort.h"
#include "platform/foundation/NSError.h"

class AVCaptureDevice;

// A capture device as a session's input.
class AVCaptureDeviceInput {
public:
    // Nothing, with the error, while the user has denied or restricted camera access.
    static std::shared_ptr<AVCaptureDeviceInput> deviceInputWithDevice(
        const std::shared_ptr<AVCaptureDevice>& device, std::optional<NSError>& error);

    explicit AVCaptureDeviceInput(std::shared_ptr<AVCaptureDevice> device) : device_(std::move(device)) {}

    const std::shared_ptr<AVCaptureDevice>& device() const { return device_; }
    // One video port.
    std::vector<AVCaptureInputPort> ports() const;

private:
    std::shared_ptr<AVCaptureDevice> device_;
};
