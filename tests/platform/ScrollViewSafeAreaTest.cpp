#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UIView.h"
#include "tests/platform/ViewLayerFixture.h"

// A scroll view on a page shown in a navigation controller, lying under the bar: the status bar
// and the bar (47 + 44) are the top of its safe area, the home indicator (34) the bottom.
class ScrollViewSafeAreaTest : public ViewLayerTest {
protected:
    static constexpr double kTop = 47 + 44;
    static constexpr double kBottom = 34;

    // Shows a page whose view `build` fills, and returns the scroll view it put there.
    std::shared_ptr<UIScrollView> showOnPage(
        const std::function<std::shared_ptr<UIScrollView>(const std::shared_ptr<UIView>&)>& build) {
        page = std::make_shared<UIViewController>();
        auto scroll = build(page->view());
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(page);
        window = showWindow(navigation);
        return scroll;
    }
    static std::shared_ptr<UIScrollView> filling(const std::shared_ptr<UIView>& parent) {
        auto scroll = std::make_shared<UIScrollView>(UIScreen::mainScreen().bounds());
        scroll->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
        parent->addSubview(scroll);
        return scroll;
    }

    std::shared_ptr<UIViewController> page;
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<UIWindow> window;
};

// Which scroll views the automatic adjustment takes the bars into, and which it leaves alone.
TEST_F(ScrollViewSafeAreaTest, TheAutomaticAdjustmentTakesTheBarsIntoThePagesScrollViews) {
    using Behavior = UIScrollViewContentInsetAdjustmentBehavior;
    const struct {
        const char* name;
        std::function<std::shared_ptr<UIScrollView>(const std::shared_ptr<UIView>&)> build;
        double top, bottom;
    } cases[] = {
        // The page's first subview, even when its content does not scroll.
        {"content scroll view", filling, kTop, kBottom},
        // Deeper in the page: only when it scrolls (it always bounces, or its content is taller).
        {"deeper, bouncing",
         [](const std::shared_ptr<UIView>& view) {
             auto holder = std::make_shared<UIView>(view->bounds());
             view->addSubview(holder);
             auto scroll = filling(holder);
             scroll->setAlwaysBounceVertical(true);
             return scroll;
         },
         kTop, kBottom},
        {"deeper, still",
         [](const std::shared_ptr<UIView>& view) {
             view->addSubview(std::make_shared<UIView>());
             return filling(view);
         },
         0, 0},
        {"deeper, taller content but scrolling off",
         [](const std::shared_ptr<UIView>& view) {
             view->addSubview(std::make_shared<UIView>());
             auto scroll = filling(view);
             scroll->setContentSize({390, 2000});
             scroll->setScrollEnabled(false);
             return scroll;
         },
         0, 0},
        {"inside another scroll view",
         [](const std::shared_ptr<UIView>& view) {
             auto inner = std::make_shared<UIScrollView>(view->bounds());
             inner->setAlwaysBounceVertical(true);
             filling(view)->addSubview(inner);
             return inner;
         },
         0, 0},
        {"never adjusted",
         [](const std::shared_ptr<UIView>& view) {
             auto scroll = filling(view);
             scroll->setContentInsetAdjustmentBehavior(Behavior::Never);
             return scroll;
         },
         0, 0},
        // Below the bar already: nothing of it is under a bar.
        {"laid below the bar",
         [](const std::shared_ptr<UIView>& view) {
             auto scroll = std::make_shared<UIScrollView>(CGRect(0, kTop, 390, 400));
             view->addSubview(scroll);
             return scroll;
         },
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto scroll = showOnPage(c.build);
        scroll->setContentInset({5, 0, 7, 0});
        window->layoutIfNeeded();
        EXPECT_EQ(scroll->adjustedContentInset(), (UIEdgeInsets{5 + c.top, 0, 7 + c.bottom, 0}));
    }
}

// Content at its top stays there as the bar comes and goes; content scrolled elsewhere stays put.
TEST_F(ScrollViewSafeAreaTest, ContentAtItsTopFollowsTheAdjustedInset) {
    auto scroll = showOnPage(filling);
    scroll->setContentSize({390, 2000});
    window->layoutIfNeeded();
    EXPECT_EQ(scroll->contentOffset().y, -kTop);

    navigation->setNavigationBarHidden(true, false);
    window->layoutIfNeeded();
    EXPECT_EQ(scroll->contentOffset().y, -47);

    scroll->setContentOffset({0, 300});
    navigation->setNavigationBarHidden(false, false);
    window->layoutIfNeeded();
    EXPECT_EQ(scroll->contentOffset().y, 300);
    EXPECT_EQ(scroll->adjustedContentInset().top, kTop);
}
