#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "app/runtime/DAVO.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSURL.h"
#include "platform/safari/SFSafariViewController.h"
#include "platform/uikit/UIActivityViewController.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIView.h"
#include "tests/shell/LaunchedAppFixture.h"

class ShareCommandTest : public LaunchedAppFixture {
protected:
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
    ASSERT_EQ(sheet->activityItems().size(), 2u);
    EXPECT_EQ(std::get<std::string>(sheet->activityItems()[0]), "My report");
    EXPECT_EQ(std::get<std::shared_ptr<NSURL>>(sheet->activityItems()[1])->absoluteString(),
              "https://example.com/r/42");
    EXPECT_EQ(sheet->valueForKey("Subject"), Value("Report"));
    EXPECT_EQ(sheet->popoverPresentationController(), nullptr);

    ASSERT_TRUE(AppDriver::tapAction("Cancel"));
    settle();
    EXPECT_EQ(calls(), "[]");

    share("{shareMessage: 'Again', shareLink: 'https://example.com/'}");
    settle();
    EXPECT_TRUE(front<UIActivityViewController>()->valueForKey("Subject").isNull());
    ASSERT_TRUE(AppDriver::tapAction("Mail"));
    settle();
    EXPECT_EQ(calls(), R"([["shared"]])");
}

TEST_F(ShareCommandTest, AnImageIsSharedFirstAsJPEGAndLeftOutWhenItCannotBeLoaded) {
    ImageBitmap pixels(8, 6);
    for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
    ASSERT_TRUE(FileSystem::writeAtomically(documentPath("receipt.png"),
                                            *UIImagePNGRepresentation(UIImage::imageWithBitmap(pixels))));

    share("{shareMessage: 'With image', shareLink: 'https://example.com/', shareImage: 'receipt.png'}");
    settle();
    auto sheet = front<UIActivityViewController>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->activityItems().size(), 3u);
    const auto& data = std::get<Value::Data>(sheet->activityItems()[0]);
    auto image = UIImage::imageWithData(std::string(data.begin(), data.end()));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), CGSize(8, 6));
    EXPECT_EQ(static_cast<unsigned char>(data[0]), 0xFF);  // a JPEG, not the PNG file
    EXPECT_EQ(std::get<std::string>(sheet->activityItems()[1]), "With image");
    AppDriver::tapAction("Cancel");
    settle();

    share("{shareMessage: 'No image', shareLink: 'https://example.com/', shareImage: 'missing.png'}");
    settle();
    ASSERT_NE(front<UIActivityViewController>(), nullptr);
    EXPECT_EQ(front<UIActivityViewController>()->activityItems().size(), 2u);
}

TEST_F(ShareCommandTest, OnATabletTheSheetIsAPopoverOverTheActivePage) {
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Pad);
    share("{shareMessage: 'Tablet', shareLink: 'https://example.com/'}");
    settle();
    auto sheet = front<UIActivityViewController>();
    ASSERT_NE(sheet, nullptr);
    auto popover = sheet->popoverPresentationController();
    ASSERT_NE(popover, nullptr);
    EXPECT_EQ(popover->sourceView(), root()->view());
    EXPECT_EQ(popover->sourceRect(), root()->view()->frame());
    EXPECT_EQ(popover->permittedArrowDirections(), 0u);
    AppDriver::tapAction("Cancel");
    settle();

    // Nothing to anchor it to: the failure callback, and no sheet.
    AppDriver::reset();
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Pad);
    EXPECT_EQ(share("{shareMessage: 'Tablet', shareLink: 'https://example.com/'}"), "true");
    EXPECT_EQ(calls(), R"([["failed"]])");
}

class BrowserCommandTest : public LaunchedAppFixture {
protected:
    void SetUp() override {
        LaunchedAppFixture::SetUp();
        eval("function done(url) { record('done', url); } function closed() { record('closed'); }");
    }
    std::string open(const std::string& url, const std::string& callbacks = "done, closed") {
        return evalString("davoCall('davoOpenBrowser', '" + url + "', " + callbacks + ")");
    }
};

TEST_F(BrowserCommandTest, ClosingTheBrowserRunsTheFailureCallback) {
    EXPECT_EQ(open("https://example.com/help"), "true");
    settle();
    auto browser = front<SFSafariViewController>();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->URL()->absoluteString(), "https://example.com/help");
    EXPECT_EQ(DAVO::instance().safariViewController(), browser);

    ASSERT_TRUE(AppDriver::tapAction("Done"));
    settle();
    EXPECT_EQ(calls(), R"([["closed"]])");
    EXPECT_EQ(front<SFSafariViewController>(), nullptr);
    EXPECT_EQ(DAVO::instance().safariViewController(), nullptr);
}

TEST_F(BrowserCommandTest, ARedirectIntoTheAppRunsTheCompletionWithTheURL) {
    open("https://example.com/connect");
    settle();
    ASSERT_NE(front<SFSafariViewController>(), nullptr);
    EXPECT_TRUE(AppDriver::openURL(NSURL::URLWithString("tallyvane://connected?code=7")));
    settle();
    EXPECT_EQ(calls(), R"([["done","tallyvane://connected?code=7"]])");
    EXPECT_EQ(front<SFSafariViewController>(), nullptr);
}

TEST_F(BrowserCommandTest, ASecondPageWaitsForTheFirstBrowserToClose) {
    open("https://example.com/first");
    settle();
    eval("function done2(url) { record('done2', url); } function closed2() { record('closed2'); }");
    EXPECT_EQ(open("https://example.com/second", "done2, closed2"), "true");
    settle();
    ASSERT_NE(front<SFSafariViewController>(), nullptr);
    EXPECT_EQ(front<SFSafariViewController>()->URL()->absoluteString(), "https://example.com/first");

    ASSERT_TRUE(AppDriver::tapAction("Done"));
    settle();
    EXPECT_EQ(calls(), R"([["closed"]])");  // the first visit ends with its own callbacks
    auto second = front<SFSafariViewController>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->URL()->absoluteString(), "https://example.com/second");

    ASSERT_TRUE(AppDriver::tapAction("Done"));
    settle();
    EXPECT_EQ(calls(), R"([["closed"],["closed2"]])");
    EXPECT_EQ(front<SFSafariViewController>(), nullptr);  // one wait opens one browser
}

TEST_F(BrowserCommandTest, WithoutBothCallbacksOrForAnotherSchemeTheURLOpensTheDefaultWay) {
    UIApplication::sharedApplication().setOpenableURLSchemes({"mailto"});
    EXPECT_EQ(open("https://example.com/terms", "null, null"), "true");
    EXPECT_TRUE(
        logged("Opening URL the default way because no success or cancel callbacks supplied "
               "https://example.com/terms"));
    EXPECT_EQ(open("mailto:help@example.com"), "true");
    EXPECT_EQ(open("otherapp://open", "done, null"), "false");
    EXPECT_EQ(open("otherapp://open"), "false");
    settle();
    EXPECT_EQ(front<SFSafariViewController>(), nullptr);
    EXPECT_EQ(UIApplication::sharedApplication().openedURLs(),
              (std::vector<std::string>{"https://example.com/terms", "mailto:help@example.com"}));
    EXPECT_EQ(calls(), "[]");
}
