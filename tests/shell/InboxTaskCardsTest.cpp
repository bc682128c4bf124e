/*
 * Drives the inbox page through script calls, taps and run-loop steps, then checks the cards it
 * builds, one screen for a task that a registry row can handle. A task list goes in through the
 * script's updateTasks; the page makes the screens, stacks them with top margins and carries
 * expansion states from one build to the next. The fixture registers test doubles for five screen
 * classes before it pushes the page, so tests can read which row made a screen, its task index and
 * its finished toggles. Expectations depend on time: margins are checked right after a change,
 * while frames and finished animations are read after the run loop has moved on.
 */
#include <gtest/gtest.h>

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/InboxViewState.h"
#include "app/pagecore/ViewManager.h"
#include "app/shell/TabBarController.h"
#include "app/uikit/TallyvaneLoadingSpinner.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/components/floatingbutton/FloatingActionButton.h"
#include "platform/components/morphingicons/MorphingIconButton.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/CGContext.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIScrollView.h"
#include "tests/inbox/InboxTaskDouble.h"
#include "tests/shell/InboxPageFixture.h"

namespace {
// Three dismissible "Welcome" tasks; `extra` goes into the data of the task at `changed`.
std::string welcomeTasks(int changed = -1, const std::string& extra = "") {
    // The result is script source with unquoted keys, not JSON. The default -1 equals no index, so
    // all three tasks get plain data; welcomeTasks(1, "step: 2") gives T2 the data {type:
    // 'Welcome', step: 2} and leaves T1 and T3 as they were.
    std::string list;
    for (int i = 0; i < 3; ++i) {
        std::string data = "{type: 'Welcome'" + (i == changed ? ", " + extra : "") + "}";
        list += (i ? ", " : "") + std::string("{taskID: 'T") + std::to_string(i + 1) +
                "', title: 'Hello', message: 'there', isDismissible: true, data: " + data + "}";
    }
    // Callers may rely on the opening bracket being the first character: the scan card test cuts
    // it off to put another task in front.
    return "[" + list + "]";
}
}  // namespace

class InboxTaskCardsTest : public InboxPageFixture {
protected:
    // The doubles are registered before the page is pushed, because a row whose class is not
    // registered yields no screen. A failed assertion here also keeps the test body from running.
    void SetUp() override {
        InboxPageFixture::SetUp();
        doubles = InboxTaskDouble::registerUnder(
            {"WelcomeInboxTaskViewController", "TextViewInboxTaskViewController",
             "SingleButtonInboxTaskViewController", "CompanySizeInboxTaskViewController",
             "CapturelyInboxTaskViewController"});
        inbox = pushInbox();
        ASSERT_NE(inbox, nullptr);
    }
    // The base class tears down first, while the registrations are still in force; they are
    // released only afterwards.
    void TearDown() override {
        InboxPageFixture::TearDown();
        doubles.clear();
    }

    // The index counts the cards that were made, not the tasks in the list, so it can differ from
    // taskIndex(). An index past the end throws, and a screen that is not a double comes back as
    // null, which card() would dereference.
    std::shared_ptr<InboxTaskDouble> screen(std::size_t i) const {
        return std::dynamic_pointer_cast<InboxTaskDouble>(inbox->inboxTaskViewControllers().at(i));
    }
    // Looked up anew on each call, so after a rebuild it returns the new card and not the one a
    // test saw earlier.
    std::shared_ptr<GenericInboxTask> card(std::size_t i) const { return screen(i)->genericInboxTask(); }
    // The constants of the cards' top constraints, e.g. "15 5 5".
    std::string gaps() const {
        // One number per card, in card order: the first is the gap above the first card, the
        // others lie between neighbours. Fractions are cut off by the cast.
        std::string text;
        for (const auto& margin : inbox->taskTopMargins()) {
            text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(margin->constant()));
        }
        return text;
    }
    // Which cards are expanded, e.g. "-+-".
    std::string expansions() const {
        std::string text;
        for (std::size_t i = 0; i < inbox->inboxTaskViewControllers().size(); ++i)
            text += card(i)->isExpanded() ? "+" : "-";
        return text;
    }
    // The text is spliced into the script unquoted, so a list may also hold things JSON cannot,
    // such as a function.
    void updateTasks(const std::string& tasks) { eval("model({updateTasks: {tasks: " + tasks + "}})"); }

    // Keeps the registrations alive for the length of a test.
    std::vector<std::unique_ptr<ScopedClassRegistration>> doubles;
};

