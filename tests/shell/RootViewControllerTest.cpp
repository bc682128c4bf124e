/*
 * Drives the launched app's root controller with pushes, modals, alerts and blocking views, and
 * checks which controller presents each one. The root holds one presented controller at a time,
 * and what that controller is decides where the next alert or overlay goes. Presentations are
 * settled before their outcome is read, while stack pushes and overlays are checked at once.
 */
#include <gtest/gtest.h>

#include "app/pagecore/ModalNavigationController.h"
#include "platform/uikit/UIView.h"
#include "tests/shell/ShellAppFixture.h"

class RootViewControllerTest : public ShellAppFixture {
protected:
    // The tests use root() from their first lines, so the app is launched here, once the base
    // fixture is ready.
    void SetUp() override {
        ShellAppFixture::SetUp();
        launchApp();
    }
};

TEST_F(RootViewControllerTest, APushReplacesWhatTheRootPresents) {
    auto first = std::make_shared<UIViewController>();
    auto second = std::make_shared<UIViewController>();
    root()->popViewController(true);  // nothing presented: nothing happens
    EXPECT_EQ(root()->presentedViewController(), nullptr);

    root()->pushViewControllerIsRootPageOfDetail(first, false);
    // There is no settle between the two pushes, so the replacement has to hold even when the
    // second follows at once. The first page must end up detached, with no presenter.
    root()->pushViewControllerIsRootPageOfDetail(second, false);
    settle();
    EXPECT_EQ(root()->presentedViewController(), second);
    EXPECT_EQ(first->presentingViewController(), nullptr);
    EXPECT_TRUE(second->isAppeared());

    root()->popViewController(false);
    settle();
    EXPECT_EQ(root()->presentedViewController(), nullptr);
}

TEST_F(RootViewControllerTest, TheRootPresentsFullScreenAndTheModalNavigationControllerFormSheets) {
    auto modal = std::make_shared<ModalNavigationController>();
    modal->initWithRootViewController(std::make_shared<UIViewController>());
    root()->presentModalViewController(modal);
    settle();
    EXPECT_EQ(modal->modalPresentationStyle(), UIModalPresentationStyle::FullScreen);
    EXPECT_EQ(root()->presentedViewController(), modal);

    auto sheet = std::make_shared<UIViewController>();
    modal->presentModalViewController(sheet);
    settle();
    EXPECT_EQ(sheet->modalPresentationStyle(), UIModalPresentationStyle::FormSheet);
    EXPECT_EQ(sheet->presentingViewController(), modal);

    // A push goes on the modal's own stack.
    auto page = std::make_shared<UIViewController>();
    // The sheet is still presented at this point. The push changes the modal's navigation stack
    // and leaves that presentation alone, which the pop below relies on.
    modal->pushViewControllerIsRootPageOfDetail(page, true);
    EXPECT_EQ(modal->topViewController(), page);

    // Popping the modal closes all of it, also what it presents.
    modal->popViewController(false);
    settle();
    EXPECT_EQ(root()->presentedViewController(), nullptr);
    EXPECT_EQ(sheet->presentingViewController(), nullptr);
}

TEST_F(RootViewControllerTest, AlertsAndBlockingViewsGoOnTopOfWhatShows) {
    // Nothing presented: the root shows the alert itself.
    auto alert = std::make_shared<UIViewController>();
    root()->presentAlertController(alert);
    settle();
    EXPECT_EQ(root()->presentedViewController(), alert);
    // The alert has to go first: the overlay below lands in the root's own view only while nothing
    // is presented.
    root()->popViewController(false);
    settle();

    auto overlay = std::make_shared<UIView>();
    root()->blockWithView(overlay);
    EXPECT_EQ(overlay->superview(), root()->view());

    // A sign-in page in a modal navigation controller takes both.
    auto modal = std::make_shared<ModalNavigationController>();
    modal->initWithRootViewController(std::make_shared<UIViewController>());
    root()->pushViewControllerIsRootPageOfDetail(modal, false);
    settle();
    auto signInOverlay = std::make_shared<UIView>();
    root()->blockWithView(signInOverlay);
    // The same call that used the root's view above now picks the modal's view, and blockedView()
    // reports the view that was chosen.
    EXPECT_EQ(signInOverlay->superview(), modal->view());
    EXPECT_EQ(root()->blockedView(), modal->view());
    auto secondAlert = std::make_shared<UIViewController>();
    root()->presentAlertController(secondAlert);
    settle();
    EXPECT_EQ(secondAlert->presentingViewController(), modal);

    // A plain presented page presents the alert itself.
    root()->pushViewControllerIsRootPageOfDetail(std::make_shared<UIViewController>(), false);
    settle();
    auto third = std::make_shared<UIViewController>();
    root()->presentAlertController(third);
    settle();
    // The pushed page was passed as a temporary, so the test reads it back from the root to
    // compare it with the alert's presenter.
    EXPECT_EQ(third->presentingViewController(), root()->presentedViewController());
}
