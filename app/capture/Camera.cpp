/*
 * Shows a live camera preview in a host view, takes photos and hands the callback a file path, or
 * "" on failure. Set-up builds the session, preview and shutter once, then starts the session in a
 * later turn of the main queue. While a photo is taken, the active view ignores touches, and every
 * way out of a capture must both call the callback and release that view. The photo output's video
 * connection decides whether a picture can be taken and carries its orientation. Objects must come
 * from make, since set-up needs a shared owner.
 */
#include "app/capture/Camera.h"

#include <numbers>

#include "app/elements/UIImageTools.h"
#include "app/pagecore/ModalDismisser.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "platform/avfoundation/AVCaptureConnection.h"
#include "platform/avfoundation/AVCaptureDeviceInput.h"
#include "platform/avfoundation/AVCapturePhoto.h"
#include "platform/avfoundation/AVCapturePhotoOutput.h"
#include "platform/avfoundation/AVCaptureSession.h"
#include "platform/avfoundation/AVCaptureVideoDataOutput.h"
#include "platform/avfoundation/AVCaptureVideoPreviewLayer.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UIAlertAction.h"
#include "platform/uikit/UIAlertController.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIApplicationNotifications.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImagePickerController.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewController.h"

namespace {
constexpr double kFadeInDuration = 0.5;
constexpr double kShutterDuration = 0.3;
constexpr int kMultipleForegroundAppsReason =
    static_cast<int>(AVCaptureSessionInterruptionReason::VideoDeviceNotAvailableWithMultipleForegroundApps);

// Null when no view controller is active; takePicture then has nothing to freeze.
std::shared_ptr<UIView> activeView() {
    auto active = ViewManager::getActiveViewController();
    return active ? active->view() : nullptr;
}

// A child's coordinates start at its parent's corner, so the host's origin is dropped: a host at
// (10, 50) sized 300 by 400 gives (0, 0, 300, 400).
CGRect fillingFrame(const UIView& host) {
    CGRect frame = host.frame();
    return CGRect{{0, 0}, frame.size};
}
}  // namespace

// Set-up is a separate step because weak_from_this and shared_from_this do not work inside a
// constructor, where no shared pointer owns the object yet.
std::shared_ptr<Camera> Camera::make(std::shared_ptr<UIView> superview) {
    auto camera = std::make_shared<Camera>(std::move(superview));
    camera->initialize();
    return camera;
}

Camera::Camera(std::shared_ptr<UIView> superview) : superview_(std::move(superview)) {}

// The observers hold the camera weakly, so being registered does not keep it alive and this
// destructor can run while they are still in place.
Camera::~Camera() {
    NSNotificationCenter::defaultCenter().removeObserversOfOwner(this);
}

bool Camera::isCameraAvailable() {
    return UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceType::Camera);
}

void Camera::initialize() {
    if (isCameraInitialized_) return;
    setupCaptureComponents();
    configureSession();
    // Comes after configureSession so that the black shutter view is added above the preview layer
    // and can cover it.
    setupShutterView();

    std::weak_ptr<Camera> weak = weak_from_this();
    // Start and fade-in wait for a later turn of the main queue, which lets make return first. A
    // camera released before then is not started, and its host's alpha is left alone.
    DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        self->startSession();
        auto host = self->superview_;
        UIView::animate(kFadeInDuration, [host] { host->setAlpha(1); });
    });

    auto& center = NSNotificationCenter::defaultCenter();
    center.addObserver(weak, UIApplicationDidChangeStatusBarFrameNotification,
                       [weak](const NSNotification& n) {
                           if (auto self = weak.lock()) self->deviceOrientationChangedWithNotification(n);
                       });
    center.addObserver(weak, AVCaptureSessionWasInterruptedNotification, [weak](const NSNotification& n) {
        if (auto self = weak.lock()) self->captureSessionInterruptedWithNotification(n);
    });
    isCameraInitialized_ = true;
}