TEST_F(InboxTaskCardsTest, CardsExpandOnHeaderTapsDismissOnceAndKeepTheirStateAcrossRebuilds) {
    eval("model({setOnTaskDismiss: '_function#0'}, [record('dismiss')])");
    updateTasks(welcomeTasks());
    ASSERT_EQ(inbox->inboxTaskViewControllers().size(), 3u);
    // Frames are valid once layout has run, so settle() comes before the geometry checks.
    settle();
    EXPECT_EQ(expansions(), "---");
    EXPECT_EQ(gaps(), "15 5 5");
    auto content = inbox->contentView();
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(screen(i)->rowClass, "WelcomeInboxTaskViewController");
        EXPECT_EQ(screen(i)->taskIndex(), i);
        EXPECT_EQ(screen(i)->view()->superview(), content);
        EXPECT_EQ(screen(i)->view()->frame().minX(), 10);
        EXPECT_EQ(screen(i)->view()->frame().maxX(), content->frame().width() - 10);
        EXPECT_EQ(screen(i)->view()->frame().height(), 60);  // the header alone
    }
    EXPECT_EQ(screen(0)->view()->frame().minY(), 15);
    EXPECT_EQ(screen(1)->view()->frame().minY(), screen(0)->view()->frame().maxY() + 5);
    EXPECT_EQ(screen(2)->view()->frame().minY(), screen(1)->view()->frame().maxY() + 5);
    // With collapsed cards of 60 the column adds up to 15 + 60 + 5 + 60 + 5 + 60 = 205, and the
    // content ends 10 lower, at 215.
    EXPECT_EQ(screen(2)->view()->frame().maxY(), content->frame().height() - 10);

    // A tap on the second card's header.
    ASSERT_TRUE(AppDriver::tapView(card(1)->taskTitleContainerView()));
    // The state flips at once with the tap, and so do the margins on both sides of the card; the
    // body follows in a later stage, which is why its alpha is still 0 here.
    EXPECT_EQ(expansions(), "-+-");
    EXPECT_EQ(gaps(), "15 15 15");
    EXPECT_FALSE(card(1)->titleCaretButton()->isHidden());
    EXPECT_TRUE(card(1)->titleCaretButton()->wasLastIconChangeAnimated());
    EXPECT_EQ(card(1)->taskContentView()->alpha(), 0);
    RunLoop::main().advance(0.25);  // the first animation is over, the body fades in
    EXPECT_EQ(card(1)->taskContentView()->alpha(), 1);
    // The body's alpha already reads 1, yet the toggle counts as finished only when the second
    // animation has ended.
    EXPECT_EQ(screen(1)->finishedToggles, 0);
    settle();
    EXPECT_EQ(screen(1)->finishedToggles, 1);
    // Expanded: the header, then the body down to the card's bottom.
    auto body = card(1)->taskContentView();
    EXPECT_EQ(body->frame().minY(), card(1)->taskTitleContainerView()->frame().maxY());
    EXPECT_GT(body->frame().height(), 0);
    EXPECT_EQ(screen(1)->view()->frame().height(), body->frame().maxY());
    EXPECT_EQ(screen(2)->view()->frame().minY(), screen(1)->view()->frame().maxY() + 15);

    auto dismiss = card(1)->dismissButton();
    ASSERT_TRUE(AppDriver::tapView(dismiss));
    // The second tap is still delivered, but must cause neither a second event nor a second log
    // line. The 1 in "dismiss:1" is the zero-based index of T2.
    ASSERT_TRUE(AppDriver::tapView(dismiss));
    EXPECT_EQ(events(), "dismiss:1");
    EXPECT_EQ(countLogged("[info] Tapped the dismiss button for task T2 at index 1"), 1);
    EXPECT_EQ(expansions(), "-+-");  // a tap on the body's control does not toggle

    // The same list again: new screens, same states.
    auto before = screen(1);
    updateTasks(welcomeTasks());
    EXPECT_NE(screen(1), before);
    EXPECT_EQ(expansions(), "-+-");
    EXPECT_EQ(gaps(), "15 15 15");

    // A changed value inside one task's data collapses only that card.
    ASSERT_TRUE(AppDriver::tapView(card(0)->taskTitleContainerView()));
    settle();
    EXPECT_EQ(expansions(), "++-");
    updateTasks(welcomeTasks(1, "step: 2"));
    EXPECT_EQ(expansions(), "+--");
    // Card 0 is open and holds the gap below it at 15, while cards 1 and 2 are both closed now, so
    // the gap between them drops to 5.
    EXPECT_EQ(gaps(), "15 15 5");
    // One state per current task: the entry for the earlier form of T2 does not linger beside the
    // new one.
    EXPECT_EQ(inbox->inboxTaskViewControllersState().size(), 3u);
}

