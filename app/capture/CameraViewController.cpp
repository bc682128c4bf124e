/*
 * Builds the camera page's view, turns script calls into mode and callback changes, and passes
 * taps on to the capture engine. The nib builder fills the page's weak button fields, viewDidLoad
 * wires their actions, and the first layout pass creates the Camera, so code that can run before
 * then checks camera_ for null. A mode set earlier changes the buttons at once, while a wish for
 * the front camera waits in a flag until the engine exists. A capture tap disables the controls,
 * and the engine's path callback goes to the scripts before they are enabled again.
 */
#include "app/capture/CameraViewController.h"

#include <array>
#include <utility>

#include "app/capture/Camera.h"
#include "app/capture/DAVOLibraryManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImagePickerController.h"
#include "platform/uikit/UITouch.h"
#include "platform/uikit/UIView.h"

TALLYVANE_REGISTER_CLASS(CameraViewController);

namespace {
// Both the nib's registration name and the answer of name(), so the two can't drift apart.
const std::string kViewName = "CameraView";
TALLYVANE_REGISTER_NIB_NAMED(kViewName, CameraViewController::buildNib);

constexpr double kButtonSize = 64;
constexpr double kSmallButtonSize = 44;
constexpr double kMargin = 20;
const std::string kPressedSuffix = "_onpress";

using Mode = CameraViewController::CAMERA_MODES;

// The names are matched exactly, including case; a new mode needs a row here before scripts can
// choose it.
constexpr std::array<std::pair<const char*, Mode>, 5> kModeNames{{
    {"NONE", Mode::NONE},
    {"RAPID_FIRE", Mode::RAPID_FIRE},
    {"SINGLE_SHOT", Mode::SINGLE_SHOT},
    {"FACING_BACK", Mode::FACING_BACK},
    {"FACING_FRONT", Mode::FACING_FRONT},
}};

// Each picture needs a pressed twin in the assets: "camera-flip" is shown with
// "camera-flip_onpress" while the finger is down.
void setPictures(UIButton& button, const std::string& picture) {
    button.setBackgroundImage(UIImage::imageNamed(picture), UIControlStateNormal);
    button.setBackgroundImage(UIImage::imageNamed(picture + kPressedSuffix), UIControlStateHighlighted);
}

std::shared_ptr<UIButton> makeButton(const std::string& identifier, const std::string& picture,
                                     const CGRect& frame, unsigned autoresizing) {
    auto button = std::make_shared<UIButton>();
    button->setAccessibilityIdentifier("camera:" + identifier);
    button->setFrame(frame);
    button->setAutoresizingMask(autoresizing);
    setPictures(*button, picture);
    return button;
}

// A missing or non-script "callback" gives an empty ScriptValue, which the caller stores over the
// previous one, so such a call clears the callback.
ScriptValue callbackIn(const Value& arguments) {
    const Value* callback = arguments.find("callback");
    if (!callback || callback->kind() != Value::Kind::Script) return ScriptValue();
    return ScriptValue::fromWrappedValue(*callback);
}
}  // namespace

std::optional<CameraViewController::CAMERA_MODES> CameraViewController::modeNamed(const std::string& name) {
    for (const auto& [modeName, mode] : kModeNames)
        if (name == modeName) return mode;
    return std::nullopt;
}

CameraViewController::CameraViewController() = default;

CameraViewController::CameraViewController(std::string nibName) : BaseViewController(std::move(nibName)) {}

