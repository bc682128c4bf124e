#pragma once

#include <memory>

#include "platform/avfoundation/AVCaptureOutput.h"

class AVCaptureVideoDataOutputSampleBufferDelegate;
class DispatchQueue;

// The output of live video frames, handed to a delegate on a queue of the caller's choice. The
// delegate is weak.
class AVCaptureVideoDataOutput : public AVCaptureOutput {
public:
    void setSampleBufferDelegate(
        const std::shared_ptr<AVCaptureVideoDataOutputSampleBufferDelegate>& delegate,
        std::shared_ptr<DispatchQueue> queue) {
        delegate_ = delegate;
        queue_ = std::move(queue);
    }
    std::shared_ptr<AVCaptureVideoDataOutputSampleBufferDelegate> sampleBufferDelegate() const {
        return delegate_.lock();
    }
    const std::shared_ptr<DispatchQueue>& sampleBufferCallbackQueue() const { return queue_; }

private:
    std::weak_ptr<AVCaptureVideoDataOutputSampleBufferDelegate> delegate_;
    std::shared_ptr<DispatchQueue> queue_;
};