TEST_F(InboxTaskCardsTest, TheRegistryPicksTheFirstRowThatHandlesATask) {
    const auto& rows = inbox->taskViewDescriptors();
    // The checks below address rows by position, and position matters because the first match
    // wins. Adding or moving a row means adjusting these indexes.
    ASSERT_EQ(rows.size(), 45u);
    EXPECT_EQ(rows.front().type(), "Welcome");
    EXPECT_EQ(rows[22].klass(), "CardReconciliationInboxTaskViewController");
    // Two neighbouring rows may lead to the same class, so a class name does not identify a single
    // row.
    EXPECT_EQ(rows[34].klass(), rows[35].klass());
    EXPECT_EQ(rows[39].klass(), rows[40].klass());
    EXPECT_EQ(rows.back().klass(), "VerticalMultipleChoiceInboxTaskViewController");

    // A row can match by taskID or by the type inside data. The fourth case fits Welcome by its
    // type, and row 0 wins despite the taskID. Matching respects case, and a number as type or a
    // plain string as data finds no row.
    struct Case {
        const char* task;
        const char* rowClass;  // empty: no screen
    } cases[] = {
        {R"({"taskID":"OneTextArea"})", "TextViewInboxTaskViewController"},
        {R"({"data":{"type":"SingleChoice"}})", "SingleButtonInboxTaskViewController"},
        {R"({"taskID":"abc-123","data":{"type":"CompanySize"}})", "CompanySizeInboxTaskViewController"},
        {R"({"taskID":"MultipleChoice","data":{"type":"Welcome"}})", "WelcomeInboxTaskViewController"},
        {R"({"taskID":"welcome","data":{"type":"WELCOME"}})", ""},
        {R"({"taskID":1,"data":{"type":39}})", ""},
        {R"({"data":"Welcome"})", ""},
        // A row whose class nobody registered leaves the task without a screen.
        {R"({"taskID":"OneTextInput"})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        auto made = std::dynamic_pointer_cast<InboxTaskDouble>(
            inbox->makeTaskViewController(*Value::parseJSON(c.task)));
        EXPECT_EQ(made ? made->rowClass : "", c.rowClass);
        if (made) {
            // Making a screen must not load its view yet.
            EXPECT_FALSE(made->isViewLoaded());
        }
    }
    auto task = *Value::parseJSON(R"({"taskID":"OneTextArea"})");
    // Both results live until the comparison is done, so different addresses prove that each call
    // makes a new screen.
    EXPECT_NE(inbox->makeTaskViewController(task), inbox->makeTaskViewController(task));
}

TEST_F(InboxTaskCardsTest, ATaskWithoutAScreenIsLoggedAndTheOthersKeepTheirIndexesAndGaps) {
    updateTasks(
        "[{taskID: 'A', data: {type: 'Welcome'}}, {taskID: 'B', data: {type: 'Unknown'}}, "
        "{taskID: 'C', data: {type: 'Welcome'}}]");
    EXPECT_TRUE(
        logged("[alrt] Unable to find InboxTaskViewController to handle task: "
               "'{\"taskID\":\"B\",\"data\":{\"type\":\"Unknown\"}}'"));
    ASSERT_EQ(inbox->inboxTaskViewControllers().size(), 2u);
    EXPECT_EQ(screen(0)->taskIndex(), 0u);
    // The task index stays the position in the list: C is the second card but the third task,
    // hence 2. The gaps, in contrast, are worked out between cards that exist, as if B were not
    // there.
    EXPECT_EQ(screen(1)->taskIndex(), 2u);
    EXPECT_EQ(gaps(), "15 5");
    settle();
    EXPECT_EQ(screen(1)->view()->frame().maxY(), inbox->contentView()->frame().height() - 10);

    inbox->toggleTaskExpansion(screen(1));
    EXPECT_EQ(gaps(), "15 15");
    inbox->toggleTaskExpansion(screen(0));
    inbox->toggleTaskExpansion(screen(1));
    // Card 1 is closed again, but card 0 is open, so the gap they share stays at 15. It falls to 5
    // only when both are closed.
    EXPECT_EQ(gaps(), "15 15");
    inbox->toggleTaskExpansion(screen(0));
    EXPECT_EQ(gaps(), "15 5");

    // Only unhandled tasks: no cards, nothing else to do.
    updateTasks("[{taskID: 'B'}]");
    EXPECT_TRUE(inbox->inboxTaskViewControllers().empty());
    // The two cards of the previous list must be gone from the view as well as from the list of
    // screens.
    EXPECT_TRUE(inbox->contentView()->subviews().empty());
}

