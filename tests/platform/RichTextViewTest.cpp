/*
 * Checks the views that show rendered HTML. The first test lays out a text whose delegate supplies
 * a view for each image and link, and compares the frames the delegate was given with positions
 * worked out by hand. The others check the enlarged touch area of link buttons and an image view
 * that waits to be on screen before it fetches, using a local server that counts requests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/RunLoop.h"
#include "platform/html/HTMLAttributedStringRenderer.h"
#include "platform/html/HTMLLazyImageView.h"
#include "platform/html/HTMLLazyImageViewDelegate.h"
#include "platform/html/HTMLLinkButton.h"
#include "platform/html/HTMLTextAttachment.h"
#include "platform/html/HTMLTextContentView.h"
#include "platform/html/HTMLTextContentViewDelegate.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIWindow.h"
#include "tests/support/AppHomeFixture.h"
#include "tests/support/LocalHTTPServer.h"

namespace {
// Records every request and answers a plain view for each.
class RecordingDelegate : public HTMLTextContentViewDelegate {
public:
    struct Request {
        std::string what;  // the attachment's address or the run's text
        CGRect frame;
    };
    // Attachments and links are kept apart, so a test can check the order within each kind and add
    // the sizes to count all calls.
    std::vector<Request> attachments, links;

    std::shared_ptr<UIView> viewForAttachment(HTMLTextContentView&,
                                              const std::shared_ptr<HTMLTextAttachment>& a,
                                              const CGRect& frame) override {
        attachments.push_back({a->contentURL, frame});
        return std::make_shared<UIView>(frame);
    }
    std::shared_ptr<UIView> viewForLink(HTMLTextContentView&, const NSMutableAttributedString& run,
                                        const CGRect& frame) override {
        links.push_back({run.string(), frame});
        return std::make_shared<UIView>(frame);
    }
};

NSMutableAttributedString render(const std::string& html) {
    HTMLRenderingOptions options;
    options.defaultFontFamily = "NoSuchFamily";  // the system font: 0.5 × 10 per character
    options.defaultFontSize = 10;
    // The test's image gives no size of its own and ends up at exactly this limit, 40 × 30.
    options.maxImageSize = {40, 30};
    return *HTMLAttributedStringRenderer::attributedStringWithHTMLData(html, options);
}
}  // namespace

TEST(RichTextViewTest, DelegateViewsSitAtTheirRunsAndStayUntilANewText) {
    auto view = std::make_shared<HTMLTextContentView>(CGRect(0, 0, 100, 10));
    auto delegate = std::make_shared<RecordingDelegate>();
    view->setDelegate(delegate);
    // "go <a>here</a> <img>" then a link that wraps onto the next line.
    view->setAttributedString(
        render(R"(go <a href="https://x.invalid/h">here</a> <img src="https://x.invalid/i.png"> )"
               R"(<a href="https://x.invalid/w">two words</a>)"));

    ASSERT_EQ(delegate->attachments.size(), 1u);
    EXPECT_EQ(delegate->attachments[0].what, "https://x.invalid/i.png");
    // Eight characters, "go here ", come before the image: 8 × 5 = 40.
    EXPECT_EQ(delegate->attachments[0].frame, CGRect(40, 0, 40, 30));  // on the line's bottom
    ASSERT_EQ(delegate->links.size(), 3u);
    EXPECT_EQ(delegate->links[0].what, "here");
    // "go " takes 3 × 5 = 15 and "here" 4 × 5 = 20. The height is that of the whole line, which
    // the image raises to 30.
    EXPECT_EQ(delegate->links[0].frame, CGRect(15, 0, 20, 30));
    // The image ends at 80 and a space takes the line to 85. "two " fills it to 100, the view's
    // width, so "words" has to wrap.
    EXPECT_EQ(delegate->links[1].what, "two ");  // one run per line
    EXPECT_EQ(delegate->links[2].what, "words");
    // The second line starts below the first at 30 and holds only text, so it is 12 high; "words"
    // is 5 × 5 = 25 wide.
    EXPECT_EQ(delegate->links[2].frame, CGRect(0, 30, 25, 12));
    EXPECT_EQ(view->customViews().size(), 4u);
    EXPECT_EQ(view->customViews()[0]->superview(), view);

    // Layouts move the views already given; a new text asks again and drops the old views.
    auto first = view->customViews()[0];
    view->resetLayouter();
    view->relayoutText();
    // Still one attachment and three links: a fresh layout of the same text does not ask the
    // delegate again.
    EXPECT_EQ(delegate->attachments.size() + delegate->links.size(), 4u);
    EXPECT_EQ(view->customViews()[0], first);
    view->sizeToFit();
    // The two lines add up to 30 + 12 = 42, and the width is kept.
    EXPECT_EQ(view->bounds().size, (CGSize{100, 42}));

    view->setAttributedString(render("plain"));
    EXPECT_EQ(first->superview(), nullptr);
    EXPECT_TRUE(view->customViews().empty());
    EXPECT_EQ(delegate->attachments.size(), 1u);
}

TEST(RichTextViewTest, LinkButtonsAnswerTapsInTheirMinimumHitSize) {
    auto button = std::make_shared<HTMLLinkButton>(CGRect(0, 0, 10, 12));
    EXPECT_FALSE(button->pointInside(CGPoint{-3, 6}, nullptr));
    // The 10 × 12 button grows evenly on both sides: (25 - 10) / 2 = 7.5 across and (25 - 12) / 2
    // = 6.5 down. Taps count from -7.5 to 17.5 and from -6.5 to 18.5, so x = 16 is inside while x
    // = 18 and y = 19 are outside.
    button->setMinimumHitSize(CGSize{25, 25});
    EXPECT_TRUE(button->pointInside(CGPoint{-7, -6}, nullptr));
    EXPECT_TRUE(button->pointInside(CGPoint{16, 18}, nullptr));
    EXPECT_FALSE(button->pointInside(CGPoint{18, 6}, nullptr));
    EXPECT_FALSE(button->pointInside(CGPoint{5, 19}, nullptr));
}

class LazyImageViewTest : public AppHomeFixture {};

namespace {
class SizeDelegate : public HTMLLazyImageViewDelegate {
public:
    std::vector<CGSize> sizes;
    void lazyImageViewDidChangeImageSize(HTMLLazyImageView&, CGSize size) override { sizes.push_back(size); }
};
}  // namespace

TEST_F(LazyImageViewTest, FetchesOnceOnScreenAndReportsTheImagesSize) {
    LocalHTTPServer server;
    // The picture is 6 × 4 and the view 40 × 30, so the size reported below can only be the
    // picture's.
    server.reply("/p.png", LocalHTTPServer::Reply(200, *ImageCodec::encodePNG(ImageBitmap(6, 4))));
    auto delegate = std::make_shared<SizeDelegate>();
    auto view = std::make_shared<HTMLLazyImageView>(CGRect(0, 0, 40, 30));
    view->setDelegate(delegate);
    view->setUrl(NSURL::URLWithString(server.url("/p.png")));
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(server.requests().empty());  // not on screen yet

    auto window = std::make_shared<UIWindow>(CGRect(0, 0, 100, 100));
    window->addSubview(view);
    // The fetch goes through a real server, so the loop runs until the delegate has heard of a
    // size, within a limit. Stopping on failure protects the read of the first size.
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return !delegate->sizes.empty(); }, 10));
    EXPECT_EQ(delegate->sizes[0], (CGSize{6, 4}));
    ASSERT_TRUE(view->image());
    // Leaving the window and coming back would trigger a second fetch if the view did not notice
    // that it already has its image.
    view->removeFromSuperview();
    window->addSubview(view);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(server.requestsTo("/p.png").size(), 1u);
}
