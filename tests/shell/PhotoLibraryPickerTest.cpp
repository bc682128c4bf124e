/*
 * Drives the photo picker from both ends: through the script command davoBrowsePhotos, and by
 * calling DAVOLibraryManager directly. In the command tests a sheet sits in front, the manager
 * acts as the picker's delegate, and each pick or cancel comes back as a call to the script
 * function given with the command. Presentation and dismissal need settle() before they can be
 * checked, while some callbacks must arrive without it, so the place of each settle() is part of
 * what is tested. Photo authorization is process-wide state, which the fixture resets around each
 * test.
 */
#include <gtest/gtest.h>

#include "app/capture/DAVOLibraryManager.h"
#include "app/pagecore/ViewManager.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/foundation/RunLoop.h"
#include "platform/photos/PHPhotoLibrary.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/CATransition.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImagePickerController.h"
#include "platform/uikit/UIPopoverPresentationController.h"
#include "platform/uikit/UIView.h"
#include "tests/shell/PageFixture.h"

namespace {
// Stands in for the system's snapshot page of picker transitions, which is known by class name.
class UISnapshotModalViewController : public UIViewController {};
}  // namespace

class PhotoLibraryPickerTest : public PageFixture {
protected:
    // Signed in, with a sheet of the system's in front: the active page, which presents the
    // picker as it is configured.
    void SetUp() override {
        PageFixture::SetUp();
        // Reset on both sides of a test, so that a status or an open prompt left by one cannot
        // decide the outcome of the next.
        PHPhotoLibrary::reset();
        eval("nav('pushSlidingMenuPage', {viewName: 'SlidingMenuView', name: 'SlidingMenuView'}, {})");
        settle();
        sheet = std::make_shared<UIViewController>();
        ViewManager::getActiveViewController()->presentViewController(sheet, false, nullptr);
        settle();
        // A fatal failure here makes gtest skip the test body, so the tests may use the sheet
        // without checking it again.
        ASSERT_EQ(ViewManager::getActiveViewController(), sheet);
    }
    void TearDown() override {
        PHPhotoLibrary::reset();
        PageFixture::TearDown();
    }

    // Null when nothing is presented and also when something other than an image picker is. The
    // lookup starts at the active controller, which has to remain the sheet while the picker is
    // up.
    std::shared_ptr<UIImagePickerController> picker() {
        return std::dynamic_pointer_cast<UIImagePickerController>(
            ViewManager::getActiveViewController()->presentedViewController());
    }
    static std::shared_ptr<UIImage> photo() { return UIImage::imageWithBitmap(ImageBitmap(12, 8)); }

    std::shared_ptr<UIViewController> sheet;
};

TEST_F(PhotoLibraryPickerTest, TheCommandChecksItsArgumentsAndTheCamera) {
    // The command name counts as an argument: this call provides one, and the callback would be
    // the second.
    EXPECT_EQ(evalString("davoCall('davoBrowsePhotos')"), "false");
    EXPECT_TRUE(logged("[davoBrowsePhotos] Not enough arguments (2 required, 1 provided)"));

    UIImagePickerController::setSourceTypeAvailable(UIImagePickerControllerSourceType::Camera, false);
    EXPECT_EQ(evalString("davoCall('davoBrowsePhotos', record('picked'), 0)"), "false");
    // Settle before looking, or a presentation that was merely delayed would go unnoticed.
    settle();
    EXPECT_EQ(picker(), nullptr);
}