void Camera::setupCaptureComponents() {
    captureSession_ = std::make_shared<AVCaptureSession>();
    capturePhotoOutput_ = std::make_shared<AVCapturePhotoOutput>();
    // AVFoundation raises an exception when a photo asks for high resolution and its output has
    // not enabled it; takePicture asks for it every time.
    capturePhotoOutput_->setHighResolutionCaptureEnabled(true);
    videoCaptureDevice_ = AVCaptureDevice::defaultDeviceWithMediaType(AVMediaTypeVideo);
    shutterView_ = std::make_shared<UIView>();
}

void Camera::configureSession() {
    // Without a camera there is no input either: the page stays without a picture and every
    // photo ends with "".
    std::optional<NSError> error;
    auto input = AVCaptureDeviceInput::deviceInputWithDevice(videoCaptureDevice_, error);
    if (!input) {
        DAVOLogManager::logInfo("Couldn't initialize video input: " + (error ? error->description() : ""));
        // Leaving here also keeps the photo output out of the session and previewLayer_ empty.
        // videoConnection then finds nothing, and updateOrientation stops before it touches the
        // layer.
        return;
    }
    captureSession_->addInput(input);
    captureSession_->beginConfiguration();
    captureSession_->setSessionPreset(AVCaptureSessionPresetPhoto);
    captureSession_->commitConfiguration();

    std::optional<NSError> lockError;
    // Focus, exposure and white balance may be changed only while the device is locked. In each
    // group the continuous mode is preferred, the one-time mode is second choice, and with neither
    // the setting stays as it is, because AVFoundation raises an exception for an unsupported
    // mode. A failed lock is logged and set-up goes on.
    if (videoCaptureDevice_->lockForConfiguration(lockError)) {
        auto& device = *videoCaptureDevice_;
        if (device.isFocusModeSupported(AVCaptureFocusMode::ContinuousAutoFocus))
            device.setFocusMode(AVCaptureFocusMode::ContinuousAutoFocus);
        else if (device.isFocusModeSupported(AVCaptureFocusMode::AutoFocus))
            device.setFocusMode(AVCaptureFocusMode::AutoFocus);
        if (device.isExposureModeSupported(AVCaptureExposureMode::ContinuousAutoExposure))
            device.setExposureMode(AVCaptureExposureMode::ContinuousAutoExposure);
        else if (device.isExposureModeSupported(AVCaptureExposureMode::AutoExpose))
            device.setExposureMode(AVCaptureExposureMode::AutoExpose);
        if (device.isWhiteBalanceModeSupported(AVCaptureWhiteBalanceMode::ContinuousAutoWhiteBalance))
            device.setWhiteBalanceMode(AVCaptureWhiteBalanceMode::ContinuousAutoWhiteBalance);
        else if (device.isWhiteBalanceModeSupported(AVCaptureWhiteBalanceMode::AutoWhiteBalance))
            device.setWhiteBalanceMode(AVCaptureWhiteBalanceMode::AutoWhiteBalance);
        device.unlockForConfiguration();
    } else {
        DAVOLogManager::logInfo("Couldn't configure video capture device: " +
                                (lockError ? lockError->description() : ""));
    }

    captureSession_->addOutput(capturePhotoOutput_);
    auto videoOutput = std::make_shared<AVCaptureVideoDataOutput>();
    // AVFoundation requires a serial queue here, so that frames arrive in order. The frames
    // therefore do not come in on the main thread.
    videoOutput->setSampleBufferDelegate(shared_from_this(), DispatchQueue::serial("video-sample-buffer"));
    captureSession_->addOutput(videoOutput);

    // Connections exist once the output has joined a session that has an input, so this lookup has
    // to follow addOutput.
    if (auto connection = videoConnection()) connection->setAutomaticallyAdjustsVideoMirroring(false);

    previewLayer_ = std::make_shared<AVCaptureVideoPreviewLayer>(captureSession_);
    previewLayer_->setVideoGravity(AVLayerVideoGravityResizeAspectFill);
    // A first value only: updateOrientation, called below, sets the frame again with its origin at
    // zero.
    previewLayer_->setFrame(superview_->frame());
    superview_->layer()->addSublayer(previewLayer_);
    updateOrientation();
}

