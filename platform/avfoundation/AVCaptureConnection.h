#pragma once

#include <atomic>
#include <vector>

#include "platform/avfoundation/AVCaptureInputPort.h"

enum class AVCaptureVideoOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeRight = 3,
    LandscapeLeft = 4
};

// The link between a session's input ports and one output. Its video settings may be read
// from the capture system's queue while the main thread sets them.
class AVCaptureConnection {
public:
    explicit AVCaptureConnection(std::vector<AVCaptureInputPort> inputPorts)
        : inputPorts_(std::move(inputPorts)) {}

    const std::vector<AVCaptureInputPort>& inputPorts() const { return inputPorts_; }

    AVCaptureVideoOrientation videoOrientation() const { return videoOrientation_; }
    void setVideoOrientation(AVCaptureVideoOrientation orientation) { videoOrientation_ = orientation; }
    bool automaticallyAdjustsVideoMirroring() const { return automaticallyAdjustsVideoMirroring_; }
    void setAutomaticallyAdjustsVideoMirroring(bool adjusts) {
        automaticallyAdjustsVideoMirroring_ = adjusts;
    }
    bool isVideoMirrored() const { return videoMirrored_; }
    void setVideoMirrored(bool mirrored) { videoMirrored_ = mirrored; }

private:
    std::vector<AVCaptureInputPort> inputPorts_;
    std::atomic<AVCaptureVideoOrientation> videoOrientation_{AVCaptureVideoOrientation::Portrait};
    std::atomic<bool> automaticallyAdjustsVideoMirroring_{true};
    std::atomic<bool> videoMirrored_{false};
};