TEST_F(PhotoLibraryPickerTest, APickHandsOverANewReceiptAndLeavesThePickerUp) {
    // A bad element ID is logged but does not stop the command: it still answers true and opens
    // the photo library.
    EXPECT_EQ(evalString("davoCall('davoBrowsePhotos', record('picked'), 'abc')"), "true");
    EXPECT_TRUE(logged("[davoBrowsePhotos] Provided element ID 'abc' is not a number"));
    settle();
    auto shown = picker();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->sourceType(), UIImagePickerControllerSourceType::PhotoLibrary);
    EXPECT_EQ(shown->modalPresentationStyle(), UIModalPresentationStyle::Popover);
    auto popover = shown->popoverPresentationController();
    ASSERT_NE(popover, nullptr);
    double width = sheet->view()->frame().size.width;
    // With a width of 0 the expected rectangle below would be all zeros and would match an anchor
    // that was never set.
    EXPECT_GT(width, 0);
    EXPECT_EQ(popover->sourceRect(), CGRect(0, width, 0, 0));
    EXPECT_EQ(popover->permittedArrowDirections(), UIPopoverArrowDirectionLeft);
    EXPECT_EQ(popover->sourceView(), sheet->view());
    EXPECT_EQ(shown->delegate().get(), &DAVOLibraryManager::instance());

    // From here the events list must hold nothing but the picks, since its exact size is checked.
    clearEvents();
    ASSERT_TRUE(shown->pickImage(photo()));
    EXPECT_TRUE(logged("Photo picked from library"));
    // The second pick goes to the same picker, with an equal picture, to show that a pick neither
    // closes it nor reuses the earlier file.
    ASSERT_TRUE(shown->pickImage(photo()));
    settle();
    ScriptValue events = eval("events");
    auto entries = events.arrayElements();
    ASSERT_EQ(entries.size(), 2u);
    std::string first = entries[0].toString(), second = entries[1].toString();
    for (const auto& entry : {first, second}) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. "picked:" is 7 characters long, which is why substr(7) below leaves the bare path.
        EXPECT_EQ(entry.rfind("picked:" + documentPath(""), 0), 0u) << entry;
        EXPECT_EQ(entry.substr(entry.size() - 4), ".jpg");
        // Loading the path shows that a readable picture was written there, not just that a name
        // was handed over.
        EXPECT_NE(UIImage::imageWithContentsOfFile(entry.substr(7)), nullptr);
    }
    EXPECT_NE(first, second);
    EXPECT_EQ(picker(), shown);
}

TEST_F(PhotoLibraryPickerTest, ACancelAnswersTwoEmptyStringsThenClosesThePicker) {
    // Keeps the whole argument list of each call, so that the number of arguments is checked along
    // with their values. The slice turns the arguments object into a real array, which JSON prints
    // as a list.
    eval("var args = []; var keep = function () { args.push(Array.prototype.slice.call(arguments)); };");
    EXPECT_EQ(evalString("davoCall('davoBrowsePhotos', keep)"), "true");
    settle();
    auto shown = picker();
    ASSERT_NE(shown, nullptr);
    // A pick without an image still calls back, and it leaves the picker open for the cancel that
    // follows.
    ASSERT_TRUE(shown->pickImage(nullptr));
    ASSERT_TRUE(shown->cancel());
    EXPECT_TRUE(logged("User cancelled photo"));
    // Read before settle(), so both callbacks must have run inside pickImage() and cancel(), ahead
    // of the dismissal. The first inner list is the empty pick, the second the cancel. JSON prints
    // undefined in an array as null too, so this does not tell those two apart.
    EXPECT_EQ(evalString("JSON.stringify(args)"), R"([[null],["",""]])");
    settle();
    EXPECT_EQ(picker(), nullptr);
}

TEST_F(PhotoLibraryPickerTest, AuthorizationIsTrueOnlyWhenGrantedAndArrivesOnTheMainQueue) {
    auto& manager = DAVOLibraryManager::instance();
    eval("var answers = []; var answer = function (granted) { answers.push(granted); };");
    ScriptValue answer = eval("answer");

    // When access is already granted the answer comes inside the call itself, with no turn of the
    // main queue.
    PHPhotoLibrary::setAuthorizationStatus(PHAuthorizationStatus::Authorized);
    manager.requestAuthorizationWithCallback(answer);
    EXPECT_EQ(evalString("JSON.stringify(answers)"), "[true]");

    // Limited access counts as not granted, just like Denied and Restricted.
    for (auto status :
         {PHAuthorizationStatus::Denied, PHAuthorizationStatus::Restricted, PHAuthorizationStatus::Limited}) {
        PHPhotoLibrary::setAuthorizationStatus(status);
        manager.requestAuthorizationWithCallback(answer);
    }
    EXPECT_EQ(evalString("answers.length"), "1");  // not before the main queue turns
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(evalString("JSON.stringify(answers)"), "[true,false,false,false]");

    // Back to NotDetermined, the one status tested here in which a request shows the prompt. The
    // status stays so until the prompt is answered, and the answer then reaches the script after
    // the main queue has run.
    PHPhotoLibrary::reset();
    manager.requestAuthorizationWithCallback(answer);
    EXPECT_TRUE(PHPhotoLibrary::isShowingAuthorizationPrompt());
    EXPECT_EQ(DAVOLibraryManager::authorizationStatus(), PHAuthorizationStatus::NotDetermined);
    ASSERT_TRUE(PHPhotoLibrary::answerAuthorizationPrompt(true));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(evalString("JSON.stringify(answers)"), "[true,false,false,false,true]");
}

