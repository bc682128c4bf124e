/*
 * A web view element is created by script on a full page, and the tests play the web engine: they
 * decide, finish or fail navigations and check what the scripts hear. A load command raises the
 * navigationProgrammaticallyRequested flag, allowing the navigation raises beforeLoad, and the end
 * of the load clears the flag and raises onLoad. On success onLoad waits for the page body to be
 * read, so settle() is needed before looking; failures are checked at once.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/elements/DAVOElementManager.h"
#include "app/elements/DAVOWKWebView.h"
#include "app/pagecore/ViewManager.h"
#include "app/shell/FullPageViewController.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSURLError.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/webkit/WKWebView.h"
#include "tests/shell/PageFixture.h"

namespace {

// A web view element on a full page, driven through the scripts' commands.
class WebViewElementTest : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        DAVOElementManager::instance().reset();
        // show() turns arguments into text before they are joined, because join() would print null
        // as nothing: a failure has to read onLoad(null,null,true) and not onLoad(,,true). The
        // page's container arrives through onCreate, so the element can be created only after
        // settle().
        eval(R"(
            var calls = [], root = 0;
            var show = function (v) { return typeof v === 'string' ? v : String(v); };
            var record = function (name) {
                return function () { calls.push(name + '(' + Array.prototype.map.call(arguments, show).join(',') + ')'); };
            };
            nav('pushView', {isJavascriptUI: true, name: 'Web'}, {onCreate: function (container) { root = container; }});
        )");
        settle();
        eval("var web = davoCall('davoCreateElement', root, 'webview');");
        element = std::dynamic_pointer_cast<DAVOWKWebView>(
            DAVOElementManager::instance().elementWithId(static_cast<std::uint64_t>(eval("web").toDouble())));
        ASSERT_TRUE(element);
        webView = element->webView();
        // The lambda reads `body` when it is called, not when it is set, so a test can empty it
        // later and have the next evaluation fail.
        webView->setEvaluator([this](const std::string& script) {
            return body ? WKWebView::EvaluationResult{Value(*body), std::nullopt}
                        : WKWebView::EvaluationResult{Value(), NSError("WKErrorDomain", 4)};
        });
    }
    // The fixture's own references go first, so they do not keep the element or its view alive
    // past the manager's reset.
    void TearDown() override {
        element.reset();
        webView.reset();
        DAVOElementManager::instance().reset();
        PageFixture::TearDown();
    }
    std::string calls() { return evalString("calls.join(' ')"); }
    // onLoad comes before beforeLoad in the argument list, the reverse of the order in which they
    // are called. The text is pasted between single quotes and must not contain one.
    std::string load(const std::string& command, const std::string& text) {
        return evalString("davoCall('" + command + "', web, '" + text +
                          "', record('onLoad'), record('beforeLoad'))");
    }
    std::vector<std::string> wwwFolders() {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(AppContainer::temporaryDirectory())) {
            std::string name = entry.path().filename().string();
            // The size check leaves out a folder named just "-www", which has four characters and
            // no part that tells one copy from another.
            if (name.size() > 4 && name.ends_with("-www")) found.push_back(entry.path().string());
        }
        return found;
    }

    std::shared_ptr<DAVOWKWebView> element;
    std::shared_ptr<WKWebView> webView;
    std::optional<std::string> body = "<p>Hello</p>";
};

TEST_F(WebViewElementTest, AnAddressLoadsAndReportsItsNavigationsAndHowItEnded) {
    EXPECT_EQ(webView->configuration()->processPool(), DAVOWKWebView::pool());
    EXPECT_FALSE(webView->scrollView()->bounces());
    EXPECT_FALSE(webView->isOpaque());

    // The query stays in the request and in beforeLoad but is kept out of the log, where the
    // address appears without scheme and query.
    EXPECT_EQ(load("davoWebViewLoadUrl", "https://example.test/a/b?token=x"), "true");
    EXPECT_TRUE(logged("Loading url in wkwebview example.test/a/b"));
    EXPECT_FALSE(logged("token=x"));
    ASSERT_TRUE(webView->lastRequest());
    EXPECT_EQ(webView->lastRequest()->URL()->absoluteString(), "https://example.test/a/b?token=x");
    EXPECT_TRUE(element->navigationProgrammaticallyRequested());

    EXPECT_EQ(webView->decideNavigation("https://example.test/a/b?token=x"), WKNavigationActionPolicy::Allow);
    EXPECT_EQ(calls(), "beforeLoad(https://example.test/a/b?token=x)");
    // The load ends at a different address from the one asked for, and onLoad reports the one
    // where it ended.
    webView->finishNavigation(NSURL::URLWithString("https://example.test/final"));
    EXPECT_FALSE(element->navigationProgrammaticallyRequested());
    settle();
    EXPECT_EQ(calls(),
              "beforeLoad(https://example.test/a/b?token=x) onLoad(https://example.test/final,<p>Hello</p>)");
    EXPECT_EQ(webView->lastEvaluatedScript(), "document.body.innerHTML");

    // A failure reports (null, null, true) and logs no query; a cancellation only logs.
    eval("calls = []");
    load("davoWebViewLoadUrl", "https://example.test/a/b?token=x");
    // The error text itself contains the token, so the log line cannot repeat that text: it is put
    // together from the domain, the code and the shortened address.
    webView->failNavigation(
        NSError(NSURLErrorDomain, NSURLErrorTimedOut, "https://example.test/a/b?token=x timed out"));
    EXPECT_EQ(calls(), "onLoad(null,null,true)");
    EXPECT_TRUE(
        logged("Failed to load current url/string in webview: Error Domain=NSURLErrorDomain Code=-1001 "
               "(example.test/a/b)"));
    EXPECT_FALSE(logged("token=x"));
    EXPECT_FALSE(element->navigationProgrammaticallyRequested());

    eval("calls = []");
    load("davoWebViewLoadUrl", "https://example.test/c");
    // A cancelled load calls neither callback, so a script waiting for onLoad hears nothing of it.
    webView->failNavigation(NSError(NSURLErrorDomain, NSURLErrorCancelled));
    EXPECT_TRUE(logged("Request to load current url/string was cancelled"));
    EXPECT_EQ(calls(), "");

    // An unreachable host now also ends the load for the scripts.
    load("davoWebViewLoadUrl", "https://unreachable.test/");
    webView->failProvisionalNavigation(NSError(NSURLErrorDomain, NSURLErrorCannotFindHost));
    EXPECT_EQ(calls(), "onLoad(null,null,true)");
    EXPECT_FALSE(element->navigationProgrammaticallyRequested());

    // A text that is no address loads nothing and reports a failure.
    eval("calls = []");
    load("davoWebViewLoadUrl", "not an address");
    EXPECT_EQ(calls(), "onLoad(null,null,true)");
}

TEST_F(WebViewElementTest, ADisabledWebViewLetsOnlyTheScriptsLoadsThrough) {
    eval("davoCall('davoSetElementEnabled', web, false)");
    EXPECT_TRUE(element->shouldPreventNavigation());
    for (const auto& subview : webView->scrollView()->subviews())
        EXPECT_FALSE(subview->isUserInteractionEnabled());

    load("davoWebViewLoadUrl", "https://example.test/page");
    // The view is disabled, yet this navigation passes because the load command raised the flag
    // just before. Finishing clears it, and the link below is then cancelled without a beforeLoad.
    EXPECT_EQ(webView->decideNavigation("https://example.test/page"), WKNavigationActionPolicy::Allow);
    webView->finishNavigation();
    settle();
    EXPECT_EQ(calls(),
              "beforeLoad(https://example.test/page) onLoad(https://example.test/page,<p>Hello</p>)");

    // A link tapped afterwards is cancelled and calls nothing.
    eval("calls = []");
    EXPECT_EQ(webView->decideNavigation("https://example.test/link"), WKNavigationActionPolicy::Cancel);
    EXPECT_EQ(calls(), "");

    // After a failed provisional load the link stays cancelled.
    load("davoWebViewLoadUrl", "https://unreachable.test/");
    // The flag has to be cleared on this path too. If it stayed up after the failure, the next
    // tapped link would pass for the scripts' own load.
    webView->failProvisionalNavigation(NSError(NSURLErrorDomain, NSURLErrorCannotFindHost));
    eval("calls = []");
    EXPECT_EQ(webView->decideNavigation("https://example.test/link"), WKNavigationActionPolicy::Cancel);
    EXPECT_EQ(calls(), "");
}

TEST_F(WebViewElementTest, ALinkAskingForANewWindowOpensOutsideTheApp) {
    load("davoWebViewLoadUrl", "https://example.test/page");
    webView->finishNavigation();
    // The second argument makes this a navigation for a new window. It is allowed, but the address
    // goes to the application to open, and the web view stays on its page.
    EXPECT_EQ(webView->decideNavigation("https://example.test/other", false),
              WKNavigationActionPolicy::Allow);
    ASSERT_FALSE(UIApplication::sharedApplication().openedURLs().empty());
    EXPECT_EQ(UIApplication::sharedApplication().openedURLs().back(), "https://example.test/other");
    EXPECT_EQ(webView->URL()->absoluteString(), "https://example.test/page");
}

TEST_F(WebViewElementTest, CommandsNeedFiveItemsAndIgnoreOtherElements) {
    // The command's own name counts as the first item, so this call has four: name, element,
    // address and onLoad. Passing null for a callback does fill its place, as the calls below do.
    EXPECT_EQ(evalString("davoCall('davoWebViewLoadUrl', web, 'https://example.test/', record('onLoad'))"),
              "false");
    EXPECT_EQ(evalString("davoCall('davoWebViewLoadString', web, '<p/>', record('onLoad'))"), "false");
    EXPECT_FALSE(webView->lastRequest());
    // An unknown id and an element that is no web view are both accepted with true and then
    // ignored; false is kept for calls with too few items.
    EXPECT_EQ(evalString("davoCall('davoWebViewLoadUrl', 9999, 'https://example.test/', null, null)"),
              "true");
    eval("var label = davoCall('davoCreateElement', root, 'container');");
    EXPECT_EQ(evalString("davoCall('davoWebViewLoadString', label, '<p/>', null, null)"), "true");
    EXPECT_FALSE(webView->lastRequest());
    EXPECT_FALSE(webView->lastHTMLLoad());
}

TEST_F(WebViewElementTest, HTMLStringsLoadAgainstAFreshCopyOfTheBundlesFolder) {
    writeResource("app/webviews/style.css", "p { color: red }");
    EXPECT_EQ(load("davoWebViewLoadString", "<p>one</p>"), "true");
    EXPECT_TRUE(logged("Loading string inside webview"));
    ASSERT_TRUE(webView->lastHTMLLoad());
    auto first = webView->lastHTMLLoad()->baseURL;
    EXPECT_EQ(webView->lastHTMLLoad()->html, "<p>one</p>");
    load("davoWebViewLoadString", "<p>two</p>");
    auto second = webView->lastHTMLLoad()->baseURL;
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->absoluteString(), second->absoluteString());
    // The trailing slash matters: relative addresses in the HTML, such as style.css, then resolve
    // inside the folder and not beside it.
    EXPECT_TRUE(first->absoluteString().ends_with("-www/"));
    auto folders = wwwFolders();
    // Both copies exist at this point, so the second load did not remove or reuse the folder of
    // the first.
    ASSERT_EQ(folders.size(), 2u);
    for (const auto& folder : folders)
        EXPECT_EQ(FileSystem::readFile(folder + "/style.css"), "p { color: red }");
    // The URL's path is percent-encoded and has to be decoded before it can serve as a file path.
    // It ends in a slash, so the first parent_path() merely drops that slash and the second one
    // steps up to the temporary directory.
    std::filesystem::path secondFolder(NSURL::percentDecode(second->path()));
    EXPECT_EQ(secondFolder.parent_path().parent_path().string(), AppContainer::temporaryDirectory());

    // A body that cannot be read still reports the address.
    body.reset();
    // The load itself succeeded, so onLoad gets the address and a null body, two arguments, unlike
    // the three that report a failure.
    webView->finishNavigation();
    settle();
    EXPECT_EQ(calls(), "onLoad(" + second->absoluteString() + ",null)");
}

TEST_F(WebViewElementTest, WithoutTheBundlesFolderTheStringStillLoads) {
    load("davoWebViewLoadString", "<p>alone</p>");
    EXPECT_TRUE(logged("Couldn't copy from file://"));
    EXPECT_TRUE(logged("because origin path doesn't exist"));
    ASSERT_TRUE(webView->lastHTMLLoad());
    EXPECT_EQ(webView->lastHTMLLoad()->html, "<p>alone</p>");
    // The missing source is noticed before anything is created, so no empty folder is left behind.
    EXPECT_TRUE(wwwFolders().empty());
    EXPECT_TRUE(element->navigationProgrammaticallyRequested());
}

}  // namespace
