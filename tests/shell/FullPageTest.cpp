/*
 * Drives full pages that scripts build from elements: a script pushes the page, its onCreate
 * receives the ids of the root container and the page, and the tests follow those ids back to the
 * native objects. Size reports, rotations and creations collect in three script variables that
 * SetUp makes anew, and the tests compare them with the native frames. Most tests push through
 * fullPage() and fetch the result with lastPage(), with settle() between them so that onCreate has
 * run. The remaining checks cover dismissal, a page built by hand, and the move to the detail
 * column of a split view.
 */
#include <gtest/gtest.h>

#include "app/elements/DAVOContainer.h"
#include "app/elements/DAVOElementManager.h"
#include "app/pagecore/ViewManager.h"
#include "app/shell/DavoSplitViewHost.h"
#include "app/shell/FullPageViewController.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/PageFixture.h"

namespace {

// Pages the scripts build from elements, pushed through the navigation command.
class FullPageTest : public PageFixture {
protected:
    // The base fixture comes first because eval() needs its script environment. The element
    // manager is a singleton, so it is reset to keep elements of an earlier test out of this one.
    void SetUp() override {
        PageFixture::SetUp();
        DAVOElementManager::instance().reset();
        // Each entry of created is a [container id, page id] pair. The keys of extra are copied
        // after the defaults, so a test can override isJavascriptUI or name as well as add
        // options.
        eval(R"(
            var created = [], resizes = [], rotations = 0;
            var fullPage = function (extra) {
                var properties = {isJavascriptUI: true, name: 'Elements'};
                for (var key in (extra || {})) properties[key] = extra[key];
                nav('pushView', properties, {
                    onCreate: function (container, page) { created.push([container, page]); },
                    onContainerResize: function (size) { resizes.push(size); },
                    onRotate: function () { rotations++; }
                });
            };
        )");
    }
    // Undoes SetUp in reverse: the elements go while the base fixture is still up.
    void TearDown() override {
        DAVOElementManager::instance().reset();
        PageFixture::TearDown();
    }

    // Looks up the page that was created last. With nothing created the script yields 0, and an
    // object of another class makes the cast give null, so callers assert the result before using
    // it.
    std::shared_ptr<FullPageViewController> lastPage() {
        ScriptValue id = eval("created.length ? created[created.length - 1][1] : 0");
        return std::dynamic_pointer_cast<FullPageViewController>(
            ViewManager::sharedInstance().viewControllerWithId(static_cast<std::uint64_t>(id.toDouble())));
    }
    // Gives the text form in which onContainerResize reports a size. The comparison is by string,
    // so the key order and the missing spaces matter; fractions are cut off and the origin is
    // written as 0,0 whatever the rectangle holds.
    static std::string sizeText(const CGRect& bounds) {
        return R"({"x":0,"y":0,"width":)" + std::to_string(static_cast<long long>(bounds.width())) +
               R"(,"height":)" + std::to_string(static_cast<long long>(bounds.height())) + "}";
    }
};

TEST_F(FullPageTest, ThePageMakesItsRootContainerAndReportsItsSize) {
    eval("fullPage({shouldScroll: true})");
    settle();
    EXPECT_EQ(evalString("created.length"), "1");
    auto page = lastPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->name(), "Elements");
    EXPECT_TRUE(page->isJavascriptUI());
    auto container = page->rootContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(evalString("created[0][0]"), std::to_string(container->elementID()));
    // shouldScroll is what gives the container a scroll view; the test without options finds none.
    ASSERT_NE(container->scrollView(), nullptr);
    EXPECT_EQ(container->rootContainer(), nullptr);
    EXPECT_EQ(container->view()->backgroundColor(), UIColor::clearColor());

    CGRect holder = page->nonScrollingView()->bounds();
    EXPECT_GT(holder.height(), 0);
    EXPECT_EQ(container->view()->frame(), holder);
    EXPECT_EQ(evalString("resizes.length"), "1");
    EXPECT_EQ(evalString("resizes[0]"), sizeText(holder));

