/*
 * Feeds a Capturely task to the Inbox page through script and checks how the card's own scan
 * button and the tab bar's floating button take turns being shown. SetUp builds the page tree and
 * keeps the tab bar and its button; scanCard then replaces the whole task list and hands back the
 * first card's controller. The tests toggle, scroll, tap or post notifications, and read the
 * result from the views or from the script arrays submits and dismissals. Script calls are
 * followed by settle before their effects are read.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/tasks/AnimatedInboxCapturelyButton.h"
#include "app/inbox/tasks/CapturelyInboxTaskViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/shell/GenericTabViewController.h"
#include "app/shell/TabBarController.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "platform/components/floatingbutton/FloatingActionButton.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/shell/InboxPageFixture.h"

namespace {
// The signed-in page tree with an Inbox page in the tab "inbox"; the scripts keep every
// submission as [index, value] and every dismissal's index.
class InboxScanCardTest : public InboxPageFixture {
protected:
    void SetUp() override {
        InboxPageFixture::SetUp();
        writeResource("inbox_cly_image.png", *ImageCodec::encodePNG(ImageBitmap(40, 20)));
        writeResource("capturely.png", *ImageCodec::encodePNG(ImageBitmap(25, 25)));
        // The page id is known to the script alone, so onCreate stores it in ids.inbox for the
        // lookup below. Submitted values arrive as JSON text and are parsed here, so that
        // submits() can print the whole list as one JSON string.
        eval(R"(
            nav('pushSlidingMenuPage', {viewName: 'SlidingMenuView', name: 'SlidingMenuView'}, {});
            nav('pushPageForSlidingMenu', {viewName: 'InboxView', name: 'InboxController'},
                {onCreate: function (id) { ids.inbox = id; }});
            var submits = [], dismissals = [];
            model({setOnTaskSubmit: '_function#0'}, [function (i, json) { submits.push([i, JSON.parse(json)]); }]);
            model({setOnTaskDismiss: '_function#0'}, [function (i) { dismissals.push(i); }]);
        )");
        settle();
        tabBar = TabBarController::main();
        ASSERT_NE(tabBar, nullptr);
        fab = tabBar->capturelyFloatingActionButton();
        ASSERT_NE(fab, nullptr);
        // The script number comes back as a double and is converted to the integer id. A page of
        // another class would make the cast null and stop the test at the next assertion.
        inbox =
            std::dynamic_pointer_cast<InboxViewController>(ViewManager::sharedInstance().viewControllerWithId(
                static_cast<std::uint64_t>(eval("ids.inbox").toDouble())));
        ASSERT_NE(inbox, nullptr);
        ASSERT_EQ(ViewManager::selectedTabPage(), tabBar->tabWithName("inbox"));
    }
    void TearDown() override {
        // These references are dropped before the base fixture takes the page tree down, so they
        // don't keep the tab bar or its button alive through that.
        tabBar.reset();
        fab.reset();
        InboxPageFixture::TearDown();
    }

    // The scan card alone, with the data's extra keys given as script text.
    std::shared_ptr<CapturelyInboxTaskViewController> scanCard(const std::string& extra = "") {
        // The extra text is spliced in straight after the type, so it must be empty or begin with
        // a comma: ", dismissButtonText: 'Later'" gives data: {type: 'Capturely',
        // dismissButtonText: 'Later'}. The task ID is the same on every call, which a later test
        // uses to get a new card that starts expanded.
        eval(
            "model({updateTasks: {tasks: [{taskID: 'Capturely', title: 'Scan', message: 'Go', isDismissible: "
            "true, "
            "data: {type: 'Capturely'" +
            extra + "}}]}})");
        settle();
        auto tasks = inbox->inboxTaskViewControllers();
        // Null when the list is empty or its first task has another controller class.
        return tasks.empty() ? nullptr
                             : std::dynamic_pointer_cast<CapturelyInboxTaskViewController>(tasks[0]);
    }
    void toggle(const std::shared_ptr<CapturelyInboxTaskViewController>& task) {
        inbox->toggleTaskExpansion(task);
    }
    // Runs the clock in small steps until a running animation of the view lasts that long.
    static std::optional<UIViewAnimationRecord> awaitAnimation(const std::shared_ptr<UIView>& view,
                                                               double duration) {
        // At most 100 steps of 0.01, so one second of run loop time. The records are searched
        // before the clock moves, so an animation already under way is returned at once. Durations
        // are compared exactly, and callers have to pass the very value the animation was started
        // with.
        for (int step = 0; step < 100; ++step) {
            for (const auto& record : UIViewAnimator::shared().runningAnimations()) {
                if (record.view.lock() == view && record.duration == duration) return record;
            }
            RunLoop::main().advance(0.01);
        }
        return std::nullopt;
    }
    static double width(const std::shared_ptr<CapturelyInboxTaskViewController>& task) {
        // Reads the constraint and not the frame, so a new target width is seen before layout or
        // an animation has brought the view there.
        return task->button()->containerWidthConstraint()->constant();
    }
    std::string submits() { return evalString("JSON.stringify(submits)"); }

    std::shared_ptr<TabBarController> tabBar;
    std::shared_ptr<FloatingActionButton> fab;
};
}  // namespace

TEST_F(InboxScanCardTest, TheCardShowsItsPictureTitleMessageAndDismissText) {
    auto task = scanCard(", dismissButtonText: 'Later'");
    ASSERT_NE(task, nullptr);
    auto card = task->genericInboxTask();
    EXPECT_EQ(task->bottomView(), card->taskContentBottomView());
    EXPECT_TRUE(task->bottomView()->clipsToBounds());
    ASSERT_NE(card->topContentHeaderImageView()->image(), nullptr);
    EXPECT_FALSE(card->topContentHeaderImageView()->isHidden());
    // 20 is the height of the picture written in SetUp; the card adds 108 to it.
    EXPECT_EQ(card->topContentHeaderImageViewHeightConstraint()->constant(), 20 + 108);
    EXPECT_FALSE(card->topTitleLabel()->isHidden());
    EXPECT_EQ(card->titleLabel()->text(), "Scan");
    ASSERT_TRUE(card->aidwrightMessageLabel()->attributedText());
    EXPECT_EQ(card->aidwrightMessageLabel()->attributedText()->string(), "Go");
    EXPECT_EQ(card->dismissButton()->titleForState(UIControlStateNormal), "Later");
    EXPECT_TRUE(task->button()->isHidden());
    EXPECT_EQ(task->button()->superview(), task->bottomView());

    // A missing text and one that is not a string both leave the dismiss button without a title.
    for (const char* extra : {"", ", dismissButtonText: 3"}) {
        task = scanCard(extra);
        EXPECT_EQ(task->genericInboxTask()->dismissButton()->titleForState(UIControlStateNormal), "")
            << extra;
    }
    // Each card is laid out in the page, not at the size of a view of its own, before its
    // button is measured: no constraint had to be broken.
    auto lines = SystemLog::lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("Unable to simultaneously satisfy constraints") !=
                                       std::string::npos;
                            }),
              0);
}

TEST_F(InboxScanCardTest, ScrollingTheScanCardOutOfViewShowsTheTabBarsScanButton) {
    auto task = scanCard();
    ASSERT_NE(task, nullptr);
    settle();
    auto scroll = inbox->inboxScrollView();
    // Hidden by hand, so that its showing again below can come from the scrolling alone.
    fab->setHidden(true);
    scroll->setContentOffset(CGPoint{0, 10});  // the card still shows
    EXPECT_TRUE(fab->isHidden());
    double below = task->view()->frame().maxY();
    scroll->setContentOffset(CGPoint{0, below + 1});
    EXPECT_FALSE(fab->isHidden());
    // Scrolling back does not hide it from here.
    scroll->setContentOffset(CGPoint{0, 0});
    EXPECT_FALSE(fab->isHidden());
}

TEST_F(InboxScanCardTest, OpeningOnTheInboxTabFliesTheFloatingButtonOntoTheCardAndClosingBringsItBack) {
    auto task = scanCard();
    auto button = task->button();
    // Taken before the toggle, because the flight moves the button and it has to end up in this
    // same frame.
    const CGRect rested = fab->frame();
    ASSERT_FALSE(fab->isHidden());
    const double bottomWidth = task->bottomView()->frame().width();
    // Keeps the open and closed widths apart: with a bottom area of 90, the open width 90 - 40
    // would equal the closed width of 50.
    ASSERT_GT(bottomWidth, 100);

    toggle(task);
    auto flight = awaitAnimation(fab, 0.3);
    ASSERT_TRUE(flight);
    // Onto the small scan button: x at its middle, y one button height above its top in the window.
    CGRect small = button->frame();
    double top = button->convertRectToView(button->bounds(), nullptr).minY();
    CGPoint target{small.midX(), top - small.height()};
    // The recorded end value is a centre point, while target is the origin of the flown button,
    // hence half of its resting size is added on both axes.
    EXPECT_EQ(std::get<CGPoint>(flight->to),
              CGPoint(target.x + rested.width() / 2, target.y + rested.height() / 2));
    EXPECT_FALSE(fab->isHidden());
    EXPECT_TRUE(button->isHidden());

    // Waiting for the growth carries the clock past the flight. By then the buttons have changed
    // places: the floating one is hidden and back in its resting frame, and the card's own one is
    // showing.
    auto growth = awaitAnimation(button, 0.75);
    ASSERT_TRUE(growth);
    EXPECT_EQ(growth->delay, 0);
    EXPECT_TRUE(fab->isHidden());
    EXPECT_EQ(fab->frame(), rested);
    EXPECT_FALSE(button->isHidden());
    // The constraint holds the final width while the growth still runs; the frame is compared
    // after settling.
    EXPECT_EQ(width(task), bottomWidth - 40);
    settle();
    EXPECT_EQ(button->frame().width(), bottomWidth - 40);

    toggle(task);
    settle();
    EXPECT_FALSE(fab->isHidden());
    EXPECT_TRUE(button->isHidden());
    EXPECT_EQ(width(task), 50);
}

TEST_F(InboxScanCardTest, OnAnotherTabTheButtonShowsAtOnceAndACardStartingOpenShowsItWider) {
    auto task = scanCard();
    const double bottomWidth = task->bottomView()->frame().width();
    ASSERT_TRUE(tabBar->setSelectTabWithName("expenses"));
    fab->setHidden(true);
    // Two toggles leave the card closed again, so the third one after the loop is what opens it.
    // With the Inbox tab not selected, closing neither hides the card's button nor brings the
    // floating one back.
    for (int i = 0; i < 2; ++i) {  // open, then close
        SCOPED_TRACE(i);
        toggle(task);
        settle();
        EXPECT_FALSE(task->button()->isHidden());
        EXPECT_EQ(width(task), bottomWidth - 40);
        EXPECT_TRUE(fab->isHidden());
    }
    fab->setHidden(false);
    toggle(task);
    settle();
    ASSERT_TRUE(task->genericInboxTask()->isExpanded());

    // The same task again: the new card starts open and shows its button before any toggle, at
    // the width its bottom area has in the page (not the width of the screen).
    const CGRect screen = UIScreen::mainScreen().bounds();
    // The screen is wider just while the new card is made, so a width taken from the screen
    // instead of the bottom area would be off. It is restored before the checks.
    UIScreen::mainScreen().setBounds(CGRect(0, 0, screen.width() + 30, screen.height()));
    auto reopened = scanCard();
    UIScreen::mainScreen().setBounds(screen);
    ASSERT_NE(reopened, task);
    ASSERT_TRUE(reopened->genericInboxTask()->isExpanded());
    EXPECT_FALSE(reopened->button()->isHidden());
    // A card that starts open takes 60 off the bottom area's width, where a toggled one takes 40.
    EXPECT_EQ(width(reopened), bottomWidth - 60);
    EXPECT_FALSE(fab->isHidden());
}

TEST_F(InboxScanCardTest, AnswersAndLeavingThePageShowTheFloatingButtonAgain) {
    auto task = scanCard();
    toggle(task);
    settle(2);
    ASSERT_TRUE(fab->isHidden());
    ASSERT_TRUE(AppDriver::tapView(task->button()->button()));
    EXPECT_EQ(submits(), R"([[0,{"value":0}]])");
    EXPECT_FALSE(fab->isHidden());

    // A page push, a page from the side menu or the app going away: the card's button stays.
    const std::function<void()> leaves[] = {
        [] { NSNotificationCenter::defaultCenter().postNotificationName("WillPushNewPage"); },
        [] { NSNotificationCenter::defaultCenter().postNotificationName("WillSetActivePageForSlidingMenu"); },
        [] { AppDriver::enterBackground(); },
    };
    for (const auto& leave : leaves) {
        // Hidden again on each pass, so that every way of leaving has to show it by itself.
        fab->setHidden(true);
        leave();
        EXPECT_FALSE(fab->isHidden());
        EXPECT_FALSE(task->button()->isHidden());
        EXPECT_EQ(width(task), task->bottomView()->frame().width() - 40);
    }
    // The last way of leaving put the app in the background, and the tap below needs it in front.
    AppDriver::enterForeground();

    fab->setHidden(true);
    ASSERT_TRUE(AppDriver::tapView(task->genericInboxTask()->dismissButton()));
    EXPECT_FALSE(fab->isHidden());
    EXPECT_TRUE(logged("Tapped the dismiss button for task Capturely at index 0"));
    EXPECT_EQ(evalString("JSON.stringify(dismissals)"), "[0]");
    // Dismissing reports through its own callback and adds nothing to the submissions.
    EXPECT_EQ(submits(), R"([[0,{"value":0}]])");

    // Once the card has gone, the notifications reach no one.
    std::weak_ptr<CapturelyInboxTaskViewController> gone = task;
    // The test's own reference has to go as well as the page's, or the weak pointer could not
    // expire.
    task.reset();
    eval("model({updateTasks: {tasks: []}})");
    settle();
    ASSERT_TRUE(gone.expired());
    fab->setHidden(true);
    NSNotificationCenter::defaultCenter().postNotificationName("WillPushNewPage");
    EXPECT_TRUE(fab->isHidden());
}
