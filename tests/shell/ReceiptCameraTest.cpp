/*
 * Opens the camera page through the scripts' bridge, taps its buttons by a simulated touch, and
 * checks what comes back in the scripts' event list and in the capture session underneath. The
 * fixture resets the device, starts the page tree, and installs the script helpers and button
 * pictures. A test then usually calls openCamera(), which lays the page out, so that the engine
 * exists, and registers the four callbacks. Device settings are static and shared by all pages, so
 * those that shape the set-up are put in place before the page opens. Photos arrive through the
 * main loop, which lets a test look at the page between tap and delivery.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <set>

#include "app/capture/Camera.h"
#include "app/capture/CameraViewController.h"
#include "app/pagecore/ViewManager.h"
#include "platform/avfoundation/AVCaptureConnection.h"
#include "platform/avfoundation/AVCaptureDevice.h"
#include "platform/avfoundation/AVCaptureDeviceInput.h"
#include "platform/avfoundation/AVCapturePhotoOutput.h"
#include "platform/avfoundation/AVCaptureSession.h"
#include "platform/avfoundation/AVCaptureVideoDataOutput.h"
#include "platform/avfoundation/AVCaptureVideoPreviewLayer.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIAlertController.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImagePickerController.h"
#include "platform/uikit/UIPopoverPresentationController.h"
#include "platform/uikit/UIView.h"
#include "tests/shell/PageFixture.h"
#include "tests/support/FreshDevice.h"

namespace {
// Each button picture as a PNG of its own width, so that a button's picture tells its name.
const std::vector<std::string> kPictures = {"camera-flip",
                                            "camera-flip_onpress",
                                            "camera-camera",
                                            "camera-camera_onpress",
                                            "camera-flash",
                                            "camera-no-flash",
                                            "camera-rapidfire-camera",
                                            "camera-rapidfire-camera_onpress",
                                            "camera-capture",
                                            "camera-capture_onpress",
                                            "camera-cross",
                                            "camera-gallery"};

// A missing image counts as 0, a width that pictureWidth never returns, so a button without a
// picture cannot match by accident.
double widthOf(const std::shared_ptr<UIImage>& image) {
    return image ? image->size().width : 0;
}

// The width is the place in kPictures counted from 1: "camera-flip" gives 1 and "camera-flash"
// gives 5. A name outside the twelve gives 13, which no written file has, so a misspelt name fails
// the comparison instead of matching another picture.
double pictureWidth(const std::string& name) {
    auto found = std::find(kPictures.begin(), kPictures.end(), name);
    return static_cast<double>(found - kPictures.begin() + 1);
}

// Helpers on the page the scripts call "Camera": an operation with its arguments and functions.
constexpr const char* kCameraScripts = R"(
var cam = function (method, args, functions) {
    return bridge({viewHostID: ids.Camera, isInvokeMethod: true, methodName: method}, args || {}, functions);
};
var openCamera = function () {
    return nav('pushViewModally', {viewName: 'CameraView', name: 'Camera'}, lifecycle('Camera'));
};
var listen = function () {
    return [cam('setOnImageTakenFromCameraCallback', {callback: '_function#0'}, [record('taken')]),
            cam('setOnCancelCallback', {callback: '_function#0'}, [record('cancel')]),
            cam('setOnImageSelectedFromGalleryCallback', {callback: '_function#0'}, [record('picked')]),
            cam('setOnModeButtonSelectedCallback', {callback: '_function#0'}, [record('mode')])].join(',');
};
)";
}  // namespace

class ReceiptCameraTest : public PageFixture {
protected:
    // The reset comes before the base SetUp, so the page tree starts on a device without settings
    // from an earlier test. The script helpers follow it, since they are evaluated in the script
    // environment and lean on its bridge, nav and ids.
    void SetUp() override {
        FreshDevice::reset();
        PageFixture::SetUp();
        eval(kCameraScripts);
        // Signed in: the camera page is presented over the split view host.
        eval("nav('pushSlidingMenuPage', {viewName: 'SlidingMenuView', name: 'SlidingMenuView'}, {})");
        settle();
        // The pictures must be on disk before a test opens the camera, since the page's buttons
        // take their images from these resources. A height of 1 is enough, because only the widths
        // are compared.
        for (const auto& name : kPictures) {
            ImageBitmap bitmap(static_cast<int>(pictureWidth(name)), 1);
            writeResource(name + ".png", *UIImagePNGRepresentation(UIImage::imageWithBitmap(bitmap)));
        }
    }
    // The page goes first and the device second, the reverse of SetUp, so the page is not torn
    // down over a device that was already reset.
    void TearDown() override {
        PageFixture::TearDown();
        FreshDevice::reset();
    }

    // The camera page, opened by the scripts and laid out, its callbacks registered.
    std::shared_ptr<CameraViewController> openCamera() {
        // EXPECT is used here because gtest's ASSERT macros return without a value and so do not
        // compile in a function that returns the page. The callers check the pointer themselves.
        EXPECT_EQ(evalString("openCamera()"), "true");
        settle();
        // The four answers are joined in the order of registration, so a refused callback shows up
        // as "false" at its own place.
        EXPECT_EQ(evalString("listen()"), "true,true,true,true");
        return camera();
    }
    // Looks the page up by the id the scripts hold, so it also finds a page that is not laid out
    // yet. The result is null when the scripts have no numeric id or the controller is of another
    // type.
    std::shared_ptr<CameraViewController> camera() {
        ScriptValue id = eval("ids.Camera");
        if (!id.isNumber()) return nullptr;
        return std::dynamic_pointer_cast<CameraViewController>(
            ViewManager::sharedInstance().viewControllerWithId(static_cast<std::uint64_t>(id.toDouble())));
    }
    // Asks for the active controller at each call. A test that brings up another page must keep
    // the earlier pointer if it wants to check the same view later.
    static std::shared_ptr<UIView> activeView() { return ViewManager::getActiveViewController()->view(); }
    static void run() { RunLoop::main().runUntilIdle(); }
    // Keeps the events that start with "taken:" and cuts those six characters. An empty answer,
    // the event "taken:", therefore counts as one empty string, while no answer at all gives an
    // empty vector; the failure tests depend on that difference.
    std::vector<std::string> takenPaths() {
        std::vector<std::string> paths;
        ScriptValue list = eval("events.filter(function (e) { return e.indexOf('taken:') === 0; })");
        for (const auto& entry : list.arrayElements()) paths.push_back(entry.toString().substr(6));
        return paths;
    }
    // The order is capture, flash, gallery, mode, dismiss; the expected lists in the tests are
    // written in the same order.
    static std::vector<bool> controlsEnabled(const CameraViewController& page) {
        return {page.captureButton()->isEnabled(), page.flashButton()->isEnabled(),
                page.galleryButton()->isEnabled(), page.modeButton()->isEnabled(),
                page.dismissButton()->isEnabled()};
    }
};

TEST_F(ReceiptCameraTest, WithoutCameraAccessThePageHasNoPictureAndEveryCaptureAnswersEmptyAtOnce) {
    // Access is denied before the page opens because the engine asks for its video input while it
    // is being set up.
    AVCaptureDevice::setAuthorizationStatus(AVMediaTypeVideo, AVAuthorizationStatus::Denied);
    auto page = openCamera();
    ASSERT_NE(page, nullptr);
    auto engine = page->camera();
    ASSERT_NE(engine, nullptr);
    EXPECT_TRUE(logged("Couldn't initialize video input: Error Domain=AVFoundationErrorDomain"));
    // With no input the session stays at the High preset; the set-up test below, which has a
    // camera, expects Photo.
    EXPECT_EQ(engine->captureSession()->sessionPreset(), AVCaptureSessionPresetHigh);
    EXPECT_TRUE(engine->captureSession()->inputs().empty());
    EXPECT_TRUE(engine->captureSession()->outputs().empty());
    EXPECT_EQ(engine->previewLayer(), nullptr);
    // The engine counts as initialized and its session runs even without input, outputs or preview
    // layer, so neither flag tells whether there is a camera. The preview layer can be null on an
    // initialized engine.
    EXPECT_TRUE(engine->isCameraInitialized());
    EXPECT_TRUE(engine->captureSession()->isRunning());
    EXPECT_EQ(engine->shutterView()->superview(), page->view());

    // The shutter view and the number of subviews are noted first, so that a second initialize()
    // can be seen to add nothing: neither another shutter view nor any outputs.
    auto shutter = engine->shutterView();
    auto subviews = page->view()->subviews().size();
    engine->initialize();
    EXPECT_EQ(engine->shutterView(), shutter);
    EXPECT_EQ(page->view()->subviews().size(), subviews);
    EXPECT_TRUE(engine->captureSession()->outputs().empty());

    // The answer comes before the tap's handling returns, and everything is on again.
    ASSERT_TRUE(AppDriver::tapView(page->captureButton()));
    // Exactly one empty path is expected. No main loop run stands between the tap and this line,
    // which is what shows that the answer was immediate.
    EXPECT_EQ(takenPaths(), std::vector<std::string>{""});
    EXPECT_TRUE(logged("Couldn't find a video connection to take picture from. Are we on the simulator?"));
    EXPECT_EQ(controlsEnabled(*page), std::vector<bool>(5, true));
    EXPECT_TRUE(activeView()->isUserInteractionEnabled());
}

TEST_F(ReceiptCameraTest, SetUpChoosesTheFirstSupportedModesAndDropsFramesOnTheirOwnQueue) {
    auto back = std::make_shared<AVCaptureDevice>("back", AVCaptureDevicePosition::Back);
    // Focus offers AutoFocus alone, so the engine has to settle for it. Exposure offers only
    // Locked, which is not a mode the engine looks for. White balance is not narrowed here and
    // ends in its continuous mode.
    back->setSupportedFocusModes({AVCaptureFocusMode::AutoFocus});
    back->setSupportedExposureModes({AVCaptureExposureMode::Locked});
    AVCaptureDevice::setDevices({back});
    auto engine = openCamera()->camera();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(back->focusMode(), AVCaptureFocusMode::AutoFocus);
    EXPECT_EQ(back->exposureMode(), AVCaptureExposureMode::Locked);  // nothing supported: left
    EXPECT_EQ(back->whiteBalanceMode(), AVCaptureWhiteBalanceMode::ContinuousAutoWhiteBalance);
    // AVFoundation demands the configuration lock around changes of mode. A count of 0 shows that
    // no change was made outside the lock, and the next line that the lock was given back.
    EXPECT_EQ(back->changesWhileUnlocked(), 0);
    EXPECT_FALSE(back->isLockedForConfiguration());

    auto session = engine->captureSession();
    EXPECT_EQ(session->sessionPreset(), AVCaptureSessionPresetPhoto);
    EXPECT_TRUE(engine->capturePhotoOutput()->isHighResolutionCaptureEnabled());
    ASSERT_EQ(session->outputs().size(), 2u);
    // The video data output is expected at index 1, so the order in which the engine adds its two
    // outputs is part of this check.
    auto video = std::dynamic_pointer_cast<AVCaptureVideoDataOutput>(session->outputs()[1]);
    ASSERT_NE(video, nullptr);
    // Frames are delivered on a queue of their own, which keeps that steady stream off the main
    // queue where taps and photo answers are handled.
    EXPECT_EQ(video->sampleBufferCallbackQueue()->label(), "video-sample-buffer");
    EXPECT_EQ(video->sampleBufferDelegate(), engine);
    EXPECT_FALSE(engine->videoConnection()->automaticallyAdjustsVideoMirroring());
    EXPECT_EQ(engine->previewLayer()->videoGravity(), AVLayerVideoGravityResizeAspectFill);
    EXPECT_EQ(engine->previewLayer()->superlayer(), camera()->view()->layer());

    // A device that cannot be locked keeps its modes; the pipeline is still built.
    FreshDevice::reset();
    auto stubborn = std::make_shared<AVCaptureDevice>("stubborn", AVCaptureDevicePosition::Back);
    stubborn->setLockFailure(NSError("AVFoundationErrorDomain", -11817, "Locked"));
    AVCaptureDevice::setDevices({stubborn});
    auto host = std::make_shared<UIView>(CGRect(0, 0, 100, 200));
    // Builds an engine straight over a plain view, without a page or scripts, which is enough to
    // see how set-up copes with the refused lock.
    auto other = Camera::make(host);
    EXPECT_TRUE(
        logged("Couldn't configure video capture device: Error Domain=AVFoundationErrorDomain Code=-11817"));
    EXPECT_EQ(stubborn->focusMode(), AVCaptureFocusMode::Locked);
    EXPECT_EQ(other->captureSession()->outputs().size(), 2u);
    EXPECT_NE(other->previewLayer(), nullptr);
    // Focusing needs the same lock, so it is refused as well. It logs a message of its own, which
    // tells a failed tap from a failed set-up.
    other->focus({0.2, 0.3});
    EXPECT_TRUE(logged("Couldn't complete tap to focus: Error Domain=AVFoundationErrorDomain Code=-11817"));
}

TEST_F(ReceiptCameraTest, ThePreviewFollowsTheStatusBarUntilTheSessionIsStopped) {
    auto page = openCamera();
    auto engine = page->camera();
    auto layer = engine->previewLayer();
    auto connection = engine->videoConnection();
    ASSERT_NE(connection, nullptr);
    struct Case {
        UIInterfaceOrientation statusBar;
        AVCaptureVideoOrientation video;
        double rotation;  // about z; NAN: the transform stays as it was
    };
    const double pi = std::numbers::pi;
    // The order of the rows matters. Unknown comes second, so the transform it must leave alone is
    // the -pi/2 turn of the row before it and not the identity. PortraitUpsideDown comes last, and
    // the check after the loop relies on that.
    const Case cases[] = {
        {UIInterfaceOrientation::LandscapeRight, AVCaptureVideoOrientation::LandscapeRight, -pi / 2},
        {UIInterfaceOrientation::Unknown, AVCaptureVideoOrientation::PortraitUpsideDown, NAN},
        {UIInterfaceOrientation::Portrait, AVCaptureVideoOrientation::Portrait, 0},
        {UIInterfaceOrientation::LandscapeLeft, AVCaptureVideoOrientation::LandscapeLeft, pi / 2},
        {UIInterfaceOrientation::PortraitUpsideDown, AVCaptureVideoOrientation::PortraitUpsideDown, pi},
    };
    // The width grows by 10 in each round, from 300 to 340, so a layer that kept the frame of the
    // round before would be noticed.
    double width = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.statusBar));
        // Taken before anything changes in this round; a row without a rotation compares against
        // it.
        CATransform3D before = layer->transform();
        // The view's frame and the orientation are put in place first, because the engine reads
        // them when the status bar's frame changes.
        page->view()->setFrame(CGRect(0, 0, width, 500));
        UIApplication::sharedApplication().setStatusBarOrientation(c.statusBar);
        AppDriver::changeStatusBarFrame(CGRect(0, 0, width, 20));
        EXPECT_EQ(connection->videoOrientation(), c.video);
        // A NAN is unequal even to itself, so the row without a rotation has to be recognised by
        // isnan and not by a comparison.
        CATransform3D expected =
            std::isnan(c.rotation) ? before : CATransform3D::makeRotation(c.rotation, 0, 0, 1);
        EXPECT_TRUE(layer->transform().isNear(expected));
        // The frame is read after the turn, so even a quarter turn must leave the layer covering
        // the view: in the first row 300 by 500, not 500 by 300.
        EXPECT_EQ(layer->frame(), CGRect(0, 0, width, 500));
        width += 10;
    }
    // A turn by 0 is the identity, so the Portrait row really asks for an unturned layer.
    EXPECT_TRUE(CATransform3D::makeRotation(0, 0, 0, 1).isIdentity());

    engine->stopSession();
    EXPECT_FALSE(engine->captureSession()->isRunning());
    // Starting the session again does not bring the following back. The connection keeps
    // PortraitUpsideDown from the last row although the status bar now says Portrait, and the
    // layer does not take the new width of 123.
    engine->startSession();
    page->view()->setFrame(CGRect(0, 0, 123, 456));
    UIApplication::sharedApplication().setStatusBarOrientation(UIInterfaceOrientation::Portrait);
    AppDriver::changeStatusBarFrame(CGRect(0, 0, 123, 20));
    EXPECT_EQ(connection->videoOrientation(), AVCaptureVideoOrientation::PortraitUpsideDown);
    EXPECT_NE(layer->frame().size.width, 123);
}

TEST_F(ReceiptCameraTest, EachCaptureWritesANewReceiptAndHandsItsPathToTheScriptsOnTheMainQueue) {
    auto page = openCamera();
    // Drops the events recorded while the page was opening, so that only what the captures cause
    // is left to check.
    clearEvents();
    ASSERT_TRUE(AppDriver::tapView(page->captureButton()));
    // Until the photo arrives: capture, flash, gallery and mode off, dismiss on, the page frozen.
    EXPECT_TRUE(takenPaths().empty());
    // The extra parentheses keep the commas inside the braces from being read by the preprocessor
    // as further macro arguments.
    EXPECT_EQ(controlsEnabled(*page), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_FALSE(activeView()->isUserInteractionEnabled());
    EXPECT_EQ(page->camera()->shutterView()->alpha(), 0);  // flashed: set to 1, animating to 0
    // The first photo must be delivered before the second tap, since until then the capture button
    // is off and the page takes no touches.
    run();
    ASSERT_TRUE(AppDriver::tapView(page->captureButton()));
    run();

    auto paths = takenPaths();
    ASSERT_EQ(paths.size(), 2u);
    // The folder's path goes into the pattern as plain text, so each special character first gets
    // a backslash: "a.b" becomes "a\.b", where $& stands for the matched character. After an
    // optional slash come an upper-case UUID in groups of 8, 4, 4, 4 and 12 digits and the ending
    // .jpg.
    std::regex receipt(std::regex_replace(documentPath(""), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                       "/?[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.jpg");
    for (const auto& path : paths) {
        EXPECT_TRUE(std::regex_match(path, receipt)) << path;
        // Reading the file back shows that a complete picture was on disk by the time the scripts
        // got the path; 64 by 48 is the size of the picture the sensor gives here.
        auto image = UIImage::imageWithContentsOfFile(path);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->size(), CGSize(64, 48));
    }
    EXPECT_NE(paths[0], paths[1]);
    EXPECT_EQ(controlsEnabled(*page), std::vector<bool>(5, true));
    EXPECT_TRUE(activeView()->isUserInteractionEnabled());
    EXPECT_EQ(camera(), page);  // the page stays; closing it is the scripts' choice
    EXPECT_EQ(events().find("cancel"), std::string::npos);

    // The flash choice of the moment goes with each photo.
    const auto& settings = page->camera()->capturePhotoOutput()->requestedSettings();
    // Each capture asks with its own settings, so two taps leave two entries. The flash was not
    // tapped, hence Off in the first.
    ASSERT_EQ(settings.size(), 2u);
    EXPECT_EQ(settings[0].flashMode, AVCaptureFlashMode::Off);
    EXPECT_TRUE(settings[0].highResolutionPhotoEnabled);
    EXPECT_TRUE(settings[0].autoStillImageStabilizationEnabled);
}

TEST_F(ReceiptCameraTest, FailedPhotosAnswerEmptyAndAlwaysUnfreezeTheViewTheyFroze) {
    auto page = openCamera();
    clearEvents();
    AVCapturePhotoOutput::setSensorError(
        NSError("AVFoundationErrorDomain", -11800, "The operation could not be completed"));
    AppDriver::tapView(page->captureButton());
    // Another page comes up while the photo is being made: it is the active one at delivery.
    auto frozen = activeView();
    auto cover = std::make_shared<UIViewController>();
    // Presented without animation, so the cover is already the active page when run() delivers the
    // photo.
    ViewManager::getActiveViewController()->presentViewController(cover, false, nullptr);
    run();
    // Confirms the premise of this case. If the page to unfreeze were looked up at delivery, the
    // cover would be found and the camera page would stay frozen; the check on the kept view below
    // catches that.
    EXPECT_EQ(ViewManager::getActiveViewController(), cover);
    EXPECT_EQ(takenPaths(), std::vector<std::string>{""});
    EXPECT_TRUE(
        logged("An error occurred when capturing the image. photoSampleBuffer was invalid or the error "
               "object was not empty. Error: Error Domain=AVFoundationErrorDomain Code=-11800"));
    EXPECT_TRUE(frozen->isUserInteractionEnabled());
    EXPECT_EQ(controlsEnabled(*page), std::vector<bool>(5, true));
    // The cover has to go before the next part, which taps the capture button underneath it.
    cover->dismissViewControllerAnimated(false, nullptr);
    run();

    // A photo without data.
    clearEvents();
    AVCapturePhotoOutput::setSensorError(std::nullopt);
    // The error is cleared and only the picture is missing, so the capture gets past the error
    // check and fails where the image data is made, with a different message.
    AVCapturePhotoOutput::setSensorPicture(std::nullopt);
    AppDriver::tapView(page->captureButton());
    run();
    EXPECT_EQ(takenPaths(), std::vector<std::string>{""});
    EXPECT_TRUE(logged("An error occurred when creating image data."));

    // A tablet at upside-down still saves a photo it can read back.
    clearEvents();
    AVCapturePhotoOutput::resetSensor();
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Pad);
    UIApplication::sharedApplication().setStatusBarOrientation(UIInterfaceOrientation::PortraitUpsideDown);
    // The orientation alone is not enough: the preview and its connection take it over when the
    // status bar's frame changes.
    AppDriver::changeStatusBarFrame(CGRect(0, 0, 390, 20));
    AppDriver::tapView(page->captureButton());
    run();
    ASSERT_EQ(takenPaths().size(), 1u);
    EXPECT_NE(UIImage::imageWithContentsOfFile(takenPaths()[0]), nullptr);
}

TEST_F(ReceiptCameraTest, ModesChooseTheButtonsPicturesAndCamera) {
    // Asked for before the first layout, the front camera is used once the engine exists.
    EXPECT_EQ(evalString("openCamera(); cam('setModeButtonType', {type: 'FACING_FRONT'})"), "true");
    auto page = camera();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->camera(), nullptr);
    // The page remembers the wish in this flag until layout creates the engine. It is false again
    // afterwards, so the request is used up once.
    EXPECT_TRUE(page->initializeFacingFront());
    settle();
    ASSERT_NE(page->camera(), nullptr);
    auto inputs = page->camera()->captureSession()->inputs();
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0]->device()->position(), AVCaptureDevicePosition::Front);
    EXPECT_FALSE(page->initializeFacingFront());
    EXPECT_TRUE(page->flashButton()->isHidden());  // the front camera has no flash
    // The set-up camera still answers the flash test.
    EXPECT_EQ(page->camera()->videoCaptureDevice()->position(), AVCaptureDevicePosition::Back);

    struct Case {
        const char* mode;
        const char* picture;
        bool flashHidden;
    };
    // FACING_BACK comes first to leave the front camera and bring the flash button back; the two
    // shooting modes then have to leave it visible. FACING_FRONT comes last, so the checks after
    // the loop start with the front camera in use and the flash hidden.
    const Case cases[] = {{"FACING_BACK", "camera-flip", false},
                          {"SINGLE_SHOT", "camera-camera", false},
                          {"RAPID_FIRE", "camera-rapidfire-camera", false},
                          {"FACING_FRONT", "camera-flip", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(evalString(std::string("cam('setModeButtonType', {type: '") + c.mode + "'})"), "true");
        auto mode = page->modeButton();
        EXPECT_FALSE(mode->isHidden());
        EXPECT_TRUE(mode->isEnabled());
        // For "camera-flip" the normal picture is 1 wide and the pressed one 2, so swapped
        // pictures would fail here.
        EXPECT_EQ(widthOf(mode->backgroundImageForState(UIControlStateNormal)), pictureWidth(c.picture));
        EXPECT_EQ(widthOf(mode->backgroundImageForState(UIControlStateHighlighted)),
                  pictureWidth(std::string(c.picture) + "_onpress"));
        EXPECT_EQ(page->flashButton()->isHidden(), c.flashHidden);
    }
    EXPECT_EQ(page->camera()->captureSession()->inputs()[0]->device()->position(),
              AVCaptureDevicePosition::Front);

    EXPECT_EQ(evalString("cam('setModeButtonType', {type: 'NONE'})"), "true");
    EXPECT_TRUE(page->modeButton()->isHidden());
    EXPECT_FALSE(page->modeButton()->isEnabled());
    // The last row had already hidden the flash button; choosing no mode must not bring it back.
    EXPECT_TRUE(page->flashButton()->isHidden());

    // Names outside the modes change nothing.
    for (const char* bad : {"{type: 'SIDEWAYS'}", "{type: 3}", "{}"}) {
        SCOPED_TRACE(bad);
        // An unknown name, a value of the wrong type and a missing type are all answered with
        // false. The button is still hidden from NONE, so a silent fallback to some mode would
        // make it visible.
        EXPECT_EQ(evalString(std::string("cam('setModeButtonType', ") + bad + ")"), "false");
        EXPECT_TRUE(page->modeButton()->isHidden());
    }
    EXPECT_TRUE(logged("Unknown camera mode: SIDEWAYS"));
    // A method name the page does not know is answered with false and a log line, and nothing is
    // thrown into the scripts.
    EXPECT_EQ(evalString("cam('x')"), "false");
    EXPECT_TRUE(logged("Unable to invoke method named: x"));
}

TEST_F(ReceiptCameraTest, WithoutAFrontCameraTheFacingModeHidesTheModeButtonAndKeepsTheBackCamera) {
    // Only the image picker's answer changes; the device list still holds a front camera. The
    // refusals below therefore show that the picker is asked before the device list.
    UIImagePickerController::setCameraDeviceAvailable(UIImagePickerControllerCameraDevice::Front, false);
    auto page = openCamera();
    // The answer is true although no front camera can be used: it says that the mode was
    // recognised, not that the camera was switched.
    EXPECT_EQ(evalString("cam('setModeButtonType', {type: 'FACING_FRONT'})"), "true");
    EXPECT_TRUE(page->modeButton()->isHidden());
    EXPECT_FALSE(page->modeButton()->isEnabled());
    EXPECT_EQ(page->camera()->captureSession()->inputs()[0]->device()->position(),
              AVCaptureDevicePosition::Back);
    page->camera()->setCameraPosition(AVCaptureDevicePosition::Front);
    EXPECT_TRUE(logged("Unable to set front facing camera position, no camera available."));

    // A position without a camera leaves the session without input.
    AVCaptureDevice::setDevices({AVCaptureDevice::devices()[1]});
    // Only the list's second device is left, and it is not a back camera. The old input is gone
    // even though no replacement was found, and the configuration block is closed on this path
    // too; left open, it would hold back later changes to the session.
    page->camera()->setCameraPosition(AVCaptureDevicePosition::Back);
    EXPECT_TRUE(logged("No camera found at position: 1"));
    EXPECT_TRUE(page->camera()->captureSession()->inputs().empty());
    EXPECT_FALSE(page->camera()->captureSession()->isConfiguring());
}

TEST_F(ReceiptCameraTest, FlashTapsFlipThePicturesAndTheEngineOnlyWhereTheCameraHasAFlash) {
    auto page = openCamera();
    auto engine = page->camera();
    // Reads the button's picture at each call, because the page replaces it on every tap.
    auto flashPicture = [&] {
        return widthOf(page->flashButton()->backgroundImageForState(UIControlStateNormal));
    };
    AppDriver::tapView(page->flashButton());
    EXPECT_TRUE(page->isFlashEnabled());
    EXPECT_TRUE(engine->isFlashEnabled());
    EXPECT_EQ(flashPicture(), pictureWidth("camera-flash"));
    AppDriver::tapView(page->flashButton());
    EXPECT_FALSE(engine->isFlashEnabled());
    EXPECT_EQ(flashPicture(), pictureWidth("camera-no-flash"));

    // A camera without a torch keeps the engine's flag whatever the page shows.
    engine->videoCaptureDevice()->setHasTorch(false);
    AppDriver::tapView(page->flashButton());
    // After three taps the page's flag has gone on, off, on, while the engine's stayed off at the
    // third. The photo follows the engine's flag, so the last request says Off although the button
    // shows the flash as on.
    EXPECT_TRUE(page->isFlashEnabled());
    EXPECT_FALSE(engine->isFlashEnabled());
    AppDriver::tapView(page->captureButton());
    run();
    EXPECT_EQ(engine->capturePhotoOutput()->requestedSettings().back().flashMode, AVCaptureFlashMode::Off);
}

TEST_F(ReceiptCameraTest, ATouchFocusesAtItsPointInTheCamerasSpace) {
    auto page = openCamera();
    auto device = page->camera()->videoCaptureDevice();
    auto view = page->view();
    // Converting to a null view gives window coordinates, which is what tapAtPoint expects.
    CGRect inWindow = view->convertRectToView(view->bounds(), nullptr);
    AppDriver::tapAtPoint(inWindow.origin);
    // Points of interest run from 0 to 1 in the space of the sensor, which lies on its side when
    // the device is upright: x grows down the screen and y from right to left. The top left corner
    // is therefore (0, 1) and the bottom right one (1, 0).
    EXPECT_EQ(device->focusPointOfInterest(), CGPoint(0, 1));
    EXPECT_EQ(device->exposurePointOfInterest(), CGPoint(0, 1));
    EXPECT_EQ(device->focusMode(), AVCaptureFocusMode::AutoFocus);
    EXPECT_EQ(device->exposureMode(), AVCaptureExposureMode::AutoExpose);
    EXPECT_EQ(device->changesWhileUnlocked(), 0);

    // Half a point inside, because a rectangle does not contain its far edges. On a width of 390
    // that is off by about 0.0013, well within the tolerance.
    AppDriver::tapAtPoint({inWindow.maxX() - 0.5, inWindow.maxY() - 0.5});
    EXPECT_NEAR(device->focusPointOfInterest().x, 1, 0.01);
    EXPECT_NEAR(device->focusPointOfInterest().y, 0, 0.01);
}

TEST_F(ReceiptCameraTest, TheScriptsHearDismissAndModeTapsAndTheGalleryPick) {
    auto page = openCamera();
    clearEvents();
    // Dismiss only tells the scripts and does not close the page, so the mode button can still be
    // tapped right after it.
    AppDriver::tapView(page->dismissButton());
    AppDriver::tapView(page->modeButton());
    EXPECT_EQ(events(), "cancel mode");

    AppDriver::tapView(page->galleryButton());
    settle();
    auto picker = std::dynamic_pointer_cast<UIImagePickerController>(page->presentedViewController());
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->pickImage(UIImage::imageWithBitmap(ImageBitmap(8, 8))));
    std::string picked = evalString("events[events.length - 1]");
    // A search from the end limited to position 0 matches only a prefix. The event goes on after
    // the folder with the file's name, so just its start is compared.
    EXPECT_EQ(picked.rfind("picked:" + documentPath(""), 0), 0u) << picked;
}

TEST_F(ReceiptCameraTest, OnlyAMultitaskingInterruptionClosesThePageAndExplains) {
    int pops = 0;
    // The observer counts into a local variable by reference, so it has to be removed before the
    // test returns, as the last line does.
    auto token = NSNotificationCenter::defaultCenter().addObserverForName(
        "WillPopCurrentPage", [&pops](const NSNotification&) { ++pops; });
    auto page = openCamera();
    auto session = page->camera()->captureSession();
    // The reasons around 4, and an interruption without any reason, must leave the page alone. The
    // loop is run after each, so that a close that was merely queued would be counted too.
    for (std::optional<int> reason : {std::optional<int>(1), std::optional<int>(2), std::optional<int>(3),
                                      std::optional<int>(5), std::optional<int>()}) {
        session->interrupt(reason);
        run();
    }
    EXPECT_EQ(pops, 0);
    EXPECT_NE(page->view()->window(), nullptr);

    session->interrupt(4);
    // Settling lets the page go and the alert come up, so the alert is the active controller when
    // it is looked for.
    settle();
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(page->view()->window(), nullptr);
    auto alert = std::dynamic_pointer_cast<UIAlertController>(ViewManager::getActiveViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "Camera");
    EXPECT_EQ(alert->message(), "Unable to use the Camera while in Multitasking mode");
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0]->title(), "Okay");
    EXPECT_TRUE(AppDriver::tap("Okay"));
    settle();

    // A stopped engine no longer listens.
    auto stopped = Camera::make(std::make_shared<UIView>(CGRect(0, 0, 10, 10)));
    stopped->stopSession();
    // The count stays at 1 after this, which shows that stopSession() also ended the engine's
    // listening for interruptions.
    stopped->captureSession()->interrupt(4);
    settle();
    EXPECT_EQ(pops, 1);
    NSNotificationCenter::defaultCenter().removeObserver(token);
}

// The page dump shows the camera presented over the page tree, not the page under it.
TEST_F(ReceiptCameraTest, ThePageDumpShowsThePresentedCamera) {
    ASSERT_NE(openCamera(), nullptr);
    auto dumps = play("dump page\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(dumps[0].find("UIButton #camera:capture"), std::string::npos) << dumps[0];
}

// A person takes a photo by the shutter and leaves by the cross, each named as the platform names
// the camera's buttons; the scripts hear the photo, then the way out.
TEST_F(ReceiptCameraTest, APlayedShutterTakesAPhotoAndThePlayedCrossLeaves) {
    ASSERT_NE(openCamera(), nullptr);
    clearEvents();
    // Cleared so that the empty log below proves that no played line was refused; a refused tap
    // writes a line, as the picker test shows.
    SystemLog::clear();
    // The wait lets the photo arrive first, which fixes the order of the two events checked at the
    // end.
    play("tap camera:capture\nwait 1\ntap camera:dismiss\n");
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
    auto taken = takenPaths();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].rfind(documentPath(""), 0), 0u) << taken[0];
    EXPECT_EQ(events(), "taken:" + taken[0] + " cancel");
}

// The gallery button puts the photo picker in front of the camera, over all of it but the strip
// above the sheet: the camera's buttons are out of reach, each refusal naming the picker's part
// over it. Its Cancel reports two empty strings and brings the camera back.
TEST_F(ReceiptCameraTest, ThePickerFromTheGalleryButtonIsInFrontAndItsCancelClosesIt) {
    auto page = openCamera();
    ASSERT_NE(page, nullptr);
    clearEvents();
    SystemLog::clear();
    // Two of the taps are meant to hit covered buttons, so refusals are announced as expected. Two
    // dump lines give two texts, one with the picker in front and one after its Cancel.
    auto dumps =
        play("tap camera:gallery\ndump page\ntap camera:capture\ntap camera:dismiss\ntap Cancel\ndump page\n",
             Refusals::Expected);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0],
              "UINavigationBar #photoPicker.bar \"Photos\" frame=(0,0,390,44)\n"
              "  UIBarButtonItem \"Cancel\" right\n"
              "UIView #photoPicker.page frame=(0,0,390,787)\n");
    // The whole log is compared, so the taps on the gallery button and on Cancel must have gone
    // through. The numbers count the script's lines from 1.
    EXPECT_EQ(SystemLog::lines(),
              (std::vector<std::string>{
                  "line 3: tap: camera:capture is covered by UIView #photoPicker.page",
                  "line 4: tap: camera:dismiss is covered by UINavigationBar #photoPicker.bar"}));
    EXPECT_EQ(events(), "picked:|");
    EXPECT_TRUE(logged("User cancelled photo"));
    EXPECT_EQ(page->presentedViewController(), nullptr);
    EXPECT_NE(dumps[1].find("UIButton #camera:capture"), std::string::npos) << dumps[1];
}