// Lays the page out at 390 by 844 points and leaves it to the autoresizing masks to fit other
// sizes. The owner's fields are weak, so the buttons live on only because the returned root holds
// them as subviews.
UINib::Objects CameraViewController::buildNib(const std::shared_ptr<NSObject>& owner) {
    constexpr double width = 390;
    constexpr double height = 844;
    auto root = std::make_shared<UIView>(CGRect(0, 0, width, height));
    root->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    root->setBackgroundColor(UIColor::blackColor());

    // The spacer keeps the top buttons under the status bar; the page sizes it on appearing.
    auto spacer = std::make_shared<UIView>();
    spacer->setAccessibilityIdentifier("camera:statusBarSpacer");
    UIViewTallyvane::addSubviewsForAutoLayout(root, {spacer});
    auto spacerHeight = spacer->heightAnchor().constraintEqualToConstant(20);
    NSLayoutConstraint::activateConstraints({
        spacer->topAnchor().constraintEqualToAnchor(root->topAnchor()),
        spacer->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor()),
        spacer->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor()),
        spacerHeight,
    });

    // A flexible margin on the opposite side pins a button to its edge: the top row keeps its
    // distance from the top, the bottom row from the bottom.
    unsigned top = UIViewAutoresizingFlexibleBottomMargin;
    unsigned bottom = UIViewAutoresizingFlexibleTopMargin;
    // With these sizes the top row starts at 20 + 20 = 40 and the bottom row at 844 - 20 - 64 =
    // 760.
    double topRow = 20 + kMargin;
    double bottomRow = height - kMargin - kButtonSize;
    auto dismiss =
        makeButton("dismiss", "camera-cross", CGRect(kMargin, topRow, kSmallButtonSize, kSmallButtonSize),
                   top | UIViewAutoresizingFlexibleRightMargin);
    auto flash =
        makeButton("flash", "camera-no-flash",
                   CGRect(width - kMargin - kSmallButtonSize, topRow, kSmallButtonSize, kSmallButtonSize),
                   top | UIViewAutoresizingFlexibleLeftMargin);
    // Half the size difference, (64 - 44) / 2 = 10, centres the small button on the capture
    // button's row, at y = 770.
    auto gallery = makeButton(
        "gallery", "camera-gallery",
        CGRect(kMargin, bottomRow + (kButtonSize - kSmallButtonSize) / 2, kSmallButtonSize, kSmallButtonSize),
        bottom | UIViewAutoresizingFlexibleRightMargin);
    auto capture = makeButton(
        "capture", "camera-capture", CGRect((width - kButtonSize) / 2, bottomRow, kButtonSize, kButtonSize),
        bottom | UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin);
    auto mode = makeButton(
        "mode", "camera-camera",
        CGRect(width - kMargin - kSmallButtonSize, bottomRow + (kButtonSize - kSmallButtonSize) / 2,
               kSmallButtonSize, kSmallButtonSize),
        bottom | UIViewAutoresizingFlexibleLeftMargin);
    for (const auto& button : {dismiss, flash, gallery, capture, mode}) root->addSubview(button);

    // With any other owner, or none, the views are still built but no fields are filled.
    if (auto page = std::dynamic_pointer_cast<CameraViewController>(owner)) {
        page->dismissButton_ = dismiss;
        page->galleryButton_ = gallery;
        page->flashButton_ = flash;
        page->modeButton_ = mode;
        page->captureButton_ = capture;
        page->statusBarSpacerHeight_ = spacerHeight;
    }
    return {root};
}

std::string CameraViewController::name() const {
    return kViewName;
}

ScriptValue CameraViewController::invokeViewMethod(const std::string& methodName, const Value& arguments) {
    // Arguments that aren't a dictionary count as an empty one, so the lookups below find nothing
    // instead of failing. The reference keeps the temporary alive until the method returns.
    const Value& model = arguments.isDictionary() ? arguments : Value(Value::Dictionary());
    if (methodName == "setModeButtonType") {
        const Value* type = model.find("type");
        std::optional<CAMERA_MODES> mode =
            type && type->isString() ? modeNamed(type->asString()) : std::nullopt;
        if (!mode) {
            DAVOLogManager::logInfo("Unknown camera mode: " +
                                    (type && type->isString() ? type->asString() : "none"));
            return VAVIVE::jsFalse();
        }
        // True means only that the name was known; setMode may still hide the mode button when
        // there is no front camera.
        setMode(*mode);
        return VAVIVE::jsTrue();
    }
    // Pointers to members let one loop serve the four setters; a new callback needs only a field
    // and a row here.
    static const std::array<std::pair<const char*, ScriptValue CameraViewController::*>, 4> kCallbackSetters{{
        {"setOnImageTakenFromCameraCallback", &CameraViewController::onImageTakenFromCameraCallback_},
        {"setOnCancelCallback", &CameraViewController::onCancelCallback_},
        {"setOnImageSelectedFromGalleryCallback", &CameraViewController::onImageSelectedFromGalleryCallback_},
        {"setOnModeButtonSelectedCallback", &CameraViewController::onModeButtonSelectedCallback_},
    }};
    for (const auto& [setter, field] : kCallbackSetters) {
        if (methodName != setter) continue;
        this->*field = callbackIn(model);
        return VAVIVE::jsTrue();
    }
    DAVOLogManager::logInfo("Unable to invoke method named: " + methodName);
    return VAVIVE::jsFalse();
}

void CameraViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupButtonActions();
}

void CameraViewController::setupButtonActions() {
    // The page's view holds the buttons and the buttons hold these actions, so a strong pointer
    // here would form a cycle and keep the page alive. A tap after the page is gone does nothing.
    std::weak_ptr<CameraViewController> weak = sharedFromThis<CameraViewController>();
    auto on = [weak](void (CameraViewController::*action)()) {
        return [weak, action] {
            if (auto page = weak.lock()) (page.get()->*action)();
        };
    };
    // The callback is read from the page at the tap, not copied here, so one registered or
    // replaced after viewDidLoad is the one called.
    auto dismissTapped = [weak] {
        if (auto page = weak.lock()) VAVIVE::callFunction(page->onCancelCallback_);
    };
    auto modeTapped = [weak] {
        if (auto page = weak.lock()) VAVIVE::callFunction(page->onModeButtonSelectedCallback_);
    };
    UIViewTallyvane::addTouchUpInsideAction(dismissButton(), dismissTapped);
    UIViewTallyvane::addTouchUpInsideAction(modeButton(), modeTapped);
    UIViewTallyvane::addTouchUpInsideAction(flashButton(), on(&CameraViewController::onFlashTapped));
    UIViewTallyvane::addTouchUpInsideAction(captureButton(), on(&CameraViewController::onCaptureTapped));
    UIViewTallyvane::addTouchUpInsideAction(galleryButton(), on(&CameraViewController::onGalleryTapped));
}

void CameraViewController::onFlashTapped() {
    isFlashEnabled_ = !isFlashEnabled_;
    if (camera_) camera_->setFlash(isFlashEnabled_);
    if (auto flash = flashButton())
        flash->setBackgroundImage(UIImage::imageNamed(isFlashEnabled_ ? "camera-flash" : "camera-no-flash"),
                                  UIControlStateNormal);
}

void CameraViewController::onCaptureTapped() {
    // Stops a second capture while this one is running; pictureTaken enables the controls again
    // when the engine reports its path, even an empty one.
    setControlsEnabled(false);
    if (camera_) camera_->takePicture();
}

void CameraViewController::onGalleryTapped() {
    DAVOLibraryManager::instance().pickPhotoWithCallbackFromButton(onImageSelectedFromGalleryCallback_,
                                                                   galleryButton());
}

void CameraViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // Layout passes repeat, on rotation for example, but the engine must be made only once, when
    // the view has been laid out for the preview to fill.
    if (isCameraInitialized_) return;
    camera_ = Camera::make(view());
    std::weak_ptr<CameraViewController> weak = sharedFromThis<CameraViewController>();
    camera_->setOnPictureTakenCallback([weak](const std::string& path) {
        if (auto page = weak.lock()) page->pictureTaken(path);
    });
    isCameraInitialized_ = true;
    // The engine has just put its preview in this same view, which would otherwise cover the
    // buttons added by the nib.
    for (const auto& button :
         {dismissButton(), flashButton(), galleryButton(), captureButton(), modeButton()})
        if (button) view()->bringSubviewToFront(button);
    // Replays the front camera choice made before the engine existed. As camera_ is now set,
    // setMode switches the input and clears the flag.
    if (initializeFacingFront_) setMode(CAMERA_MODES::FACING_FRONT);
    camera_->setFlash(false);
}

