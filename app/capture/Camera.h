#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/avfoundation/AVCaptureDevice.h"
#include "platform/avfoundation/AVCapturePhotoCaptureDelegate.h"
#include "platform/avfoundation/AVCaptureVideoDataOutputSampleBufferDelegate.h"
#include "platform/coregraphics/CGGeometry.h"
#include "platform/foundation/NSObject.h"

class AVCaptureConnection;
class AVCapturePhotoOutput;
class AVCaptureSession;
class AVCaptureVideoPreviewLayer;
class CALayer;
class NSNotification;
class UIView;

// The receipt camera's capture engine: a session with the default video camera, a
// high-resolution photo output and a video data output whose frames are dropped, a live preview
// filling the host view and a black shutter view for the flash effect. It follows the status
// bar's orientation and multitasking interruptions until stopped, and turns each photo into a
// JPEG receipt file in the documents folder whose path (or "" when no photo could be made) it
// hands to onPictureTakenCallback on the main thread, exactly once per takePicture().
//
// Main thread, except the photo result, which is decoded, straightened and written on the
// capture system's queue. Made only through make(); the page owns it.
class Camera : public NSObject,
               public AVCapturePhotoCaptureDelegate,
               public AVCaptureVideoDataOutputSampleBufferDelegate,
               public std::enable_shared_from_this<Camera> {
public:
    using PictureTakenCallback = std::function<void(const std::string& path)>;

    // Keeps the host view and sets the capture pipeline up at once (initialize()).
    static std::shared_ptr<Camera> make(std::shared_ptr<UIView> superview);
    explicit Camera(std::shared_ptr<UIView> superview);
    ~Camera() override;

    // Whether the device has a camera at all.
    static bool isCameraAvailable();

    const std::shared_ptr<UIView>& superview() const { return superview_; }
    const std::shared_ptr<AVCaptureSession>& captureSession() const { return captureSession_; }
    const std::shared_ptr<AVCapturePhotoOutput>& capturePhotoOutput() const { return capturePhotoOutput_; }
    const std::shared_ptr<AVCaptureVideoPreviewLayer>& previewLayer() const { return previewLayer_; }
    const std::shared_ptr<AVCaptureDevice>& videoCaptureDevice() const { return videoCaptureDevice_; }
    const std::shared_ptr<CALayer>& indicatorLayer() const { return indicatorLayer_; }
    const std::shared_ptr<UIView>& shutterView() const { return shutterView_; }
    bool isCameraInitialized() const { return isCameraInitialized_; }
    bool isFlashEnabled() const { return isFlashEnabled_; }
    const PictureTakenCallback& onPictureTakenCallback() const { return onPictureTakenCallback_; }
    void setOnPictureTakenCallback(PictureTakenCallback callback) {
        onPictureTakenCallback_ = std::move(callback);
    }

    // Runs once; later calls do nothing.
    void initialize();
    void setupCaptureComponents();
    void startSession();
    // The photo output's first connection carrying video.
    std::shared_ptr<AVCaptureConnection> videoConnection() const;
    // Also stops following orientation changes and interruptions, for good.
    void stopSession();
    void configureSession();
    bool isFrontCameraAvailable() const;
    // Swaps the session's camera input; videoCaptureDevice stays the one chosen at set-up.
    void setCameraPosition(AVCaptureDevicePosition position);
    std::shared_ptr<AVCaptureDevice> captureDevice(AVCaptureDevicePosition position) const;
    void takePicture();
    void playShutterAnimation();
    void setupShutterView();
    void updateOrientation();
    void deviceOrientationChangedWithNotification(const NSNotification& notification);
    void captureSessionInterruptedWithNotification(const NSNotification& notification);
    void showMultitaskingAlert();
    // Only on a camera with both a torch and a flash.
    void setFlash(bool enabled);
    // A point of interest, each coordinate from 0 to 1 in the camera's space.
    void focus(CGPoint point);

    void captureOutputDidFinishProcessingPhoto(AVCapturePhotoOutput& output,
                                               const std::shared_ptr<AVCapturePhoto>& photo,
                                               const NSError* error) override;

private:
    // On the main queue: the path (or "") to the callback, then interaction back on the view
    // the capture turned it off on.
    void deliverPicture(std::string path);
    // Logged and dropped while no callback is set.
    void callPictureTaken(const std::string& path);
    void enableInteractionOfDisabledView();

    std::shared_ptr<UIView> superview_;
    std::shared_ptr<AVCaptureSession> captureSession_;
    std::shared_ptr<AVCapturePhotoOutput> capturePhotoOutput_;
    std::shared_ptr<AVCaptureVideoPreviewLayer> previewLayer_;
    std::shared_ptr<AVCaptureDevice> videoCaptureDevice_;
    std::shared_ptr<CALayer> indicatorLayer_;
    std::shared_ptr<UIView> shutterView_;
    bool isCameraInitialized_ = false;
    bool isFlashEnabled_ = false;
    PictureTakenCallback onPictureTakenCallback_;
    // The view whose interaction the capture in progress turned off: it is the one turned back
    // on, even when another page has become the active one meanwhile.
    std::weak_ptr<UIView> interactionDisabledView_;
};