    // An unchanged pass reports nothing; a new top inset alone reports the same size again.
    page->view()->setNeedsLayout();
    page->view()->layoutIfNeeded();
    EXPECT_EQ(evalString("resizes.length"), "1");
    // Shifting the remembered inset by 20 makes the next pass see a difference although the real
    // inset and the size stay as they were. That is why resizes[1] equals the first report.
    page->setPreviousSafeAreaTop(page->previousSafeAreaTop() + 20);
    page->viewDidLayoutSubviews();
    EXPECT_EQ(evalString("resizes.length"), "2");
    EXPECT_EQ(evalString("resizes[1]"), sizeText(holder));

    // Elements the scripts add sit in the root container in the view tree.
    eval(
        "var box = davoCall('davoCreateElement', created[0][0], 'container');"
        "davoCall('davoSetElementLayout', box, 0, 0, 100, 50);");
    auto box =
        DAVOElementManager::instance().elementWithId(static_cast<std::uint64_t>(eval("box").toDouble()));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->view()->superview(), container->contentView());
    std::string dump = AppDriver::dumpViewTree();
    // The closing ")\n" in the searched text requires the line to end right after the frame, so
    // the scroll view must fill the holder and carry no further text.
    EXPECT_NE(dump.find("UIScrollView frame=(0,0," + std::to_string(static_cast<long long>(holder.width())) +
                        "," + std::to_string(static_cast<long long>(holder.height())) + ")\n"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("UIView frame=(0,0,100,50)"), std::string::npos) << dump;

    // Operations from the scripts have nowhere to go.
    EXPECT_FALSE(page->invokeViewMethod("reload", Value()).toBool());
    EXPECT_TRUE(logged("Unable to invoke method named: reload"));
}

TEST_F(FullPageTest, WithoutOptionsTheContainerIsPlainAndThePageUnnamed) {
    eval("nav('pushView', {isJavascriptUI: true}, {onCreate: function (c, p) { created.push([c, p]); }})");
    settle();
    auto page = lastPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->name(), "unknown");
    ASSERT_NE(page->rootContainer(), nullptr);
    EXPECT_EQ(page->rootContainer()->scrollView(), nullptr);
    EXPECT_EQ(page->rootContainer()->containerType(), 0);
}

// The page is made directly instead of being pushed, so its frame can be zero from the start.
// Comparing sizes alone would find no change from an empty rectangle, yet one report is expected;
// a second report would show up in the joined text.
TEST_F(FullPageTest, AZeroSizedPageStillReportsOnItsFirstPass) {
    auto page = std::make_shared<FullPageViewController>();
    // Properties and callbacks are set before the first view() call, so they are in place for
    // whatever the first layout does.
    page->setProperties(Value(Value::Dictionary{{"isJavascriptUI", true}}));
    page->setCallbacks(Value(Value::Dictionary{
        {"onContainerResize", eval("(function (size) { resizes.push(size); })").toWrappedValue()}}));
    page->view()->setFrame(CGRect());
    page->view()->layoutIfNeeded();
    page->viewDidLayoutSubviews();
    EXPECT_EQ(evalString("resizes.join(' ')"), R"({"x":0,"y":0,"width":0,"height":0})");
}