void CameraViewController::viewWillAppear(bool animated) {
    // The first appearance comes before the first layout, so camera_ is still null then; later
    // appearances restart the session that viewDidDisappear stopped.
    if (camera_) camera_->startSession();
    BaseViewController::viewWillAppear(animated);
    if (auto spacer = statusBarSpacerHeight())
        spacer->setConstant(UIApplication::sharedApplication().statusBarFrame().size.height);
}

void CameraViewController::viewDidDisappear(bool animated) {
    if (camera_) camera_->stopSession();
    BaseViewController::viewDidDisappear(animated);
}

void CameraViewController::touchesBegan(const Touches& touches, const UIEvent*) {
    if (touches.empty() || !touches.front()) return;
    auto page = view();
    CGPoint location = touches.front()->locationInView(page);
    CGRect bounds = page->bounds();
    // An empty view would make the divisions below divide by zero.
    if (bounds.size.width <= 0 || bounds.size.height <= 0) return;
    // The camera's space is turned a quarter from the upright view, so the axes swap and one is
    // reversed. In a 390 by 844 view, a tap at (97.5, 211) becomes (211 / 844, 1 - 97.5 / 390) =
    // (0.25, 0.75).
    CGPoint point{location.y / bounds.size.height, 1 - location.x / bounds.size.width};
    if (camera_) camera_->focus(point);
}

void CameraViewController::updateFlashButton(CAMERA_MODES mode) {
    auto flash = flashButton();
    if (!flash) return;
    if (mode == CAMERA_MODES::NONE) {
        flash->setHidden(true);
        return;
    }
    // Every mode but the front one is judged by the rear camera's flash, including the single shot
    // and rapid fire modes.
    auto device = mode == CAMERA_MODES::FACING_FRONT ? UIImagePickerControllerCameraDevice::Front
                                                     : UIImagePickerControllerCameraDevice::Rear;
    flash->setHidden(!UIImagePickerController::isFlashAvailableForCameraDevice(device));
}

// Works with or without an engine: the buttons change at once, the camera input only when camera_
// exists. The single shot and rapid fire modes change just the picture and leave the current
// camera in use.
void CameraViewController::setMode(CAMERA_MODES mode) {
    updateFlashButton(mode);
    auto button = modeButton();
    auto hideModeButton = [&button] {
        if (!button) return;
        button->setEnabled(false);
        button->setHidden(true);
    };
    if (mode == CAMERA_MODES::NONE) return hideModeButton();
    // Undoes an earlier hideModeButton, so a page that was in NONE gets its button back.
    if (button) {
        button->setEnabled(true);
        button->setHidden(false);
    }
    std::string picture;
    switch (mode) {
        case CAMERA_MODES::FACING_FRONT:
            // Can be checked only once the engine exists; leaving here keeps the current input and
            // the button's old picture.
            if (camera_ && !camera_->isFrontCameraAvailable()) return hideModeButton();
            // True only while there is no engine, which makes the first layout pass call this
            // again.
            initializeFacingFront_ = !camera_;
            if (camera_) camera_->setCameraPosition(AVCaptureDevicePosition::Front);
            picture = "camera-flip";
            break;
        case CAMERA_MODES::FACING_BACK:
            if (camera_) camera_->setCameraPosition(AVCaptureDevicePosition::Back);
            picture = "camera-flip";
            break;
        case CAMERA_MODES::SINGLE_SHOT:
            picture = "camera-camera";
            break;
        case CAMERA_MODES::RAPID_FIRE:
            picture = "camera-rapidfire-camera";
            break;
        // Already handled by the return above; the case keeps the switch complete over the enum.
        case CAMERA_MODES::NONE:
            break;
    }
    if (button) setPictures(*button, picture);
}

void CameraViewController::setControlsEnabled(bool enabled) {
    for (const auto& button : {captureButton(), flashButton(), galleryButton(), modeButton()})
        if (button) button->setEnabled(enabled);
}

void CameraViewController::pictureTaken(const std::string& path) {
    // The scripts get the path first, so their callback is called while the controls are still
    // disabled.
    VAVIVE::callFunction(onImageTakenFromCameraCallback_, {Value(path)});
    setControlsEnabled(true);
}
