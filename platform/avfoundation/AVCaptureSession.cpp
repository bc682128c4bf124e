/*
 * Keeps a session's inputs, outputs and configuration counts, and announces interruptions. The
 * session owns its outputs, while each output points back weakly, so neither keeps the other alive
 * in a cycle.
 */
#include "platform/avfoundation/AVCaptureSession.h"

#include <algorithm>

#include "platform/avfoundation/AVCaptureDeviceInput.h"
#include "platform/avfoundation/AVCaptureOutput.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/Value.h"

void AVCaptureSession::commitConfiguration() {
    // An unmatched commit is ignored, which keeps the open count from going below zero. Nested
    // pairs count singly: two begins and two commits record 2.
    if (openConfigurations_ == 0) return;
    --openConfigurations_;
    ++committedConfigurations_;
}

std::vector<std::shared_ptr<AVCaptureDeviceInput>> AVCaptureSession::inputs() const {
    std::lock_guard lock(mutex_);
    return inputs_;
}

bool AVCaptureSession::canAddInput(const std::shared_ptr<AVCaptureDeviceInput>& input) const {
    std::lock_guard lock(mutex_);
    return input && std::find(inputs_.begin(), inputs_.end(), input) == inputs_.end();
}

void AVCaptureSession::addInput(const std::shared_ptr<AVCaptureDeviceInput>& input) {
    // canAddInput locks and releases mutex_ itself, so it has to run before the lock here.
    if (!canAddInput(input)) return;
    std::lock_guard lock(mutex_);
    inputs_.push_back(input);
}

void AVCaptureSession::removeInput(const std::shared_ptr<AVCaptureDeviceInput>& input) {
    std::lock_guard lock(mutex_);
    std::erase(inputs_, input);
}

void AVCaptureSession::addOutput(const std::shared_ptr<AVCaptureOutput>& output) {
    if (!output || output->session()) return;
    {
        // The output's own mutex guards the back pointer, which session() may be reading on
        // another thread.
        std::lock_guard lock(output->mutex_);
        output->session_ = weak_from_this();
    }
    outputs_.push_back(output);
}

void AVCaptureSession::interrupt(std::optional<int> reason) {
    Value::Dictionary userInfo;
    // Without a reason the notification is still posted, with an empty dictionary.
    if (reason) userInfo.set(AVCaptureSessionInterruptionReasonKey, Value(*reason));
    NSNotificationCenter::defaultCenter().postNotificationName(
        AVCaptureSessionWasInterruptedNotification, shared_from_this(), Value(std::move(userInfo)));
}
