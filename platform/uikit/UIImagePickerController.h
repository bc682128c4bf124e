#pragma once

#include <memory>

#include "platform/uikit/UINavigationController.h"

class UIImage;
class UIImagePickerControllerDelegate;

enum class UIImagePickerControllerSourceType { PhotoLibrary = 0, Camera = 1, SavedPhotosAlbum = 2 };
enum class UIImagePickerControllerCameraDevice { Rear = 0, Front = 1 };

// The system's photo picker and camera page. Headless: shown and dismissed like any
// navigation controller, its page titled "Photos" with the "Cancel" button that leaves it in its
// bar; the device has no photos to show, so a pick comes in through the driver below. What
// the device has (sources, cameras, flashes) is class-level, settable by the host and tests:
// by default every source, both cameras and the rear flash.
class UIImagePickerController : public UINavigationController {
public:
    using UINavigationController::UINavigationController;

    static bool isSourceTypeAvailable(UIImagePickerControllerSourceType sourceType);
    static bool isCameraDeviceAvailable(UIImagePickerControllerCameraDevice cameraDevice);
    static bool isFlashAvailableForCameraDevice(UIImagePickerControllerCameraDevice cameraDevice);
    static void setSourceTypeAvailable(UIImagePickerControllerSourceType sourceType, bool available);
    static void setCameraDeviceAvailable(UIImagePickerControllerCameraDevice cameraDevice, bool available);
    static void setFlashAvailableForCameraDevice(UIImagePickerControllerCameraDevice cameraDevice,
                                                 bool available);
    // Back to the defaults.
    static void resetAvailability();

    UIImagePickerControllerSourceType sourceType() const { return sourceType_; }
    void setSourceType(UIImagePickerControllerSourceType sourceType) { sourceType_ = sourceType; }

    // Weak; also the navigation delegate.
    std::shared_ptr<UIImagePickerControllerDelegate> delegate() const { return pickerDelegate_.lock(); }
    void setDelegate(const std::shared_ptr<UIImagePickerControllerDelegate>& delegate);

    // The user picks an image (handed over as the original image) or cancels; the delegate
    // hears of it and decides whether the picker goes. False when the picker is not presented.
    bool pickImage(const std::shared_ptr<UIImage>& image);
    bool cancel();

    // Its page comes in with its view.
    void loadView() override;

private:
    UIImagePickerControllerSourceType sourceType_ = UIImagePickerControllerSourceType::PhotoLibrary;
    std::weak_ptr<UIImagePickerControllerDelegate> pickerDelegate_;
};