void Camera::startSession() {
    if (captureSession_) captureSession_->startRunning();
}

// Removes the observers along with stopping the session, so later orientation changes and
// interruptions no longer reach this camera. startSession does not register them again.
void Camera::stopSession() {
    if (captureSession_) captureSession_->stopRunning();
    NSNotificationCenter::defaultCenter().removeObserversOfOwner(this);
}

// Returns the first connection of the photo output that has a video port. Null before set-up and
// when no camera input was added, which takePicture treats as being unable to take a photo.
std::shared_ptr<AVCaptureConnection> Camera::videoConnection() const {
    if (!capturePhotoOutput_) return nullptr;
    for (const auto& connection : capturePhotoOutput_->connections()) {
        for (const auto& port : connection->inputPorts())
            if (port.mediaType == AVMediaTypeVideo) return connection;
    }
    return nullptr;
}

bool Camera::isFrontCameraAvailable() const {
    return UIImagePickerController::isCameraDeviceAvailable(UIImagePickerControllerCameraDevice::Front);
}

// Swaps the session's input for the camera at the given position. Without a session, or without a
// front camera when one is asked for, it logs and changes nothing.
void Camera::setCameraPosition(AVCaptureDevicePosition position) {
    if (!captureSession_) {
        DAVOLogManager::logInfo("Unable to set camera position, no capture session existing.");
        return;
    }
    if (position == AVCaptureDevicePosition::Front && !isFrontCameraAvailable()) {
        DAVOLogManager::logInfo("Unable to set front facing camera position, no camera available.");
        return;
    }
    // Changes made from here on take effect together at the commit, so every exit below has to
    // commit. The old input goes first because an ordinary capture session does not accept a
    // second camera beside it.
    captureSession_->beginConfiguration();
    auto inputs = captureSession_->inputs();
    if (!inputs.empty()) captureSession_->removeInput(inputs.front());
    auto device = captureDevice(position);
    if (!device) {
        DAVOLogManager::logInfo("No camera found at position: " + std::to_string(static_cast<int>(position)));
        captureSession_->commitConfiguration();
        return;
    }
    std::optional<NSError> error;
    if (auto input = AVCaptureDeviceInput::deviceInputWithDevice(device, error))
        captureSession_->addInput(input);
    else
        DAVOLogManager::logInfo("Error creating capture device input: " +
                                (error ? error->localizedDescription() : ""));
    captureSession_->commitConfiguration();
}

std::shared_ptr<AVCaptureDevice> Camera::captureDevice(AVCaptureDevicePosition position) const {
    return AVCaptureDevice::defaultDeviceWithDeviceType(AVCaptureDeviceTypeBuiltInWideAngleCamera,
                                                        AVMediaTypeVideo, position);
}

// Freezes the active view against further taps until the result is delivered. Without a video
// connection the callback runs with "" before this method returns; otherwise the result arrives
// later through captureOutputDidFinishProcessingPhoto.
void Camera::takePicture() {
    playShutterAnimation();
    auto view = activeView();
    // Remembered because another view may be active by the time the photo arrives, and the one
    // that was frozen has to be released.
    interactionDisabledView_ = view;
    if (view) view->setUserInteractionEnabled(false);

    if (!videoConnection()) {
        DAVOLogManager::logInfo(
            "Couldn't find a video connection to take picture from. Are we on the simulator?");
        callPictureTaken("");
        enableInteractionOfDisabledView();
        return;
    }
    // Made anew for every photo, since AVFoundation refuses a settings object that was already
    // used.
    AVCapturePhotoSettings settings;
    settings.autoStillImageStabilizationEnabled = true;
    settings.highResolutionPhotoEnabled = true;
    settings.flashMode = isFlashEnabled_ ? AVCaptureFlashMode::On : AVCaptureFlashMode::Off;
    capturePhotoOutput_->capturePhotoWithSettings(settings, shared_from_this());
}

