/*
 * Checks that the configured User-Agent reaches image requests sent by two separate routes, and
 * that no such header goes out before it is set or after a reset. The loads go to a local server,
 * and the test reads the headers back from the requests recorded there. Each round needs its own
 * path, because the count of requests per path must be exactly one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/NSURL.h"
#include "platform/foundation/RunLoop.h"
#include "platform/html/HTMLLazyImageView.h"
#include "platform/network/ImageLoadingConfiguration.h"
#include "platform/networkui/UIImageViewNetworking.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UIWindow.h"
#include "tests/support/AppHomeFixture.h"
#include "tests/support/LocalHTTPServer.h"

class ImageLoadingConfigurationTest : public AppHomeFixture {
protected:
    void TearDown() override {
        // The configuration is static and outlives the fixture, so a test that stops before its
        // own reset would otherwise pass its agent on to the next one.
        ImageLoadingConfiguration::reset();
        AppHomeFixture::TearDown();
    }

    // The User-Agent of the one request each image view made for its picture at `path`, sent when
    // the view loads it: an image view by the networking category, a lazy one once on screen.
    struct Agents {
        std::optional<std::string> imageView;
        std::optional<std::string> lazyImageView;
    };
    Agents agentsOfLoads(const std::string& path) {
        auto imageView = std::make_shared<UIImageView>();
        UIImageViewNetworking::setImageWithURL(imageView, server.url("/view" + path), nullptr);
        auto window = std::make_shared<UIWindow>(CGRect(0, 0, 100, 100));
        auto lazy = std::make_shared<HTMLLazyImageView>(CGRect(0, 0, 40, 30));
        lazy->setUrl(NSURL::URLWithString(server.url("/lazy" + path)));
        window->addSubview(lazy);
        // Requests can be counted only after the loop has run dry, as the loads are started but
        // not awaited above.
        RunLoop::main().runUntilIdle();
        auto viewLoads = server.requestsTo("/view" + path);
        auto lazyLoads = server.requestsTo("/lazy" + path);
        EXPECT_EQ(viewLoads.size(), 1u);
        EXPECT_EQ(lazyLoads.size(), 1u);
        // A failed EXPECT does not stop the function, so this keeps the indexing below off an
        // empty vector. The empty result would satisfy the checks for an unset agent; the size
        // checks above are what fail the test then.
        if (viewLoads.size() != 1 || lazyLoads.size() != 1) return {};
        return {viewLoads[0].header("User-Agent"), lazyLoads[0].header("User-Agent")};
    }

    LocalHTTPServer server;
};

TEST_F(ImageLoadingConfigurationTest, EveryImageLoadSaysWhoAsksAsConfiguredOrNothing) {
    Agents unset = agentsOfLoads("/unset.png");
    EXPECT_EQ(unset.imageView, std::nullopt);
    EXPECT_EQ(unset.lazyImageView, std::nullopt);

    ImageLoadingConfiguration::setUserAgent("Agent/1");
    Agents set = agentsOfLoads("/set.png");
    EXPECT_EQ(set.imageView, "Agent/1");
    EXPECT_EQ(set.lazyImageView, "Agent/1");

    ImageLoadingConfiguration::reset();
    Agents reset = agentsOfLoads("/reset.png");
    EXPECT_EQ(reset.imageView, std::nullopt);
    EXPECT_EQ(reset.lazyImageView, std::nullopt);
}
