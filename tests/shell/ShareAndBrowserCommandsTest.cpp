/*
 * Runs the share command and the browser command from their script call to their callbacks, in a
 * launched app. A test makes the call, lets the app settle, and looks at the controller in front.
 * It then taps by shown name or plays a short text of events, and reads which script callbacks
 * were recorded. Settling is needed after each presentation or dismissal before the front
 * controller is checked. Taps that could not be played are read back from the system log, where
 * the wording tells a covered control from an absent one.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "app/runtime/DAVO.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/SystemLog.h"
#include "platform/safari/SFSafariViewController.h"
#include "platform/uikit/UIActivityViewController.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIPasteboard.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/ShellAppFixture.h"

namespace {
// The events' lines the driver could not play, as the run reports them.
std::vector<std::string> refusedEvents() {
    std::vector<std::string> refused;
    for (const auto& line : SystemLog::lines()) {
        if (line.find("line ") != std::string::npos && line.find(": tap: ") != std::string::npos)
            refused.push_back(line);
    }
    return refused;
}
}  // namespace

class ShareCommandTest : public ShellAppFixture {
protected:
    void SetUp() override {
        ShellAppFixture::SetUp();
        launchApp();
        recordCalls();
        // The general pasteboard is one shared object. A copy made by an earlier test would
        // otherwise break the check that cancelling leaves it empty.
        UIPasteboard::generalPasteboard().reset();
    }
    // The description is the source of a script object, turned into JSON by the script itself. The
    // returned text is the command's immediate answer; the outcome comes through the callbacks, so
    // "true" does not mean that a sheet was shown.
    std::string share(const std::string& description) {
        return evalString("davoCall('davoLaunchShareActivity', JSON.stringify(" + description +
                          "), function () { record('shared'); }, function () { record('failed'); })");
    }
};

TEST_F(ShareCommandTest, TheSheetSharesTheMessageAndLinkAndReportsACompletedShare) {
    EXPECT_EQ(
        share("{shareMessage: 'My report', shareLink: 'https://example.com/r/42', shareSubject: 'Report'}"),
        "true");
    settle();
    auto sheet = front<UIActivityViewController>();
    ASSERT_NE(sheet, nullptr);
    // The message comes first and the link second. The subject is not an item of its own; it is
    // stored on the sheet under the key "Subject".
    ASSERT_EQ(sheet->activityItems().size(), 2u);
    EXPECT_EQ(std::get<std::string>(sheet->activityItems()[0]), "My report");
    EXPECT_EQ(std::get<std::shared_ptr<NSURL>>(sheet->activityItems()[1])->absoluteString(),
              "https://example.com/r/42");
    EXPECT_EQ(sheet->valueForKey("Subject"), Value("Report"));
    EXPECT_EQ(sheet->popoverPresentationController(), nullptr);

    // Cancelling counts neither as shared nor as failed, so nothing is recorded.
    ASSERT_TRUE(AppDriver::tap("Cancel"));
    settle();
    EXPECT_EQ(recordedCalls(), "[]");
    EXPECT_EQ(front<UIActivityViewController>(), nullptr);

    share("{shareMessage: 'Again', shareLink: 'https://example.com/'}");
    settle();
    EXPECT_TRUE(front<UIActivityViewController>()->valueForKey("Subject").isNull());
}

// A person reads the sheet's choices, copies, and the share is complete; Cancel reports nothing.
// The page under the sheet is out of reach, the refusal naming the sheet.
TEST_F(ShareCommandTest, CopyOnTheSheetCompletesTheShareAndCancelReportsNothing) {
    // The button's action is empty because the refusal in the log is what shows that it was out of
    // reach.
    root()->view()->addSubview(UIButton::buttonWithTitle(
        "Under", [] {}, CGRect(20, 400, 100, 44)));
    share("{shareMessage: 'My report', shareLink: 'https://example.com/r/42'}");
    auto dumps = play("dump page\ntap Under\ntap Cancel\n", Refusals::Expected);
    settle();
    EXPECT_EQ(refusedEvents(),
              std::vector<std::string>{"line 2: tap: Under is covered by UIView #shareSheet.sheet"});
    // Drops the expected refusal, so that the last check of this test can demand an empty list for
    // the second round.
    SystemLog::clear();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(dumps[0].find("UIButton \"Cancel\""), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("UIButton \"Copy\""), std::string::npos) << dumps[0];
    EXPECT_EQ(recordedCalls(), "[]");
    EXPECT_EQ(front<UIActivityViewController>(), nullptr);
    EXPECT_EQ(AppDriver::dumpPasteboard(), "UIPasteboard empty\n");

    share("{shareMessage: 'My report', shareLink: 'https://example.com/r/42'}");
    dumps = play("tap Copy\ndump pasteboard\n");
    settle();
    EXPECT_EQ(recordedCalls(), R"([["shared"]])");  // no arguments
    ASSERT_EQ(dumps.size(), 1u);
    // Both shared items land on the pasteboard, one line each, in the order of the sheet's items.
    EXPECT_EQ(dumps[0], "UIPasteboard \"My report\"\nUIPasteboard \"https://example.com/r/42\"\n");
    EXPECT_EQ(front<UIActivityViewController>(), nullptr);
    EXPECT_EQ(refusedEvents(), std::vector<std::string>{});
}

TEST_F(ShareCommandTest, AnImageIsSharedFirstAsJPEGAndLeftOutWhenItCannotBeLoaded) {
    ImageBitmap pixels(8, 6);
    // A pixel takes four bytes with alpha last, so the loop starts at 3 and steps by 4, making all
    // 48 pixels of the 8 by 6 picture opaque.
    for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
    ASSERT_TRUE(FileSystem::writeAtomically(documentPath("receipt.png"),
                                            *UIImagePNGRepresentation(UIImage::imageWithBitmap(pixels))));

    share("{shareMessage: 'With image', shareLink: 'https://example.com/', shareImage: 'receipt.png'}");
    settle();
    auto sheet = front<UIActivityViewController>();
    ASSERT_NE(sheet, nullptr);
    // The image goes in front of the message and the link, which move to places 1 and 2.
    ASSERT_EQ(sheet->activityItems().size(), 3u);
    const auto& data = std::get<Value::Data>(sheet->activityItems()[0]);
    auto image = UIImage::imageWithData(std::string(data.begin(), data.end()));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), CGSize(8, 6));
    EXPECT_EQ(static_cast<unsigned char>(data[0]), 0xFF);  // a JPEG, not the PNG file
    EXPECT_EQ(std::get<std::string>(sheet->activityItems()[1]), "With image");
    ASSERT_TRUE(AppDriver::tap("Copy"));
    settle();
    auto copied = UIPasteboard::generalPasteboard().items();
    ASSERT_EQ(copied.size(), 3u);
    // The copied bytes are the very ones the sheet held, filed under the JPEG type.
    EXPECT_EQ(copied[0].at("public.jpeg"), std::string(data.begin(), data.end()));
    EXPECT_EQ(copied[1].at(UIPasteboardTypePlainText), "With image");
    settle();

    // An image that cannot be loaded does not fail the share; the sheet comes up with the message
    // and the link alone.
    share("{shareMessage: 'No image', shareLink: 'https://example.com/', shareImage: 'missing.png'}");
    settle();
    ASSERT_NE(front<UIActivityViewController>(), nullptr);
    EXPECT_EQ(front<UIActivityViewController>()->activityItems().size(), 2u);
}

TEST_F(ShareCommandTest, OnATabletTheSheetIsAPopoverOverTheActivePage) {
    // Has to be set before the share call, which decides on the popover.
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Pad);
    share("{shareMessage: 'Tablet', shareLink: 'https://example.com/'}");
    settle();
    auto sheet = front<UIActivityViewController>();
    ASSERT_NE(sheet, nullptr);
    auto popover = sheet->popoverPresentationController();
    ASSERT_NE(popover, nullptr);
    // The popover is tied to the page's view and covers its whole frame; with no permitted
    // direction it has no arrow.
    EXPECT_EQ(popover->sourceView(), root()->view());
    EXPECT_EQ(popover->sourceRect(), root()->view()->frame());
    EXPECT_EQ(popover->permittedArrowDirections(), 0u);
    ASSERT_TRUE(AppDriver::tap("Cancel"));
    settle();

    // Nothing to anchor it to: the failure callback, and no sheet.
    AppDriver::reset();
    // Set once more after the reset, so that this share runs as a tablet whatever the reset did to
    // the device.
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Pad);
    EXPECT_EQ(share("{shareMessage: 'Tablet', shareLink: 'https://example.com/'}"), "true");
    // The failure is recorded without settling first, so the callback has run by the time the
    // command answers "true".
    EXPECT_EQ(recordedCalls(), R"([["failed"]])");
}

class BrowserCommandTest : public ShellAppFixture {
protected:
    void SetUp() override {
        ShellAppFixture::SetUp();
        launchApp();
        recordCalls();
        eval("function done(url) { record('done', url); } function closed() { record('closed'); }");
    }
    // The callbacks are pasted in as script source, so a test can pass other function names or a
    // literal null in either place.
    std::string open(const std::string& url, const std::string& callbacks = "done, closed") {
        return evalString("davoCall('davoOpenBrowser', '" + url + "', " + callbacks + ")");
    }
};

// The browser lies over the whole window, the page under it gone from the screen as under any
// full-screen presentation: a played tap on that page's button finds nothing, and Done closes it.
TEST_F(BrowserCommandTest, ClosingTheBrowserRunsTheFailureCallback) {
    bool tappedUnder = false;
    root()->view()->addSubview(UIButton::buttonWithTitle(
        "Under", [&tappedUnder] { tappedUnder = true; }, CGRect(20, 400, 100, 44)));
    EXPECT_EQ(open("https://example.com/help"), "true");
    settle();
    auto browser = front<SFSafariViewController>();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->URL()->absoluteString(), "https://example.com/help");
    // The runtime keeps hold of the browser while it is open and lets go once it has closed, as
    // the end of this test checks.
    EXPECT_EQ(DAVO::instance().safariViewController(), browser);
    auto window = browser->view()->window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(browser->view()->convertRectToView(browser->view()->bounds(), window), window->bounds());

    auto dumps = play("dump page\ntap Under\ntap Done\n", Refusals::Expected);
    ASSERT_EQ(dumps.size(), 1u);
    // The dump lists just the browser's own two controls. The button is still in the root view but
    // no longer on screen, so its refusal reads "nothing shown", where the share sheet's says
    // "covered".
    EXPECT_EQ(dumps[0],
              "UIButton \"Done\" frame=(8,47,60,44)\n"
              "UILabel \"https://example.com/help\" frame=(76,47,238,44)\n");
    EXPECT_EQ(refusedEvents(), std::vector<std::string>{"line 2: tap: nothing shown is named Under"});
    EXPECT_FALSE(tappedUnder);
    EXPECT_EQ(recordedCalls(), R"([["closed"]])");  // no arguments
    EXPECT_EQ(front<SFSafariViewController>(), nullptr);
    EXPECT_EQ(DAVO::instance().safariViewController(), nullptr);
}

TEST_F(BrowserCommandTest, ARedirectIntoTheAppRunsTheCompletionWithTheURL) {
    open("https://example.com/connect");
    settle();
    ASSERT_NE(front<SFSafariViewController>(), nullptr);
    // Stands for a web page sending the user back to the app by its own URL scheme. The browser
    // closes by itself, and the completion gets the full URL, query included; the closing callback
    // is not run as well.
    EXPECT_TRUE(AppDriver::openURL(NSURL::URLWithString("tallyvane://connected?code=7")));
    settle();
    EXPECT_EQ(recordedCalls(), R"([["done","tallyvane://connected?code=7"]])");
    EXPECT_EQ(front<SFSafariViewController>(), nullptr);
}

TEST_F(BrowserCommandTest, ASecondPageWaitsForTheFirstBrowserToClose) {
    open("https://example.com/first");
    settle();
    // A second pair under other names, so that the record shows which of the two visits reported.
    eval("function done2(url) { record('done2', url); } function closed2() { record('closed2'); }");
    // Accepted at once with "true", although the first browser stays in front with its own page.
    EXPECT_EQ(open("https://example.com/second", "done2, closed2"), "true");
    settle();
    ASSERT_NE(front<SFSafariViewController>(), nullptr);
    EXPECT_EQ(front<SFSafariViewController>()->URL()->absoluteString(), "https://example.com/first");

    ASSERT_TRUE(AppDriver::tap("Done"));
    settle();
    EXPECT_EQ(recordedCalls(), R"([["closed"]])");  // the first visit ends with its own callbacks
    // The one settle above covers both the first browser's closing and the second one's opening.
    auto second = front<SFSafariViewController>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->URL()->absoluteString(), "https://example.com/second");

    ASSERT_TRUE(AppDriver::tap("Done"));
    settle();
    EXPECT_EQ(recordedCalls(), R"([["closed"],["closed2"]])");
    EXPECT_EQ(front<SFSafariViewController>(), nullptr);  // one wait opens one browser
}

TEST_F(BrowserCommandTest, WithoutBothCallbacksOrForAnotherSchemeTheURLOpensTheDefaultWay) {
    // Only mailto is listed as openable. That makes otherapp the refused case, and https opens
    // without being listed.
    UIApplication::sharedApplication().setOpenableURLSchemes({"mailto"});
    EXPECT_EQ(open("https://example.com/terms", "null, null"), "true");
    EXPECT_TRUE(
        logged("Opening URL the default way because no success or cancel callbacks supplied "
               "https://example.com/terms"));
    // Both callbacks are given here, so it is the scheme alone that keeps the browser from being
    // used.
    EXPECT_EQ(open("mailto:help@example.com"), "true");
    // A scheme that cannot be opened answers "false" whether one callback or both were supplied.
    EXPECT_EQ(open("otherapp://open", "done, null"), "false");
    EXPECT_EQ(open("otherapp://open"), "false");
    settle();
    EXPECT_EQ(front<SFSafariViewController>(), nullptr);
    // Holds the two accepted addresses in call order; the refused ones leave no entry.
    EXPECT_EQ(UIApplication::sharedApplication().openedURLs(),
              (std::vector<std::string>{"https://example.com/terms", "mailto:help@example.com"}));
    // None of the supplied callbacks run on this path, not even for an address that was refused,
    // so the returned text is the only sign of failure.
    EXPECT_EQ(recordedCalls(), "[]");
}