// Jumps to full black and fades out over 0.3 seconds, which reads as a shutter closing and
// opening. The animation holds its own reference to the view.
void Camera::playShutterAnimation() {
    if (!shutterView_) setupShutterView();
    shutterView_->setAlpha(1);
    auto shutter = shutterView_;
    UIView::animate(kShutterDuration, [shutter] { shutter->setAlpha(0); });
}

// The view stays in the host at alpha 0, so a photo needs only a change of alpha.
void Camera::setupShutterView() {
    if (!shutterView_) shutterView_ = std::make_shared<UIView>();
    shutterView_->setFrame(fillingFrame(*superview_));
    shutterView_->setBackgroundColor(UIColor::blackColor());
    shutterView_->setAlpha(0);
    superview_->addSubview(shutterView_);
}

// Brings two things in line with the status bar: the orientation given to photos and the rotation
// of the preview layer. The first works without a preview, the second is skipped when there is
// none.
void Camera::updateOrientation() {
    auto orientation = UIApplication::sharedApplication().statusBarOrientation();
    auto videoOrientation = AVCaptureVideoOrientation::PortraitUpsideDown;
    // Stays empty for an unknown orientation, so the preview keeps its last rotation, while the
    // connection gets the starting value PortraitUpsideDown.
    std::optional<CATransform3D> transform;
    switch (orientation) {
        case UIInterfaceOrientation::Portrait:
            videoOrientation = AVCaptureVideoOrientation::Portrait;
            transform = CATransform3D::identity();
            break;
        case UIInterfaceOrientation::LandscapeRight:
            videoOrientation = AVCaptureVideoOrientation::LandscapeRight;
            transform = CATransform3D::makeRotation(-std::numbers::pi / 2, 0, 0, 1);
            break;
        case UIInterfaceOrientation::LandscapeLeft:
            videoOrientation = AVCaptureVideoOrientation::LandscapeLeft;
            transform = CATransform3D::makeRotation(std::numbers::pi / 2, 0, 0, 1);
            break;
        case UIInterfaceOrientation::PortraitUpsideDown:
            videoOrientation = AVCaptureVideoOrientation::PortraitUpsideDown;
            transform = CATransform3D::makeRotation(std::numbers::pi, 0, 0, 1);
            break;
        default:
            break;
    }
    if (auto connection = videoConnection()) connection->setVideoOrientation(videoOrientation);
    if (!previewLayer_) return;
    if (transform) previewLayer_->setTransform(*transform);
    // Set after the transform because Core Animation derives a layer's frame through it. For a
    // host of 400 by 800 and a quarter turn, the layer's bounds become 800 by 400 and the turned
    // layer fills the host; in the opposite order the rotation would turn the frame itself.
    previewLayer_->setFrame(fillingFrame(*superview_));
}

void Camera::deviceOrientationChangedWithNotification(const NSNotification&) {
    updateOrientation();
}

void Camera::captureSessionInterruptedWithNotification(const NSNotification& notification) {
    // A notification without a reason says nothing to act on: ignored like other reasons.
    const Value* reason = notification.userInfo.find(AVCaptureSessionInterruptionReasonKey);
    // Acts on one reason alone, the camera being withheld because several apps share the screen.
    if (!reason || !reason->isNumber() || reason->asInt64() != kMultipleForegroundAppsReason) return;
    ModalDismisser::callShared(&ModalDismisser::dismissModal);
    std::weak_ptr<Camera> weak = weak_from_this();
    // The alert waits for a later turn of the main queue, so that the active controller is looked
    // up after dismissModal was called and not before.
    DispatchQueue::main().async([weak] {
        if (auto self = weak.lock()) self->showMultitaskingAlert();
    });
}

void Camera::showMultitaskingAlert() {
    auto alert = UIAlertController::alertControllerWithTitle(
        "Camera", "Unable to use the Camera while in Multitasking mode", UIAlertControllerStyle::Alert);
    alert->addAction(UIAlertAction::actionWithTitle("Okay", UIAlertActionStyle::Default));
    // Without an active controller there is nothing to present from, and the alert is dropped.
    if (auto active = ViewManager::getActiveViewController())
        active->presentViewController(alert, false, nullptr);
}

