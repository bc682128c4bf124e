/*
 * Finds an output's session and builds its connection from the session's input ports on first
 * demand.
 */
#include "platform/avfoundation/AVCaptureOutput.h"

#include "platform/avfoundation/AVCaptureConnection.h"
#include "platform/avfoundation/AVCaptureDeviceInput.h"
#include "platform/avfoundation/AVCaptureSession.h"

std::vector<std::shared_ptr<AVCaptureConnection>> AVCaptureOutput::connections() const {
    // session() takes mutex_ itself, so it must return before the lock below: std::mutex is not
    // recursive.
    auto owner = session();
    if (!owner) return {};
    std::vector<AVCaptureInputPort> ports;
    for (const auto& input : owner->inputs())
        for (const auto& port : input->ports()) ports.push_back(port);
    if (ports.empty()) return {};
    std::lock_guard lock(mutex_);
    if (!connection_) connection_ = std::make_shared<AVCaptureConnection>(std::move(ports));
    return {connection_};
}

std::shared_ptr<AVCaptureSession> AVCaptureOutput::session() const {
    std::lock_guard lock(mutex_);
    return session_.lock();
}