// Each toggle may change the gap above the card and the one below it, and both depend on the
// neighbour too. The first gap is 15 in every state.
TEST_F(InboxTaskCardsTest, GapsAreFifteenBesideAnExpandedCardAndFiveBetweenCollapsedOnes) {
    updateTasks(welcomeTasks());
    EXPECT_EQ(gaps(), "15 5 5");
    inbox->toggleTaskExpansion(screen(1));
    EXPECT_EQ(gaps(), "15 15 15");
    inbox->toggleTaskExpansion(screen(1));
    EXPECT_EQ(gaps(), "15 5 5");

    inbox->toggleTaskExpansion(screen(0));
    EXPECT_EQ(gaps(), "15 15 5");
    inbox->toggleTaskExpansion(screen(1));
    EXPECT_EQ(gaps(), "15 15 15");
    // Closing card 1 beside the open card 0 lowers only the gap below it, where both neighbours
    // are now closed.
    inbox->toggleTaskExpansion(screen(1));
    EXPECT_EQ(gaps(), "15 15 5");

    // The last card changes only the gap above it; states applied by a rebuild give the gaps.
    inbox->toggleTaskExpansion(screen(2));
    EXPECT_EQ(gaps(), "15 15 15");
    updateTasks(welcomeTasks());
    // The middle card is closed, yet both gaps around it are 15, one owing to card 0 and the other
    // to card 2.
    EXPECT_EQ(expansions(), "+-+");
    EXPECT_EQ(gaps(), "15 15 15");
}

TEST_F(InboxTaskCardsTest, TheForcedOpeningWaitsForTasksScrollsToTheTopAndOpensTheFirstCardOnce) {
    // An empty list has no card to open, so the request stays pending until a later update brings
    // tasks, even if that update does not repeat the flag.
    eval("model({updateTasks: {tasks: [], shouldForceExpandFirstTask: true}})");
    settle();
    EXPECT_TRUE(inbox->shouldForceExpandFirstTask());

    auto scroll = inbox->inboxScrollView();
    scroll->setContentOffset(CGPoint{0, 40});
    updateTasks(welcomeTasks());
    // The update uses up the request at once, but the work comes in stages: the next run-loop pass
    // scrolls to the top, and the card opens after a further delay that 0.21 seconds covers.
    EXPECT_FALSE(inbox->shouldForceExpandFirstTask());
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 40}));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 0}));
    EXPECT_EQ(expansions(), "---");
    RunLoop::main().advance(0.21);
    EXPECT_EQ(expansions(), "+--");
    settle();

    // A first card already open stays open; without the flag nothing opens.
    eval("model({updateTasks: {tasks: " + welcomeTasks() + ", shouldForceExpandFirstTask: true}})");
    settle();
    EXPECT_EQ(expansions(), "+--");
    // The rebuilt screen got its open state without a toggle, and the forced opening did not add
    // one, so the count on this new screen is still 0.
    EXPECT_EQ(screen(0)->finishedToggles, 0);
    inbox->toggleTaskExpansion(screen(0));
    settle();
    updateTasks(welcomeTasks());
    settle();
    EXPECT_EQ(expansions(), "---");
}