// Ignored in both directions on a device without torch and flash, so the flag keeps its value and
// takePicture does not ask for a flash that is not there.
void Camera::setFlash(bool enabled) {
    if (videoCaptureDevice_ && videoCaptureDevice_->hasTorch() && videoCaptureDevice_->hasFlash())
        isFlashEnabled_ = enabled;
}

// The point goes to the device unconverted, so it has to be in the device's own space, from (0, 0)
// to (1, 1) over the unrotated sensor picture; (0.5, 0.5) is the centre.
void Camera::focus(CGPoint point) {
    if (!videoCaptureDevice_) return;
    auto& device = *videoCaptureDevice_;
    std::optional<NSError> error;
    if (!device.lockForConfiguration(error)) {
        DAVOLogManager::logInfo("Couldn't complete tap to focus: " + (error ? error->description() : ""));
        return;
    }
    if (device.isFocusPointOfInterestSupported()) {
        device.setFocusPointOfInterest(point);
        // Setting the point alone starts nothing; setting the mode afterwards makes the device
        // focus there once. Exposure below follows the same order.
        device.setFocusMode(AVCaptureFocusMode::AutoFocus);
    }
    if (device.isExposurePointOfInterestSupported()) {
        device.setExposurePointOfInterest(point);
        device.setExposureMode(AVCaptureExposureMode::AutoExpose);
    }
    device.unlockForConfiguration();
}

// Every path ends in exactly one deliverPicture call, which is what releases the frozen view. A
// null photo, one without data and data that is no image all end in the same branch with "".
void Camera::captureOutputDidFinishProcessingPhoto(AVCapturePhotoOutput&,
                                                   const std::shared_ptr<AVCapturePhoto>& photo,
                                                   const NSError* error) {
    if (error) {
        DAVOLogManager::logInfo(
            "An error occurred when capturing the image. photoSampleBuffer was invalid or the error object "
            "was not "
            "empty. Error: " +
            error->description());
        return deliverPicture("");
    }
    const auto* data = photo ? &photo->fileDataRepresentation() : nullptr;
    auto image = data && *data ? UIImage::imageWithData(**data) : nullptr;
    if (!image) {
        DAVOLogManager::logInfo("An error occurred when creating image data.");
        return deliverPicture("");
    }
    // On an iPad whose connection is set to upside down, the image is passed through the
    // normalizing helper before it is saved; other images are saved as they came.
    if (DAVOUtils::isIpad()) {
        auto connection = videoConnection();
        if (connection && connection->videoOrientation() == AVCaptureVideoOrientation::PortraitUpsideDown)
            image = UIImageTools::imageByNormalizingOrientation(image);
    }
    // A file that cannot be written ends like every other failure, with "", so that the page
    // turns its buttons back on.
    deliverPicture(UIImageTools::saveToPhotosDirectory(image).value_or(""));
}

// Moves the result to the main queue, where the callback and the view may be touched. The callback
// runs first, so the view still ignores touches while it is working.
void Camera::deliverPicture(std::string path) {
    // Kept until delivered, so that the view it froze is always turned back on.
    DispatchQueue::main().async([self = shared_from_this(), path = std::move(path)] {
        self->callPictureTaken(path);
        self->enableInteractionOfDisabledView();
    });
}

void Camera::callPictureTaken(const std::string& path) {
    if (onPictureTakenCallback_)
        onPictureTakenCallback_(path);
    else
        DAVOLogManager::logInfo("A photo arrived without a callback to take it; dropped.");
}

// Does nothing when no view was recorded or the view is already gone. Clearing the record makes a
// repeated call harmless.
void Camera::enableInteractionOfDisabledView() {
    if (auto view = interactionDisabledView_.lock()) view->setUserInteractionEnabled(true);
    interactionDisabledView_.reset();
}
