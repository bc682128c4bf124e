/*
 * Takes a snackbar through showing, timing out, dismissal, its action button and the keyboard,
 * with the run loop's time moved on by hand. The fixture shows a window, and makeBar gives each
 * bar blocks that write to one journal. The tests read that journal beside the bar's superview and
 * timer, because a dismissal has two stages: willDismiss starts the slide, and dismiss follows
 * once it has ended.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/components/snackbar/SnackbarView.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {

class SnackbarViewTest : public ViewLayerTest {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        window = showWindow(std::make_shared<UIViewController>());
    }

    std::shared_ptr<SnackbarView> makeBar(const std::string& message = "Saved") {
        auto bar = SnackbarView::make(message, 10, "Undo", UIFont::systemFontOfSize(14),
                                      UIFont::boldSystemFontOfSize(16),
                                      [this](SnackbarView&) { journal.push_back("action"); });
        bar->setWillDismissBlock([this](SnackbarView& view) {
            // Had the bar already left its superview, the entry would end in "detached", so the
            // plain entries the tests expect also show that both blocks run before the bar is
            // removed.
            journal.push_back(view.superview() ? "willDismiss" : "willDismiss detached");
        });
        bar->setDismissBlock([this](SnackbarView& view) {
            journal.push_back(view.superview() ? "dismiss" : "dismiss detached");
        });
        return bar;
    }

    std::shared_ptr<UIWindow> window;
    std::vector<std::string> journal;
};

TEST_F(SnackbarViewTest, ShowsOnceAndLeavesWhenItsTimeIsUp) {
    auto bar = makeBar();
    bar->show(window);
    EXPECT_EQ(bar->superview(), window);
    // The top edge is 844 - 34 - 4 - 44 = 762, and the width of 382 is the window's 390 less 4 on
    // either side.
    EXPECT_EQ(bar->frame(), CGRect(4, 844 - 34 - 4 - 44, 382, 44));
    EXPECT_TRUE(bar->isTimerPending());

    bar->show(window);  // already shown: nothing new, the timer keeps running
    // These are the controller's view and the bar; a second showing must not add a third.
    EXPECT_EQ(window->subviews().size(), 2u);

    RunLoop::main().advance(9.9);
    EXPECT_TRUE(journal.empty());
    RunLoop::main().advance(0.2);
    EXPECT_EQ(journal, (std::vector<std::string>{"willDismiss"}));
    EXPECT_FALSE(bar->isTimerPending());
    EXPECT_EQ(bar->superview(), window);  // sliding out
    RunLoop::main().advance(SnackbarView::animationDuration);
    EXPECT_EQ(journal, (std::vector<std::string>{"willDismiss", "dismiss"}));
    EXPECT_EQ(bar->superview(), nullptr);

    bar->dismiss();  // gone: a second dismissal does nothing
    RunLoop::main().advance(1);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(SnackbarViewTest, DismissWaitsForTheMainQueueAndDoesNothingForABarNeverShown) {
    auto never = makeBar();
    never->dismiss();
    RunLoop::main().advance(1);
    EXPECT_TRUE(journal.empty());

    auto bar = makeBar();
    bar->show(window);
    bar->dismiss();
    // dismiss() only queues the work, so nothing is written until the loop runs.
    EXPECT_TRUE(journal.empty());
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(journal.front(), "willDismiss");
}

TEST_F(SnackbarViewTest, ActionRunsBeforeADismissalThatStartsAtOnce) {
    auto bar = makeBar();
    bar->show(window);
    RunLoop::main().advance(1);
    ASSERT_TRUE(AppDriver::tapView(bar->actionButton()));
    EXPECT_EQ(journal, (std::vector<std::string>{"action", "willDismiss"}));
    RunLoop::main().advance(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"action", "willDismiss", "dismiss"}));
}

TEST_F(SnackbarViewTest, LongMessagesGrowTheBarAndTheKeyboardLiftsIt) {
    auto bar = makeBar(std::string(100, 'x'));  // three lines of 7-point characters
    bar->setActionMaxWidth(120);
    bar->show(window);
    // Three lines of 17 points plus 14 make 65, against the 44 of a bar with a short message.
    EXPECT_EQ(bar->bounds().height(), 3 * 17 + 14);
    double restingBottom = bar->frame().maxY();
    EXPECT_EQ(restingBottom, 844 - 34 - 4);

    AppDriver::showKeyboard(300);
    window->layoutIfNeeded();
    // The bottom edge moves from 806 to 540: the 34 points kept free at rest are not added on top
    // of the keyboard's 300.
    EXPECT_EQ(bar->frame().maxY(), 844 - 300 - 4);
    AppDriver::hideKeyboard();
    window->layoutIfNeeded();
    EXPECT_EQ(bar->frame().maxY(), restingBottom);
}

}  // namespace
