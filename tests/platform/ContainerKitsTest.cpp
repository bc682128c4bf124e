/*
 * Runs the sliding side menu and the top tab bar inside a window, with recording delegates that
 * note what each container reports. Animations move on the virtual clock, so a test advances the
 * run loop to a chosen point and then reads states, frames and events. Taps go through the app
 * driver to stand for the user, while direct calls stand for the program.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/components/sidemenu/SideMenuContainerDelegate.h"
#include "platform/components/sidemenu/SideMenuContainerViewController.h"
#include "platform/components/toptabbar/TopTabBar.h"
#include "platform/components/toptabbar/TopTabBarController.h"
#include "platform/components/toptabbar/TopTabBarControllerDelegate.h"
#include "platform/components/toptabbar/TopTabBarItem.h"
#include "platform/components/toptabbar/TopTabBarShadowView.h"
#include "platform/uikit/UIView.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
// Keeps the events in the order they arrive, so one comparison checks both which were sent and
// which were left out.
class RecordingMenuDelegate : public SideMenuContainerDelegate {
public:
    void leftWillOpen() override { events.push_back("willOpen"); }
    void leftDidOpen() override { events.push_back("didOpen"); }
    void leftWillClose() override { events.push_back("willClose"); }
    void leftDidClose() override { events.push_back("didClose"); }
    std::vector<std::string> events;
};

class RecordingTabsDelegate : public TopTabBarControllerDelegate {
public:
    void tabBarControllerDidSelectViewController(TopTabBarController& controller,
                                                 const std::shared_ptr<UIViewController>& selected) override {
        // The parameter hides the member of the same name, hence the explicit this.
        this->selected.push_back(selected);
    }
    std::vector<std::shared_ptr<UIViewController>> selected;
};
}  // namespace

// The sliding side-menu kit and the top tab bar kit.
class SideMenuContainerTest : public ViewLayerTest {};
class TopTabBarControllerTest : public ViewLayerTest {};

TEST_F(SideMenuContainerTest, MovesEndOnTheClockAndAnInterruptedMoveSendsNoDidEvent) {
    // These settings are shared between containers and are set before this one is built, so its
    // panel starts 200 points wide.
    SideMenuSettings::shared().leftViewWidth = 200;
    SideMenuSettings::shared().animationDuration = 0.5;
    auto container = std::make_shared<SideMenuContainerViewController>(std::make_shared<UIViewController>(),
                                                                       std::make_shared<UIViewController>());
    auto delegate = std::make_shared<RecordingMenuDelegate>();
    container->setDelegate(delegate);
    auto window = showWindow(container);
    // Closed, the panel lies just outside the left edge: its x is minus its width.
    EXPECT_EQ(container->leftContainerView()->frame(), CGRect(-200, 0, 200, 844));

    container->openLeft();
    // A second call while the panel is already opening changes nothing; the event list below has a
    // single willOpen for this pair.
    container->openLeft();
    EXPECT_EQ(container->state(), SideMenuContainerViewController::State::Opening);
    RunLoop::main().advance(0.5);
    EXPECT_EQ(container->state(), SideMenuContainerViewController::State::Open);
    EXPECT_EQ(container->leftContainerView()->frame(), CGRect(0, 0, 200, 844));
    EXPECT_EQ(container->opacityView()->alpha(), 0.5);

    // Closing and reopening before the close has ended: only the reopening finishes.
    container->closeLeft();
    RunLoop::main().advance(0.1);
    // The close has run 0.1 of its 0.5 seconds. Reopening replaces it, so its didClose must not
    // arrive later, even though the clock then moves on by a full second.
    container->openLeft();
    RunLoop::main().advance(1);
    EXPECT_EQ(delegate->events,
              (std::vector<std::string>{"willOpen", "didOpen", "willClose", "willOpen", "didOpen"}));
    EXPECT_TRUE(container->isLeftOpen());

    // A tap on the dimmed centre closes the panel.
    ASSERT_TRUE(AppDriver::tapAtPoint({300, 400}));
    RunLoop::main().advance(1);
    EXPECT_EQ(delegate->events.back(), "didClose");
    EXPECT_FALSE(container->isLeftOpen());
}

TEST_F(TopTabBarControllerTest, TheBarSitsAtTheBottomByDefaultAndReportsOnlyTheUsersSelections) {
    auto tabs = std::make_shared<TopTabBarController>();
    auto first = std::make_shared<UIViewController>();
    auto second = std::make_shared<UIViewController>();
    first->setTitle("First");
    second->setTitle("Second");
    tabs->setViewControllers({first, second});
    auto delegate = std::make_shared<RecordingTabsDelegate>();
    tabs->setDelegate(delegate);
    // The delegate is already set at this point, so the empty list checked below shows that
    // selecting from code is not reported.
    tabs->setSelectedViewController(first);
    auto window = showWindow(tabs);
    // The bar and the content get their final frames in this pass.
    tabs->view()->layoutIfNeeded();

    EXPECT_EQ(TopTabBar::defaultHeightForBarPosition(UIBarPosition::Top, TopTabBarItemAppearance::Titles),
              48);
    // The bar takes the last 48 of the 844 points, so it starts at 796, and the selected view gets
    // the 796 points above it.
    EXPECT_EQ(tabs->tabBar()->frame(), CGRect(0, 796, 390, 48));
    EXPECT_EQ(tabs->shadowView()->frame(), tabs->tabBar()->frame());
    EXPECT_EQ(first->view()->frame(), CGRect(0, 0, 390, 796));
    EXPECT_TRUE(delegate->selected.empty());

    // Titles show upper-cased unless the bar is told otherwise.
    ASSERT_TRUE(AppDriver::tap("SECOND"));
    ASSERT_EQ(delegate->selected.size(), 1u);
    EXPECT_EQ(delegate->selected[0], second);
    EXPECT_EQ(tabs->selectedViewController(), second);
    // Selecting swaps the views: the new one enters the window and the old one leaves it, rather
    // than staying hidden behind.
    EXPECT_NE(second->view()->window(), nullptr);
    EXPECT_EQ(first->view()->window(), nullptr);
}
