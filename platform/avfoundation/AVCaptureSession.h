#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class AVCaptureDeviceInput;
class AVCaptureOutput;

inline constexpr const char* AVCaptureSessionPresetHigh = "AVCaptureSessionPresetHigh";
inline constexpr const char* AVCaptureSessionPresetPhoto = "AVCaptureSessionPresetPhoto";
// Posted on the default centre with the session as object; the user info holds the reason.
inline constexpr const char* AVCaptureSessionWasInterruptedNotification =
    "AVCaptureSessionWasInterruptedNotification";
inline constexpr const char* AVCaptureSessionInterruptionReasonKey = "AVCaptureSessionInterruptionReasonKey";

// Reasons the system takes the camera away, by raw value.
enum class AVCaptureSessionInterruptionReason {
    VideoDeviceNotAvailableInBackground = 1,
    AudioDeviceInUseByAnotherClient = 2,
    VideoDeviceInUseByAnotherClient = 3,
    VideoDeviceNotAvailableWithMultipleForegroundApps = 4,
    VideoDeviceNotAvailableDueToSystemPressure = 5,
};

// A capture pipeline: inputs and outputs, a preset, running or not. Headless: no frames flow;
// the photo output makes its pictures itself. Changes are bracketed by begin/commit
// configuration, which is recorded. The inputs may be read from any thread.
class AVCaptureSession : public std::enable_shared_from_this<AVCaptureSession> {
public:
    void beginConfiguration() { ++openConfigurations_; }
    void commitConfiguration();
    bool isConfiguring() const { return openConfigurations_ > 0; }
    int committedConfigurations() const { return committedConfigurations_; }

    const std::string& sessionPreset() const { return sessionPreset_; }
    void setSessionPreset(std::string preset) { sessionPreset_ = std::move(preset); }

    std::vector<std::shared_ptr<AVCaptureDeviceInput>> inputs() const;
    bool canAddInput(const std::shared_ptr<AVCaptureDeviceInput>& input) const;
    void addInput(const std::shared_ptr<AVCaptureDeviceInput>& input);
    void removeInput(const std::shared_ptr<AVCaptureDeviceInput>& input);
    const std::vector<std::shared_ptr<AVCaptureOutput>>& outputs() const { return outputs_; }
    void addOutput(const std::shared_ptr<AVCaptureOutput>& output);

    void startRunning() { running_ = true; }
    void stopRunning() { running_ = false; }
    bool isRunning() const { return running_; }

    // The system interrupts the session: the notification, with the reason when one is given.
    void interrupt(std::optional<int> reason);

private:
    mutable std::mutex mutex_;
    int openConfigurations_ = 0;
    int committedConfigurations_ = 0;
    std::string sessionPreset_ = AVCaptureSessionPresetHigh;
    std::vector<std::shared_ptr<AVCaptureDeviceInput>> inputs_;
    std::vector<std::shared_ptr<AVCaptureOutput>> outputs_;
    bool running_ = false;
};