TEST_F(PhotoLibraryPickerTest, OnTabletsInLandscapeThePickersTransitionsFadeAndHideTheSnapshot) {
    // The adjustment needs a tablet and landscape together. Each of the last two cases breaks one
    // of these conditions and keeps the other.
    struct Case {
        UIUserInterfaceIdiom idiom;
        UIDeviceOrientation orientation;
        bool adjusted;
    };
    const Case cases[] = {
        {UIUserInterfaceIdiom::Pad, UIDeviceOrientation::LandscapeLeft, true},
        {UIUserInterfaceIdiom::Pad, UIDeviceOrientation::LandscapeRight, true},
        {UIUserInterfaceIdiom::Pad, UIDeviceOrientation::Portrait, false},
        {UIUserInterfaceIdiom::Phone, UIDeviceOrientation::LandscapeLeft, false},
    };
    for (const auto& c : cases) {
        // Orientation in the tens and idiom in the units, so a failure names its case.
        SCOPED_TRACE(static_cast<int>(c.orientation) * 10 + static_cast<int>(c.idiom));
        UIDevice::currentDevice().setUserInterfaceIdiom(c.idiom);
        UIDevice::currentDevice().setOrientation(c.orientation);

        // Made after the device is set up, so that it belongs to this case. Inside the loop this
        // local hides the fixture's picker().
        auto picker = DAVOLibraryManager::instance().imagePickerControllerFromRect(CGRect(), nullptr);
        auto still = std::make_shared<UIViewController>();
        auto moving = std::make_shared<UIViewController>();
        // The last argument says whether the transition is animated. Only the unanimated one may
        // get the fade; the animated one must be left alone in all four cases. New controllers
        // each time keep an earlier case's animation out of the result.
        DAVOLibraryManager::instance().navigationControllerWillShowViewController(*picker, still, false);
        DAVOLibraryManager::instance().navigationControllerWillShowViewController(*picker, moving, true);
        auto fade = still->view()->layer()->animationForKey<CATransition>(kCATransition);
        EXPECT_EQ(fade != nullptr, c.adjusted);
        // A missing fade is expected in half of the cases, and the check above has already
        // reported a wrong one.
        if (fade) {
            EXPECT_EQ(fade->type(), kCATransitionFade);
            EXPECT_DOUBLE_EQ(fade->duration(), 0.3);
        }
        EXPECT_EQ(moving->view()->layer()->animationForKey(kCATransition), nullptr);

        auto snapshot = std::make_shared<UISnapshotModalViewController>();
        auto plain = std::make_shared<UIViewController>();
        // The log keeps growing over the cases, so only the difference counts. If none was logged
        // earlier, the count goes 0 to 1, 1 to 2, then stays at 2 for the last two cases.
        int before = countLogged("Using the UISnapshotModalViewController view alpha hack");
        // The cast gives both list elements the same type, without which the list's type could not
        // be deduced. The begin and end calls run the appearance callbacks without presenting
        // anything.
        for (const auto& controller : {std::shared_ptr<UIViewController>(snapshot), plain}) {
            controller->beginAppearanceTransition(true, false);
            controller->endAppearanceTransition();
        }
        EXPECT_EQ(snapshot->view()->alpha(), c.adjusted ? 0 : 1);
        EXPECT_EQ(plain->view()->alpha(), 1);
        EXPECT_EQ(countLogged("Using the UISnapshotModalViewController view alpha hack to prevent weird pop "
                              "transition on UIImagePickerController") -
                      before,
                  c.adjusted ? 1 : 0);
    }
}