// The first two tasks share an ID and the third has none, which covers both a duplicate and a
// missing key.
TEST_F(InboxTaskCardsTest, OperationsReachTheFirstMatchingCardOnly) {
    updateTasks(
        "[{taskID: 'X', title: 'One', message: 'a', data: {type: 'Welcome'}}, "
        "{taskID: 'X', title: 'Two', message: 'b', data: {type: 'Welcome'}}, "
        "{title: 'No id', message: 'c', isDismissible: true, data: {type: 'Welcome'}}]");
    ASSERT_EQ(inbox->inboxTaskViewControllers().size(), 3u);
    EXPECT_EQ(inbox->taskViewController(std::optional<std::string>("X")), screen(0));
    // No ID matches the card whose task has no ID, not simply the first card. The script calls
    // below that leave out taskID reach card 2 in the same way.
    EXPECT_EQ(inbox->taskViewController(std::nullopt), screen(2));
    EXPECT_EQ(inbox->taskViewController(std::optional<std::string>("Y")), nullptr);

    EXPECT_EQ(evalString("call('startTaskLoadingSpinner', {taskID: 'X'})"), "true");
    EXPECT_TRUE(card(0)->loadingSpinnerView()->isAnimating());
    EXPECT_FALSE(card(1)->loadingSpinnerView()->isAnimating());
    eval("call('startTaskLoadingSpinner', {})");
    EXPECT_TRUE(card(2)->loadingSpinnerView()->isAnimating());
    eval("call('stopTaskLoadingSpinner', {taskID: 'X'})");
    settle();
    EXPECT_TRUE(card(0)->loadingSpinnerView()->isHidden());
    EXPECT_FALSE(card(0)->loadingSpinnerView()->isAnimating());

    EXPECT_EQ(evalString("model({updateTaskData: {taskID: 'X', data: {type: 'Welcome', violations: []}}})"),
              "true");
    // The icon shows although the violations array is empty: its presence in the data is enough.
    EXPECT_EQ(card(0)->violationIconView()->alpha(), 1);
    EXPECT_EQ(card(1)->violationIconView()->alpha(), 0);
    EXPECT_EQ(screen(0)->task()->find("data")->toJSON(), R"({"type":"Welcome","violations":[]})");
    // The new data goes to the screen's task alone; the page's own list keeps the value it was
    // given.
    EXPECT_EQ(inbox->tasks().asArray()[0].find("data")->toJSON(), R"({"type":"Welcome"})");
    // The value is stored as it came.
    eval("model({updateTaskData: {taskID: 'X', data: 'plain'}})");
    EXPECT_EQ(screen(0)->task()->find("data")->toJSON(), R"("plain")");
    EXPECT_EQ(card(0)->violationIconView()->alpha(), 0);
    eval("model({updateTaskData: {taskID: 'Z', data: {}}})");

    // After a dismissal, enabling the task again leaves its dismiss control disabled.
    auto dismiss = card(2)->dismissButton();
    ASSERT_TRUE(AppDriver::tapView(card(2)->taskTitleContainerView()));
    settle();
    ASSERT_TRUE(AppDriver::tapView(dismiss));
    // A task without an ID appears as Unknown in the log.
    EXPECT_TRUE(logged("[info] Tapped the dismiss button for task Unknown at index 2"));
    EXPECT_FALSE(dismiss->isEnabled());
    eval("call('toggleTaskInteraction', {shouldEnableTask: false})");
    // Interaction is switched on the container around the controls, whereas the dismissal has
    // disabled the button itself. Turning the container on again must not revive a button that was
    // already used.
    EXPECT_FALSE(card(2)->taskContentBottomView()->isUserInteractionEnabled());
    eval("call('toggleTaskInteraction', {shouldEnableTask: true})");
    EXPECT_TRUE(card(2)->taskContentBottomView()->isUserInteractionEnabled());
    EXPECT_FALSE(dismiss->isEnabled());
    eval("call('toggleTaskInteraction', {taskID: 'X', shouldEnableTask: false})");
    EXPECT_FALSE(card(0)->dismissButton()->isEnabled());
    // Card 1 has the same ID but comes second, so the call does not touch it.
    EXPECT_TRUE(card(1)->dismissButton()->isEnabled());
}

TEST_F(InboxTaskCardsTest, ScrollingTheScanCardWithoutATabBarDoesNothingElse) {
    // No scan task, or no tab bar: nothing happens.
    updateTasks(welcomeTasks());
    inbox->inboxScrollView()->setContentOffset(CGPoint{0, 500});
    // Dropping the first character of the welcome list removes its bracket, so the scan task can
    // open the array and the rest closes it.
    updateTasks("[{taskID: 'Capturely', data: {type: 'Capturely'}}, " + welcomeTasks().substr(1));
    ASSERT_EQ(screen(0)->rowClass, "CapturelyInboxTaskViewController");
    inbox->inboxScrollView()->setContentOffset(CGPoint{0, 900});

    // Without a tab bar nothing else happens; tests/shell/InboxScanCardTest scrolls the card out
    // of view under the signed-in page tree's tab bar.
    EXPECT_EQ(ViewManager::getTabBarController(), nullptr);
}

