#pragma once

#include <memory>
#include <mutex>
#include <vector>

class AVCaptureConnection;
class AVCaptureSession;

// Base of a session's outputs. While its session has a camera input the output has one
// connection carrying that camera's video port; the same connection object as long as the
// output stays in the session. Thread-safe.
class AVCaptureOutput {
public:
    virtual ~AVCaptureOutput() = default;

    std::vector<std::shared_ptr<AVCaptureConnection>> connections() const;
    std::shared_ptr<AVCaptureSession> session() const;

private:
    friend class AVCaptureSession;

    mutable std::mutex mutex_;
    std::weak_ptr<AVCaptureSession> session_;
    mutable std::shared_ptr<AVCaptureConnection> connection_;
};
