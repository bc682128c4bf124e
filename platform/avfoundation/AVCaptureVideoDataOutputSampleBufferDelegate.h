#pragma once

// Hears the video frames of a video data output on the output's queue. Headless: no frames
// flow, so there is nothing to hear yet.
class AVCaptureVideoDataOutputSampleBufferDelegate {
public:
    virtual ~AVCaptureVideoDataOutputSampleBufferDelegate() = default;
};