TEST_F(InboxTaskCardsTest, ATabletRotationRebuildsTheCardsInTheirStatesOnTheNextPass) {
    // The page from SetUp was pushed before the idiom changed, so a new one is pushed that starts
    // out on a tablet.
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Pad);
    inbox = pushInbox();
    ASSERT_NE(inbox, nullptr);
    // A script function outside "data" does not stop the rebuild.
    updateTasks(
        "[{taskID: 'T1', data: {type: 'Welcome'}}, {taskID: 'T2', onOpen: function () {}, data: {type: "
        "'Welcome'}}]");
    ASSERT_EQ(inbox->inboxTaskViewControllers().size(), 2u);
    inbox->toggleTaskExpansion(screen(1));
    settle();
    auto before = screen(1);

    NSNotificationCenter::defaultCenter().postNotificationName(UIDeviceOrientationDidChangeNotification);
    // The notification only schedules the rebuild: the old screen is still in place until the run
    // loop makes its next pass. The local copy also keeps that screen alive for the later
    // comparison.
    EXPECT_EQ(screen(1), before);
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(inbox->inboxTaskViewControllers().size(), 2u);
    EXPECT_NE(screen(1), before);
    EXPECT_EQ(expansions(), "-+");
    EXPECT_EQ(gaps(), "15 15");
    // The tap area must span the rebuilt card's full width, or part of the header would not react.
    EXPECT_EQ(screen(1)->openCloseTapAreaView()->frame().width(), screen(1)->view()->frame().width());
}

// A person waiting on a task sees its spinner turn where the avatar was: the spinner paints the
// whole ring in its secondary colour (white) and the turning half in its primary one (the brand
// green), each filled and outlined with the default line.
TEST_F(InboxTaskCardsTest, APlayedTaskSpinnerPaintsItsRingAndItsHalfRing) {
    updateTasks(welcomeTasks());
    settle();
    eval("call('startTaskLoadingSpinner', {taskID: 'T1'})");
    // The frames checked in the dump share a centre: 19 + 16 and 13 + 22 both give 35 across, 14 +
    // 16 and 8 + 22 both give 30 down.
    auto dumps = play("dump\n");
    ASSERT_EQ(dumps.size(), 1u);
    auto spinner = card(0)->loadingSpinnerView();
    ASSERT_TRUE(spinner->isAnimating());
    // The first card's spinner shows over its avatar, the others' are hidden.
    EXPECT_NE(dumps[0].find("    UIImageView frame=(19,14,32,32)\n" + std::string(20, ' ') +
                            "TallyvaneLoadingSpinner frame=(13,8,44,44)\n"),
              std::string::npos)
        << dumps[0];

    CGContext drawing;
    // drawRect paints into the current context, so the recording one is pushed around the call and
    // popped right after it.
    UIGraphicsPushContext(&drawing);
    spinner->drawRect(spinner->bounds());
    UIGraphicsPopContext();
    using Kind = CGContext::OperationKind;
    // The order counts, since later operations paint over earlier ones: the half ring has to come
    // after the full ring to be seen.
    std::vector<std::pair<Kind, std::shared_ptr<UIColor>>> expected{
        {Kind::Fill, UIColor::whiteColor()},
        {Kind::Stroke, UIColor::whiteColor()},
        {Kind::Fill, UIColorTallyvane::brandGreen()},
        {Kind::Stroke, UIColorTallyvane::brandGreen()}};
    const auto& painted = drawing.operations();
    // Stops the test on a different count, because the loop indexes both lists with the same
    // number.
    ASSERT_EQ(painted.size(), expected.size());
    for (std::size_t i = 0; i < painted.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(painted[i].kind, expected[i].first);
        EXPECT_TRUE(painted[i].color->isEqual(*expected[i].second));
        if (painted[i].kind == Kind::Stroke) {
            EXPECT_EQ(painted[i].lineWidth, 1);
        }
    }
    // The 44-point ring of 2 points, 2 inside its circle; the half ring covers the lower half.
    EXPECT_EQ(painted[0].rect, CGRect(2, 2, 40, 40));
    // 22 is the middle of the 44-point bounds, and 42 is the ring's own bottom edge, 2 + 40.
    EXPECT_GT(painted[2].rect.minY(), 22);
    EXPECT_EQ(painted[2].rect.maxY(), 42);
}
