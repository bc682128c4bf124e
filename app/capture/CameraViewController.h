#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/pagecore/BaseViewController.h"
#include "app/runtime/ScriptValue.h"
#include "platform/uikit/UINib.h"

class Camera;
class NSLayoutConstraint;
class UIButton;

// The receipt camera page the scripts open as "CameraView": the live preview of its engine
// fills the view, under five buttons (dismiss, gallery, flash, mode, capture) from the nib of
// the same name. The scripts register four callbacks (photo taken with its path, cancel,
// photo picked from the library, mode tapped) and choose the mode, which decides the mode
// button's picture, whether the flash and mode buttons show and which camera is used; every
// capture tap ends in one call of the photo callback, with "" when no photo was made.
// Main thread only.
class CameraViewController : public BaseViewController {
public:
    // The modes the scripts send by name.
    enum class CAMERA_MODES { NONE, RAPID_FIRE, SINGLE_SHOT, FACING_BACK, FACING_FRONT };
    static std::optional<CAMERA_MODES> modeNamed(const std::string& name);

    CameraViewController();
    explicit CameraViewController(std::string nibName);

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

    std::shared_ptr<UIButton> dismissButton() const { return dismissButton_.lock(); }
    std::shared_ptr<UIButton> galleryButton() const { return galleryButton_.lock(); }
    std::shared_ptr<UIButton> flashButton() const { return flashButton_.lock(); }
    std::shared_ptr<UIButton> modeButton() const { return modeButton_.lock(); }
    std::shared_ptr<UIButton> captureButton() const { return captureButton_.lock(); }
    std::shared_ptr<NSLayoutConstraint> statusBarSpacerHeight() const {
        return statusBarSpacerHeight_.lock();
    }
    const std::shared_ptr<Camera>& camera() const { return camera_; }
    bool isCameraInitialized() const { return isCameraInitialized_; }
    bool initializeFacingFront() const { return initializeFacingFront_; }
    bool isFlashEnabled() const { return isFlashEnabled_; }
    const ScriptValue& onImageTakenFromCameraCallback() const { return onImageTakenFromCameraCallback_; }
    const ScriptValue& onCancelCallback() const { return onCancelCallback_; }
    const ScriptValue& onImageSelectedFromGalleryCallback() const {
        return onImageSelectedFromGalleryCallback_;
    }
    const ScriptValue& onModeButtonSelectedCallback() const { return onModeButtonSelectedCallback_; }

    void setupButtonActions();
    void updateFlashButton(CAMERA_MODES mode);
    void setMode(CAMERA_MODES mode);
    // The capture, flash, gallery and mode buttons; the dismiss button always stays enabled.
    void setControlsEnabled(bool enabled);
    void pictureTaken(const std::string& path);

    std::string name() const override;
    ScriptValue invokeViewMethod(const std::string& methodName, const Value& arguments) override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    // Tap to focus; the touch goes no further.
    void touchesBegan(const Touches& touches, const UIEvent* event) override;

private:
    void onFlashTapped();
    void onCaptureTapped();
    void onGalleryTapped();

    std::weak_ptr<UIButton> dismissButton_;
    std::weak_ptr<UIButton> galleryButton_;
    std::weak_ptr<UIButton> flashButton_;
    std::weak_ptr<UIButton> modeButton_;
    std::weak_ptr<UIButton> captureButton_;
    std::weak_ptr<NSLayoutConstraint> statusBarSpacerHeight_;
    std::shared_ptr<Camera> camera_;
    bool isCameraInitialized_ = false;
    bool initializeFacingFront_ = false;
    bool isFlashEnabled_ = false;
    ScriptValue onImageTakenFromCameraCallback_;
    ScriptValue onCancelCallback_;
    ScriptValue onImageSelectedFromGalleryCallback_;
    ScriptValue onModeButtonSelectedCallback_;
};
