/*
 * Checks how a split view controller folds its two columns into one and unfolds them again. The
 * fixture puts a navigation controller in each column and a recording delegate beside them, but
 * leaves showing the window to each test, because the collapse is settled at that moment and
 * depends on the idiom and the delegate's answer set before it. Changing the horizontal size class
 * afterwards drives the expansion, where the delegate may supply the secondary column or leave
 * that to the primary.
 */
#include <gtest/gtest.h>

#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UISplitViewController.h"
#include "platform/uikit/UISplitViewControllerDelegate.h"
#include "platform/uikit/UIView.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
// Answers the collapse as told and records both questions.
class RecordingSplitDelegate : public UISplitViewControllerDelegate {
public:
    // Returning true says the delegate has dealt with the secondary column, which is then dropped;
    // returning false lets the primary navigation controller push it onto its own stack.
    bool splitViewControllerCollapseSecondaryViewControllerOntoPrimaryViewController(
        UISplitViewController&, const std::shared_ptr<UIViewController>& secondary,
        const std::shared_ptr<UIViewController>&) override {
        collapsed = secondary;
        return handlesCollapse;
    }
    // A null answer, the default here, makes the split controller get the column back from the
    // primary; any other controller becomes the new secondary column.
    std::shared_ptr<UIViewController>
    splitViewControllerSeparateSecondaryViewControllerFromPrimaryViewController(
        UISplitViewController&, const std::shared_ptr<UIViewController>&) override {
        ++separations;
        return separateWith;
    }

    bool handlesCollapse = false;
    // Stays null until the collapse question is asked, so a test can also read from it that no
    // collapse took place.
    std::shared_ptr<UIViewController> collapsed;
    int separations = 0;
    std::shared_ptr<UIViewController> separateWith;
};
}  // namespace

class SplitViewControllerTest : public ViewLayerTest {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        primary->initWithRootViewController(primaryRoot);
        secondary->initWithRootViewController(detailPage);
        split->setViewControllers({primary, secondary});
        split->setDelegate(delegate);
    }

    std::shared_ptr<UISplitViewController> split = std::make_shared<UISplitViewController>();
    std::shared_ptr<UINavigationController> primary = std::make_shared<UINavigationController>();
    std::shared_ptr<UINavigationController> secondary = std::make_shared<UINavigationController>();
    std::shared_ptr<UIViewController> primaryRoot = std::make_shared<UIViewController>();
    std::shared_ptr<UIViewController> detailPage = std::make_shared<UIViewController>();
    std::shared_ptr<RecordingSplitDelegate> delegate = std::make_shared<RecordingSplitDelegate>();
};

TEST_F(SplitViewControllerTest, ShownInACompactWidthItCollapsesAndThePrimaryTakesInWhatTheDelegateLeaves) {
    auto window = showWindow(split);
    EXPECT_TRUE(split->isCollapsed());
    EXPECT_EQ(delegate->collapsed, secondary);
    EXPECT_EQ(split->viewControllers().size(), 1u);
    // The primary navigation controller pushed the whole secondary column.
    EXPECT_EQ(primary->viewControllers(),
              (std::vector<std::shared_ptr<UIViewController>>{primaryRoot, secondary}));
    EXPECT_EQ(primary->view()->frame(), split->view()->bounds());

    // Expanding: the delegate gives nothing, so the primary pops the column and gives it back.
    AppDriver::setHorizontalSizeClass(UIUserInterfaceSizeClass::Regular);
    RunLoop::main().runUntilIdle();
    EXPECT_FALSE(split->isCollapsed());
    // The delegate is asked first and once, even though its null answer leaves the work to the
    // primary.
    EXPECT_EQ(delegate->separations, 1);
    EXPECT_EQ(split->viewControllers(), (std::vector<std::shared_ptr<UIViewController>>{primary, secondary}));
    EXPECT_EQ(primary->viewControllers(), std::vector<std::shared_ptr<UIViewController>>{primaryRoot});
    EXPECT_EQ(secondary->view()->superview(), split->view());
    EXPECT_EQ(primary->view()->frame(), CGRect(0, 0, 320, 844));
    // The primary takes 320 points and the secondary what is left of the window's width: 390 - 320
    // = 70.
    EXPECT_EQ(secondary->view()->frame(), CGRect(320, 0, 70, 844));
    EXPECT_TRUE(detailPage->isAppeared());
}