TEST_F(FullPageTest, NothingIsReportedWhileTheParentIsBeingDismissed) {
    eval(R"(nav('pushViewModally', {isJavascriptUI: true, name: 'Modal', animated: true, hasTitle: true}, {
        onCreate: function (c, p) { created.push([c, p]); },
        onContainerResize: function (size) { resizes.push(size); }
    }))");
    settle();
    auto page = lastPage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->parentViewController(), nullptr);
    // Pushing the page may already have reported sizes, so the test compares against this count
    // and not against zero.
    std::string before = evalString("resizes.length");
    page->parentViewController()->dismissViewControllerAnimated(true, nullptr);
    // The dismissal is animated and settle() is held back, which keeps the parent in the middle of
    // being dismissed during the layout pass below.
    ASSERT_TRUE(page->parentViewController()->isBeingDismissed());
    // Both triggers are armed: a frame that does not match the holder and a remembered inset of
    // -5. A pass that was not held off would put the frame back and report, so the frame 1,2,3,4
    // surviving shows that the pass did neither.
    page->rootContainer()->view()->setFrame(CGRect(1, 2, 3, 4));
    page->setPreviousSafeAreaTop(-5);
    page->viewDidLayoutSubviews();
    EXPECT_EQ(evalString("resizes.length"), before);
    EXPECT_EQ(page->rootContainer()->view()->frame(), CGRect(1, 2, 3, 4));
    // Lets the dismissal finish before the fixture is torn down.
    settle();
}

// The count moves when the device turns to an orientation other than the stored one. FaceUp,
// Portrait and FaceDown leave it at 0, since the flat positions do not count and Portrait is
// already stored; LandscapeLeft makes it 1 and PortraitUpsideDown 2.
TEST_F(FullPageTest, ATabletTurningToANewOrientationCallsOnRotateOnce) {
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Pad);
    eval("fullPage()");
    settle();
    ASSERT_NE(lastPage(), nullptr);
    AppDriver::rotate(UIDeviceOrientation::FaceUp);
    AppDriver::rotate(UIDeviceOrientation::Portrait);  // the page's stored orientation
    AppDriver::rotate(UIDeviceOrientation::FaceDown);
    EXPECT_EQ(evalString("rotations"), "0");
    AppDriver::rotate(UIDeviceOrientation::LandscapeLeft);
    settle();
    EXPECT_EQ(evalString("rotations"), "1");
    AppDriver::rotate(UIDeviceOrientation::PortraitUpsideDown);  // the same shape of screen
    settle();
    EXPECT_EQ(evalString("rotations"), "2");
}

TEST_F(FullPageTest, APhoneTurningCallsNothing) {
    eval("fullPage()");
    settle();
    AppDriver::rotate(UIDeviceOrientation::LandscapeLeft);
    settle();
    EXPECT_EQ(evalString("rotations"), "0");
    // The phone page still stores the new orientation; only the script callback is left out.
    EXPECT_EQ(lastPage()->orientation(), UIDeviceOrientation::LandscapeLeft);
}

TEST_F(FullPageTest, OnExpansionAFullPageMovesToTheDetailColumnAndStylesItsNewBar) {
    // The idiom, the screen and the window are made tablet-sized before the sliding menu page is
    // pushed, so the split view is built for them.
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Pad);
    UIScreen::mainScreen().setBounds(CGRect(0, 0, 1024, 768));
    root()->view()->window()->setFrame(CGRect(0, 0, 1024, 768));
    eval("nav('pushSlidingMenuPage', {viewName: 'SlidingMenuView', name: 'SlidingMenuView'}, {})");
    settle();
    // In the compact class the columns are collapsed, so the page pushed next lands on the main
    // navigation controller. Going back to the regular class below is what moves it.
    AppDriver::setHorizontalSizeClass(UIUserInterfaceSizeClass::Compact);
    settle();
    eval("fullPage()");
    settle();
    auto page = lastPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->navigationController(), ViewManager::getMainNavigationController());

    auto red = UIColor::colorWithRed(1, 0, 0, 1);
    // Set before the expansion, so that the bar of the detail column has to pick the colour up
    // when it is styled.
    ViewManager::setTitleTextColor(red);
    AppDriver::setHorizontalSizeClass(UIUserInterfaceSizeClass::Regular);
    settle();
    auto detail = ViewManager::getDetailNavigationController();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(page->navigationController(), detail);
    EXPECT_EQ(detail->navigationBar()->titleTextAttributes().foregroundColor, red);
    // The title colour is static state of ViewManager and would carry over into later tests, so it
    // is put back.
    ViewManager::setTitleTextColor(UIColorTallyvane::textHeading());
}

}  // namespace
