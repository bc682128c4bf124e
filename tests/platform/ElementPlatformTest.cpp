/*
 * Checks separate platform pieces: GIF decoding, strings read as booleans, switches, paths, layers
 * and zooming, folder copies, web views and image downloads. Each test builds its own objects, and
 * the fixture adds nothing to AppHomeFixture, whose home folder the copy test writes in. Work that
 * answers later is driven by running the main run loop until it is idle, so the state can be
 * checked both before and after the answer. The view and delegate doubles stand beside the tests
 * that use them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engines/imaging/GIFImageSource.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSStringBoolValue.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSURLError.h"
#include "platform/foundation/RunLoop.h"
#include "platform/networkui/UIImageViewNetworking.h"
#include "platform/uikit/CAShapeLayer.h"
#include "platform/uikit/UIBezierPath.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UIScrollViewDelegate.h"
#include "platform/uikit/UISwitch.h"
#include "platform/webkit/WKWebView.h"
#include "tests/support/AppHomeFixture.h"
#include "tests/support/GIFBytes.h"
#include "tests/support/LocalHTTPServer.h"

namespace {

class ElementPlatformTest : public AppHomeFixture {};

TEST_F(ElementPlatformTest, AGifSourceKeepsEachDelayAsStoredAndTheLoopCount) {
    // A GIF stores delays in hundredths of a second, so 10 reads as 0.1. The three frames keep
    // apart a stored delay, a missing one (nullopt) and a stored zero (0.0), which leaves any
    // default to the caller.
    auto source = GIFImageSource::create(gifBytes({10, std::nullopt, 0}, 3));
    ASSERT_TRUE(source);
    ASSERT_EQ(source->frameCount(), 3u);
    EXPECT_EQ(source->delayAtIndex(0), 0.1);
    EXPECT_EQ(source->delayAtIndex(1), std::nullopt);  // no graphics control block
    EXPECT_EQ(source->delayAtIndex(2), 0.0);
    EXPECT_EQ(source->loopCount(), 3);
    auto second = source->frameAtIndex(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->pixel(0, 0)[2], 255);  // blue

    // A file without a loop count gives nullopt, which must not be mixed up with a stored 0.
    EXPECT_EQ(GIFImageSource::create(gifBytes({10}))->loopCount(), std::nullopt);
    EXPECT_EQ(GIFImageSource::create(gifBytes({10}, 0))->loopCount(), 0);
    EXPECT_EQ(GIFImageSource::create("not a gif"), nullptr);

    // The animated image still treats tiny delays as 0.1 s.
    auto animated = UIImage::animatedImageWithGIFData(gifBytes({10, std::nullopt, 0}));
    ASSERT_TRUE(animated);
    // The stored 0.1 s, plus 0.1 s each for the missing and the zero delay, makes 0.3 s. Sums of
    // 0.1 are not exact in binary, hence the tolerance.
    EXPECT_NEAR(animated->duration(), 0.3, 1e-9);
}

TEST_F(ElementPlatformTest, AGifFrameThatCannotBeDrawnHasNoImageAndNoProperties) {
    auto source = GIFImageSource::create(gifBytesWithUndrawableSecondFrame());
    ASSERT_TRUE(source);
    // The undrawable frame is still counted, so the indexes of the others do not shift. A caller
    // has to expect a null frame below frameCount().
    ASSERT_EQ(source->frameCount(), 2u);
    ASSERT_TRUE(source->propertiesAtIndex(0));
    EXPECT_EQ(source->propertiesAtIndex(0)->delayTime, 0.1);
    ASSERT_TRUE(source->frameAtIndex(0));
    EXPECT_EQ(source->frameAtIndex(0)->pixel(0, 0)[0], 255);  // red
    EXPECT_EQ(source->frameAtIndex(1), nullptr);
    EXPECT_EQ(source->propertiesAtIndex(1), std::nullopt);
    // An index past the end answers as an undrawable frame does, with nullopt.
    EXPECT_EQ(source->propertiesAtIndex(2), std::nullopt);

    // The animated image plays the frames it can draw.
    auto animated = UIImage::animatedImageWithGIFData(gifBytesWithUndrawableSecondFrame());
    ASSERT_TRUE(animated);
    EXPECT_EQ(animated->images().size(), 1u);
}

TEST_F(ElementPlatformTest, StringsReadAsBooleansThePlatformWay) {
    struct Case {
        const char* text;
        bool value;
    };
    // One rule fits these cases: leading spaces, a sign and zeros are passed over, then the next
    // character decides, with y, t (in either case) or a digit from 1 to 9 being true. "  +9"
    // comes down to 9 and is true; "0.5" stops at the point and "x1" at the x, so both are false.
    for (Case c : {Case{"yes", true},
                   {"Yes", true},
                   {"true", true},
                   {"T", true},
                   {"1", true},
                   {"007", true},
                   {"  +9", true},
                   {"-0002", true},
                   {"no", false},
                   {"0", false},
                   {"", false},
                   {"   ", false},
                   {"false", false},
                   {"0.5", false},
                   {"-", false},
                   {"x1", false}}) {
        EXPECT_EQ(NSStringBoolValue(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST_F(ElementPlatformTest, ASwitchSendsOnlyForTheUsersFlip) {
    auto toggle = std::make_shared<UISwitch>();
    int changes = 0;
    toggle->addTarget(
        std::weak_ptr<void>(), [&] { ++changes; }, UIControlEventValueChanged);
    // Turning the switch on from code changes its state but sends nothing, so the count stays 0
    // until the user's flip.
    toggle->setOn(true, true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(toggle->toggleAsUser());
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(changes, 1);
    toggle->setEnabled(false);
    // A disabled switch refuses the flip: the state stays off and no second event is sent.
    EXPECT_FALSE(toggle->toggleAsUser());
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(changes, 1);
}

TEST_F(ElementPlatformTest, PathsReadBackRectanglesAndQuadraticCurves) {
    auto rect = UIBezierPath::bezierPathWithRect(CGRect(-0.5, -0.5, 100.5, 1.5));
    EXPECT_EQ(rect.bounds(), CGRect(-0.5, -0.5, 100.5, 1.5));
    // A move, three lines and the closing element: the fourth side is drawn by the close, not by a
    // line of its own.
    ASSERT_EQ(rect.elements().size(), 5u);
    EXPECT_EQ(rect.elements().back().type, UIBezierPath::ElementType::Close);

    UIBezierPath curve;
    curve.moveToPoint({0, 0});
    curve.addQuadCurveToPoint({10, 10}, {10, -5});
    ASSERT_EQ(curve.elements().size(), 2u);
    EXPECT_EQ(curve.elements()[1].type, UIBezierPath::ElementType::QuadCurveTo);
    EXPECT_EQ(curve.elements()[1].controlPoint, CGPoint(10, -5));
    // The bounds take in the control point, not just the drawn curve. The curve itself dips only
    // to y = -1.25, a quarter of the way along, but the box starts at the control point's -5 and
    // is 15 high, up to 10.
    EXPECT_EQ(curve.bounds(), CGRect(0, -5, 10, 15));
}

class ShapeView : public UIView {
protected:
    // Choosing another layer class is done by this override; the test casts layer() to
    // CAShapeLayer to see that it was used.
    std::shared_ptr<CALayer> makeBackingLayer() const override { return std::make_shared<CAShapeLayer>(); }
};

struct ZoomDelegate : UIScrollViewDelegate {
    std::shared_ptr<UIView> zooming = std::make_shared<UIView>();
    std::shared_ptr<UIView> viewForZoomingInScrollView(UIScrollView&) override { return zooming; }
};

TEST_F(ElementPlatformTest, AViewChoosesItsLayersClassAndScrollViewsZoomWithinTheirLimits) {
    auto view = std::make_shared<ShapeView>();
    auto shape = std::dynamic_pointer_cast<CAShapeLayer>(view->layer());
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->delegateView(), view.get());
    // The temporary view lives until the whole expression ends, so its layer still has a view to
    // point back to.
    EXPECT_EQ(std::make_shared<UIView>()->layer()->delegateView() != nullptr, true);

    auto scrollView = std::make_shared<UIScrollView>();
    // Only the maximum is set, so the lower limit tested is the default of 1: 20 is held to 10,
    // and 0.5 is raised to 1.
    scrollView->setMaximumZoomScale(10);
    scrollView->setZoomScale(20);
    EXPECT_EQ(scrollView->zoomScale(), 10);
    scrollView->setZoomScale(0.5);
    EXPECT_EQ(scrollView->zoomScale(), 1);
    EXPECT_EQ(scrollView->viewForZooming(), nullptr);
    auto delegate = std::make_shared<ZoomDelegate>();
    scrollView->setDelegate(delegate);
    EXPECT_EQ(scrollView->viewForZooming(), delegate->zooming);
}

TEST_F(ElementPlatformTest, AFolderIsCopiedWithEverythingBelowIt) {
    std::string from = home + "/source";
    FileSystem::createDirectories(from + "/css");
    FileSystem::writeAtomically(from + "/index.html", "<p>hi</p>");
    FileSystem::writeAtomically(from + "/css/a.css", "p {}");
    // The destination ends in a slash, and the files must land directly in it, not in a "source"
    // folder inside it. The reads below add no slash of their own.
    std::string to = home + "/tmp/copy-www/";
    ASSERT_TRUE(FileSystem::copyItem(from, to));
    EXPECT_EQ(FileSystem::readFile(to + "index.html"), "<p>hi</p>");
    EXPECT_EQ(FileSystem::readFile(to + "css/a.css"), "p {}");

    std::string error;
    EXPECT_FALSE(FileSystem::copyItem(from, to, &error));  // the destination exists
    EXPECT_FALSE(error.empty());
    // A missing source fails without leaving anything at the destination.
    EXPECT_FALSE(FileSystem::copyItem(home + "/missing", home + "/tmp/other", &error));
    EXPECT_FALSE(FileSystem::exists(home + "/tmp/other"));
}

// Writes the callbacks into one list in the order they come, so a single comparison checks which
// were called, how often and in what order.
struct RecordingNavigationDelegate : WKNavigationDelegate {
    std::vector<std::string> events;
    WKNavigationActionPolicy policy = WKNavigationActionPolicy::Allow;
    void decidePolicyForNavigationAction(WKWebView&, const WKNavigationAction& action,
                                         const DecisionHandler& decisionHandler) override {
        events.push_back("decide " + action.request().URL()->absoluteString() +
                         (action.hasTargetFrame() ? "" : " new-window"));
        // The policy is handed over before this call returns, and decideNavigation gives it back
        // as its own result.
        decisionHandler(policy);
    }
    void didFinishNavigation(WKWebView& webView) override {
        events.push_back("finish " + webView.URL()->absoluteString());
    }
    void didFailNavigation(WKWebView&, const NSError& error) override {
        events.push_back("fail " + std::to_string(error.code()));
    }
    void didFailProvisionalNavigation(WKWebView&, const NSError& error) override {
        events.push_back("provisional " + std::to_string(error.code()));
    }
};

TEST_F(ElementPlatformTest, AWebViewTellsItsDelegateWhatTheDriverDoes) {
    auto configuration = std::make_shared<WKWebViewConfiguration>();
    auto webView = std::make_shared<WKWebView>(CGRect(0, 0, 100, 100), configuration);
    EXPECT_TRUE(configuration->processPool());
    ASSERT_TRUE(webView->scrollView());
    EXPECT_EQ(webView->scrollView()->superview(), webView);
    EXPECT_EQ(webView->scrollView()->subviews().size(), 1u);

    auto delegate = std::make_shared<RecordingNavigationDelegate>();
    webView->setNavigationDelegate(delegate);
    // Loading a request sets URL() but asks the delegate nothing: the one "decide" expected for
    // this address comes from decideNavigation below.
    webView->loadRequest(NSURLRequest(NSURL::URLWithString("https://example.test/a")));
    EXPECT_EQ(webView->URL()->absoluteString(), "https://example.test/a");
    EXPECT_EQ(webView->decideNavigation("https://example.test/a"), WKNavigationActionPolicy::Allow);
    delegate->policy = WKNavigationActionPolicy::Cancel;
    // Passing false makes an action without a target frame, which the delegate records as "
    // new-window".
    EXPECT_EQ(webView->decideNavigation("https://other.test/", false), WKNavigationActionPolicy::Cancel);
    webView->finishNavigation(NSURL::URLWithString("https://example.test/b"));
    webView->failNavigation(NSError(NSURLErrorDomain, NSURLErrorTimedOut));
    webView->failProvisionalNavigation(NSError(NSURLErrorDomain, NSURLErrorCannotFindHost));
    EXPECT_EQ(delegate->events, (std::vector<std::string>{
                                    "decide https://example.test/a", "decide https://other.test/ new-window",
                                    "finish https://example.test/b", "fail -1001", "provisional -1003"}));

    auto base = NSURL::fileURLWithPath("/tmp/x-www", true);
    webView->loadHTMLString("<b>hi</b>", base);
    ASSERT_TRUE(webView->lastHTMLLoad());
    EXPECT_EQ(webView->lastHTMLLoad()->html, "<b>hi</b>");
    // After a load from a text, URL() is the base URL given with it.
    EXPECT_EQ(webView->URL(), base);

    // Evaluation answers on a later turn: the evaluator's value, or an error without one.
    std::vector<std::string> answers;
    // No evaluator is set yet, so this call ends in an error. It stays one although an evaluator
    // is set before the run loop runs: what counts is the evaluator at the time of the call.
    webView->evaluateJavaScript("document.title",
                                [&](const Value& value, const std::optional<NSError>& error) {
                                    answers.push_back(error ? "error" : value.description());
                                });
    webView->setEvaluator([](const std::string& script) {
        return WKWebView::EvaluationResult{Value(script + "!"), {}};
    });
    webView->evaluateJavaScript("x", [&](const Value& value, const std::optional<NSError>& error) {
        answers.push_back(error ? "error" : value.description());
    });
    // Nothing has answered yet. The callbacks hold a reference to the local answers, so the run
    // loop has to deliver them before the test ends.
    EXPECT_TRUE(answers.empty());
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(answers, (std::vector<std::string>{"error", "x!"}));
}

// Makes a PNG one pixel high; the width is what tells one downloaded picture from another.
std::string pngBytes(int width) {
    return *UIImagePNGRepresentation(UIImage::imageWithBitmap(ImageBitmap(width, 1)));
}

TEST_F(ElementPlatformTest, AnImageViewShowsThePlaceholderUntilItsLatestDownloadArrives) {
    LocalHTTPServer server;
    server.reply("/one.png", LocalHTTPServer::Reply(200, pngBytes(3), {{"Content-Type", "image/png"}}));
    server.reply("/two.png", LocalHTTPServer::Reply(200, pngBytes(5), {{"Content-Type", "image/png"}}));
    auto imageView = std::make_shared<UIImageView>();
    auto placeholder = UIImage::imageWithBitmap(ImageBitmap(1, 1));

    UIImageViewNetworking::setImageWithURL(imageView, server.url("/one.png"), placeholder);
    // The placeholder is in place as soon as the call returns, before the run loop has run.
    EXPECT_EQ(imageView->image(), placeholder);
    RunLoop::main().runUntilIdle();
    ASSERT_TRUE(imageView->image());
    EXPECT_EQ(imageView->image()->size(), CGSize(3, 1));

    // Two requests in a row: only the later one's picture shows.
    UIImageViewNetworking::setImageWithURL(imageView, server.url("/two.png"), placeholder);
    UIImageViewNetworking::setImageWithURL(imageView, server.url("/one.png"), placeholder);
    RunLoop::main().runUntilIdle();
    // A width of 3 means /one.png, the later request. It would be 5 had the earlier one won, and 1
    // had the placeholder stayed.
    EXPECT_EQ(imageView->image()->size(), CGSize(3, 1));

    // A failed download keeps the placeholder.
    UIImageViewNetworking::setImageWithURL(imageView, server.url("/missing.png"), placeholder);
    RunLoop::main().runUntilIdle();
    // The server was given no reply for this path. The earlier 3 by 1 picture does not come back,
    // as the new request had already put the placeholder in its place.
    EXPECT_EQ(imageView->image(), placeholder);
}

}  // namespace