TEST_F(SplitViewControllerTest, ACollapseTheDelegateHandlesDropsTheSecondaryColumn) {
    // Must be set before showWindow, since showing the controller in a compact width already asks
    // the question.
    delegate->handlesCollapse = true;
    auto window = showWindow(split);
    EXPECT_EQ(split->viewControllers().size(), 1u);
    // Only the root is left on the stack, so the secondary column was not pushed; the checks below
    // show it has lost its parent and its superview as well.
    EXPECT_EQ(primary->viewControllers().size(), 1u);
    EXPECT_EQ(secondary->parentViewController(), nullptr);
    EXPECT_EQ(secondary->view()->superview(), nullptr);

    // Collapsed, a detail goes to the primary column.
    auto shown = std::make_shared<UIViewController>();
    split->showDetailViewController(shown);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(primary->topViewController(), shown);

    // Expanding with the delegate's own column.
    auto fresh = std::make_shared<UINavigationController>();
    delegate->separateWith = fresh;
    AppDriver::setHorizontalSizeClass(UIUserInterfaceSizeClass::Regular);
    // The delegate's column is used as it is, and the secondary dropped at the collapse does not
    // return.
    EXPECT_EQ(split->viewControllers(), (std::vector<std::shared_ptr<UIViewController>>{primary, fresh}));
}

TEST_F(SplitViewControllerTest, ExpandedAShownDetailReplacesTheSecondaryColumnAndModesPlaceTheColumns) {
    // Set before the window is shown, so the controller starts out expanded and the delegate is
    // not asked about a collapse.
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Pad);
    auto window = showWindow(split);
    EXPECT_FALSE(split->isCollapsed());
    EXPECT_EQ(delegate->collapsed, nullptr);
    EXPECT_TRUE(detailPage->isAppeared());

    auto replacement = std::make_shared<UIViewController>();
    split->showDetailViewController(replacement);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(split->viewControllers(),
              (std::vector<std::shared_ptr<UIViewController>>{primary, replacement}));
    EXPECT_EQ(secondary->parentViewController(), nullptr);
    // The page sits inside the replaced navigation controller, so its disappearance shows that the
    // change reaches the children of the column.
    EXPECT_FALSE(detailPage->isAppeared());
    EXPECT_TRUE(replacement->isAppeared());

    // Columns given again in another order take their new places.
    split->setViewControllers({replacement, primary});
    EXPECT_EQ(split->viewControllers(),
              (std::vector<std::shared_ptr<UIViewController>>{replacement, primary}));
    split->setViewControllers({primary, replacement});
    EXPECT_EQ(split->viewControllers(),
              (std::vector<std::shared_ptr<UIViewController>>{primary, replacement}));
    // After two changes of order the second controller is back at x = 320, so the views follow the
    // array and not the order in which they were first added.
    EXPECT_EQ(replacement->view()->frame(), CGRect(320, 0, 70, 844));

    split->setPreferredDisplayMode(UISplitViewControllerDisplayMode::SecondaryOnly);
    // The primary is hidden but keeps its place in the controller, which lets the next mode bring
    // it back.
    EXPECT_TRUE(primary->view()->isHidden());
    EXPECT_EQ(replacement->view()->frame(), split->view()->bounds());
    split->setPreferredDisplayMode(UISplitViewControllerDisplayMode::OneOverSecondary);
    EXPECT_FALSE(primary->view()->isHidden());
    // The last subview is drawn on top, so the primary now lies over the secondary.
    EXPECT_EQ(split->view()->subviews().back(), primary->view());
}
