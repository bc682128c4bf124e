/*
 * Launches the shell with a small script and follows a snackbar from the command that asks for it
 * to the callback that ends it. A request waits in the SnackbarQueue, one bar at a time is put
 * into the key window, and its end adds "success:" or "failure:" and the message to the scripts'
 * calls list. Time is moved by hand: the bar appears once the main run loop runs, and advance
 * carries it through its ten seconds and its slide-out. Some tests change the window level, the
 * booted flag or the service locator to reach the refusals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/hybrid/ReactNativeManager.h"
#include "app/runtime/ServiceLocator.h"
#include "app/uikit/SnackbarQueue.h"
#include "app/uikit/SnackbarWrapper.h"
#include "platform/components/snackbar/SnackbarView.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIApplicationNotifications.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITouch.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/ShellAppFixture.h"

namespace {

// show(message, action) asks for a snackbar whose callbacks append "success:<message>" or
// "failure:<message>" to calls.
constexpr const char* kScripts = R"(
var calls = [];
var record = function (name) { return function () { calls.push(name); }; };
var show = function (message, action) {
    return davoCall('davoShowSnackbar', message, action || 'Undo',
                    record('success:' + message), record('failure:' + message));
};
var main = function () {};
)";

// 60 characters: two lines of the 14-point message beside a short action, a 48-point bar.
const std::string kTwoLineMessage = "Your expense was deleted and it will leave the report for now";

// The app launched as on a device (its window, its window tap watching and the snackbar
// queue of the program entry), with snackbars asked for by real scripts.
class SnackbarTest : public ShellAppFixture {
protected:
    // The script has to be written before launchApp, since the launch is what runs it; show,
    // record and calls exist for the tests only after that.
    void SetUp() override {
        ShellAppFixture::SetUp();
        writeResource("app/main.js", kScripts);
        launchApp();
    }

    void TearDown() override {
        // The flag sits in a shared manager and makes the show command refuse. Resetting it here
        // covers a test that stops halfway, so that the tests after it can still show bars.
        ReactNativeManager::shared().setBooted(false);
        // The main operation queue outlives the test: leave nothing in it.
        if (serviceLocator) serviceLocator->resolve<SnackbarQueue>()->clear();
        // Settling after clear lets a bar that was showing finish leaving while the app still
        // stands; only then does the base class take it down.
        settle();
        ShellAppFixture::TearDown();
    }

    // Looked up in the current locator at each call. A test that swaps the locator has to keep its
    // own pointer to the queue first.
    static std::shared_ptr<SnackbarQueue> queue() { return serviceLocator->resolve<SnackbarQueue>(); }
    // Goes by key window and not by level, so it still finds the window after a test has raised it
    // to the alert level and can lower it again.
    static std::shared_ptr<UIWindow> window() { return UIApplication::sharedApplication().keyWindow(); }

    // The bars in the window, front last.
    static std::vector<std::shared_ptr<SnackbarView>> bars() {
        std::vector<std::shared_ptr<SnackbarView>> found;
        for (const auto& view : window()->subviews()) {
            if (auto bar = std::dynamic_pointer_cast<SnackbarView>(view)) found.push_back(bar);
        }
        return found;
    }
    // Null for no bar and also for more than one, so a test that asks for a bar proves at the same
    // time that no second one is up.
    static std::shared_ptr<SnackbarView> bar() {
        auto all = bars();
        return all.size() == 1 ? all.front() : nullptr;
    }
    // Empty text in place of a null bar makes a failed comparison readable and avoids following a
    // null pointer.
    static std::string shownMessage() {
        auto shown = bar();
        return shown ? shown->messageLabel()->text() : "";
    }

    // The callbacks in the order they ran, parted by spaces. Empty text means that none has run
    // yet.
    std::string calls() { return evalString("calls.join(' ')"); }
};

TEST_F(SnackbarTest, SnackbarsShowOneAtATimeAndClearingDropsTheWaitingOnes) {
    EXPECT_EQ(evalString("show('first')"), "true");
    EXPECT_EQ(evalString("show('second')"), "true");
    // Both requests have already answered "true" by now; the answer means queued, not shown.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(shownMessage(), "first");
    EXPECT_TRUE(logged("Displaying SnackBar: first"));
    EXPECT_FALSE(logged("Displaying SnackBar: second"));

    RunLoop::main().advance(5);
    EXPECT_EQ(shownMessage(), "first");  // still within its ten seconds
    // 5 + 6 = 11 seconds, enough for the ten seconds of the first bar and its slide-out, so the
    // second has taken its place.
    RunLoop::main().advance(6);
    EXPECT_EQ(calls(), "failure:first");
    EXPECT_EQ(shownMessage(), "second");

    // One showing, two waiting: the shown one goes with its failure, the others never show.
    EXPECT_EQ(evalString("show('third')"), "true");
    EXPECT_EQ(evalString("show('fourth')"), "true");
    // The extra argument shows that the command takes no notice of what is passed to it.
    EXPECT_EQ(evalString("davoCall('davoClearQueuedSnackbars', 'ignored')"), "true");
    // Thirty seconds would have been enough for two more bars of ten seconds each, so the third
    // and fourth are truly dropped and not merely late.
    RunLoop::main().advance(30);
    EXPECT_EQ(calls(), "failure:first failure:second");
    EXPECT_TRUE(bars().empty());
    EXPECT_FALSE(logged("Displaying SnackBar: third"));
    EXPECT_FALSE(logged("Displaying SnackBar: fourth"));
    EXPECT_EQ(queue()->operationCount(), 0u);

    // Nothing queued: clearing still answers true.
    EXPECT_EQ(evalString("davoCall('davoClearQueuedSnackbars')"), "true");
}

TEST_F(SnackbarTest, UntouchedBarLeavesAfterTenSecondsWithTheFailureCallback) {
    // Both observers are set up before the request because the first posts come with the bar's
    // appearance.
    auto moves = observe("CapturelyButtonShouldAnimate");
    auto interception = observe("NotificationEnableUserTappedWindowInterception");
    EXPECT_EQ(evalString("show(" + std::string("'") + kTwoLineMessage + "')"), "true");
    RunLoop::main().runUntilIdle();

    auto shown = bar();
    ASSERT_NE(shown, nullptr);
    // Two lines make 48 points where a one-line bar has 44. The top edge is then 844 - 34 - 4 - 48
    // = 758 and the width 390 - 2 * 4 = 382.
    EXPECT_EQ(shown->bounds().height(), 48);
    // 4 points inside the safe area (34 points at the bottom of the phone).
    EXPECT_EQ(shown->frame(), CGRect(4, 844 - 34 - 4 - 48, 382, 48));
    ASSERT_EQ(moves->size(), 1u);
    EXPECT_EQ(moves->back().userInfo.find("shouldMoveUp")->asBool(), true);
    // The posted height is the bar plus the bottom inset, 48 + 34 = 82; the 4-point margin is not
    // in it. The post on leaving carries the same height with the direction reversed.
    EXPECT_EQ(moves->back().userInfo.find("height")->asDouble(), 82);
    ASSERT_EQ(interception->size(), 1u);
    EXPECT_EQ(interception->back().userInfo.find("enableInterception")->asBool(), true);

    // 9.9 and then 0.2 seconds fall on either side of the ten-second timer: still one post before
    // it, a second one after.
    RunLoop::main().advance(9.9);
    EXPECT_EQ(moves->size(), 1u);
    RunLoop::main().advance(0.2);  // the timer has fired: the bar starts leaving
    ASSERT_EQ(moves->size(), 2u);
    EXPECT_EQ(moves->back().userInfo.find("shouldMoveUp")->asBool(), false);
    EXPECT_EQ(moves->back().userInfo.find("height")->asDouble(), 82);
    // The timer alone does not call back. The failure is heard only when the slide-out has ended,
    // together with the bar leaving the window and the queue.
    EXPECT_EQ(calls(), "");

    RunLoop::main().advance(SnackbarView::animationDuration);
    EXPECT_TRUE(bars().empty());
    EXPECT_EQ(queue()->operationCount(), 0u);
    ASSERT_EQ(interception->size(), 2u);
    EXPECT_EQ(interception->back().userInfo.find("enableInterception")->asBool(), false);
    EXPECT_EQ(calls(), "failure:" + kTwoLineMessage);

    // A further wait shows that the failure callback runs once and is not repeated by a leftover
    // timer.
    RunLoop::main().advance(20);
    EXPECT_EQ(calls(), "failure:" + kTwoLineMessage);
}

TEST_F(SnackbarTest, TheActionCallsOnlyTheSuccessCallback) {
    auto moves = observe("CapturelyButtonShouldAnimate");
    EXPECT_EQ(evalString("show('saved')"), "true");
    RunLoop::main().runUntilIdle();
    ASSERT_NE(bar(), nullptr);
    // One line of text, so 44 for the bar and 34 for the bottom inset, 78 in all.
    EXPECT_EQ(moves->back().userInfo.find("height")->asDouble(), 44 + 34);

    ASSERT_TRUE(AppDriver::tapView(bar()->actionButton()));
    // No time is advanced between the tap and this check, unlike the failure callback, which waits
    // for the slide-out.
    EXPECT_EQ(calls(), "success:saved");
    // This runs past the ten-second timer, which must not add a failure after the success.
    RunLoop::main().advance(30);
    EXPECT_EQ(calls(), "success:saved");
    EXPECT_TRUE(bars().empty());
    EXPECT_EQ(queue()->operationCount(), 0u);
}

// A touch elsewhere on the bar dismisses it. If a touch on the action did so too, the bar would
// have slid away before a slow finger lifted, and the scripts would hear a failure instead of the
// action.
TEST_F(SnackbarTest, LongPressOnTheActionIsStillTheAction) {
    EXPECT_EQ(evalString("show('saved')"), "true");
    RunLoop::main().runUntilIdle();
    ASSERT_NE(bar(), nullptr);

    // The touch begins on the action and lifts well after the bar's slide-out would have ended.
    ASSERT_TRUE(AppDriver::pressView(bar()->actionButton(), 1.5));
    // At one second the finger is still down, as the press lasts 1.5, so the bar stands and
    // nothing has been called. The next advance takes in the lift.
    RunLoop::main().advance(1);
    EXPECT_NE(bar(), nullptr);
    EXPECT_EQ(calls(), "");
    RunLoop::main().advance(30);
    EXPECT_EQ(calls(), "success:saved");
    EXPECT_TRUE(bars().empty());
}

TEST_F(SnackbarTest, PageChangesAndLeavingTheAppDismissWithTheFailureCallback) {
    for (const char* name :
         {"WillPushNewPage", "WillPopCurrentPage", UIApplicationDidEnterBackgroundNotification}) {
        SCOPED_TRACE(name);
        // Emptied in each round, so that the comparison at the end sees one entry and not those of
        // the rounds before.
        eval("calls = []");
        EXPECT_EQ(evalString("show('moved')"), "true");
        RunLoop::main().runUntilIdle();
        ASSERT_NE(bar(), nullptr);
        NSNotificationCenter::defaultCenter().postNotificationName(name);
        // One second is far short of the ten-second timer, so it can only be the notification that
        // made the bar leave.
        RunLoop::main().advance(1);
        EXPECT_TRUE(bars().empty());
        EXPECT_EQ(calls(), "failure:moved");
    }
}

TEST_F(SnackbarTest, TouchOnTheBarDismissesItAndATouchOutsideDoesNot) {
    EXPECT_EQ(evalString("show('touched')"), "true");
    RunLoop::main().runUntilIdle();
    ASSERT_NE(bar(), nullptr);

    // The point is in the middle of the 390-point width and far above a one-line bar, whose top
    // edge is at 844 - 34 - 4 - 44 = 762.
    ASSERT_TRUE(AppDriver::tapAtPoint(CGPoint(195, 300)));
    RunLoop::main().advance(1);
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(calls(), "");

    ASSERT_TRUE(AppDriver::tapView(bar()->messageLabel()));
    RunLoop::main().advance(1);
    EXPECT_TRUE(bars().empty());
    EXPECT_EQ(calls(), "failure:touched");
}

// A person reads the bar and leaves it by its action, which the scripts hear as done, or by a
// touch on its message, heard as the bar going without it.
TEST_F(SnackbarTest, APlayedActionOrTouchOnTheMessageLeavesTheBar) {
    EXPECT_EQ(evalString("show('saved')"), "true");
    RunLoop::main().runUntilIdle();
    // Cleared after the first bar is up, so the empty list expected at the end covers only what
    // the played steps and the second bar write.
    SystemLog::clear();
    // One command to a line; each dump gives one text of the view tree, hence a single entry.
    // Views are tapped by the text they show, and the wait leaves time for the slide-out.
    auto dumps = ShellAppFixture::play("dump\ntap Undo\nwait 1\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(dumps[0].find("UILabel \"saved\""), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("UIButton \"Undo\""), std::string::npos) << dumps[0];
    EXPECT_EQ(calls(), "success:saved");
    EXPECT_TRUE(bars().empty());

    EXPECT_EQ(evalString("show('touched')"), "true");
    RunLoop::main().runUntilIdle();
    ShellAppFixture::play("tap touched\nwait 1\n");
    EXPECT_EQ(calls(), "success:saved failure:touched");
    EXPECT_TRUE(bars().empty());
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
}

TEST_F(SnackbarTest, TapNotificationWithoutATouchIsIgnored) {
    EXPECT_EQ(evalString("show('kept')"), "true");
    RunLoop::main().runUntilIdle();
    auto shown = bar();
    ASSERT_NE(shown, nullptr);
    // Some other sender whose object happens to lie where a touch would be read.
    NSNotificationCenter::defaultCenter().postNotificationName("NotificationUserTappedWindow", shown);
    // This time there is no object at all. Both posts have to leave the bar alone, so whatever
    // listens must check what it was given before it reads a touch from it.
    NSNotificationCenter::defaultCenter().postNotificationName("NotificationUserTappedWindow");
    RunLoop::main().advance(1);
    // Compared with the pointer taken earlier, so a bar that had left and been replaced would not
    // pass.
    EXPECT_EQ(bar(), shown);
}

TEST_F(SnackbarTest, BarWithoutAWindowReportsAtOnceAndTheNextOneStillShows) {
    EXPECT_EQ(evalString("show('lost')"), "true");
    // Both requests are made while the window still qualifies, because the command itself refuses
    // when there is none. The window has to change afterwards for the failure to arise at showing
    // time.
    EXPECT_EQ(evalString("show('next')"), "true");
    // Before the first is shown, the only window leaves the levels snackbars are shown at.
    window()->setWindowLevel(UIWindowLevelAlert);
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(logged("Not displaying snackbar since we don't have a valid window"));
    // Both failures arrive without any time being advanced. Each request has to finish its place
    // in the queue even though it showed nothing; otherwise the one behind it, and 'later' below,
    // would wait for ever.
    EXPECT_EQ(calls(), "failure:lost failure:next");
    EXPECT_EQ(queue()->operationCount(), 0u);

    window()->setWindowLevel(UIWindowLevelNormal);
    EXPECT_EQ(evalString("show('later')"), "true");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(shownMessage(), "later");
}

TEST_F(SnackbarTest, DismissingANeverShownBarShowsNothingAndCallsNothing) {
    // Made directly and not queued. Evaluating record('success') gives the recording function
    // itself, so a wrongly made call would show up in calls.
    auto wrapper = std::make_shared<SnackbarWrapper>("never", "Undo", eval("record('success')"),
                                                     eval("record('failure')"));
    wrapper->dismiss();
    RunLoop::main().advance(1);
    // The view exists with its wrapper but has no superview: dismissing must neither put it into a
    // window nor report a failure for a bar nobody saw.
    EXPECT_NE(wrapper->snackbar(), nullptr);
    EXPECT_EQ(wrapper->snackbar()->superview(), nullptr);
    EXPECT_EQ(calls(), "");
}

TEST_F(SnackbarTest, CallbacksThatAreNotFunctionsAreNeverCalled) {
    // Null and undefined still count as arguments, so the request is accepted; leaving them out is
    // refused, as the fixed-order test below shows.
    EXPECT_EQ(evalString("davoCall('davoShowSnackbar', 'plain', 'Undo', null, undefined)"), "true");
    RunLoop::main().runUntilIdle();
    ASSERT_NE(bar(), nullptr);
    RunLoop::main().advance(11);
    EXPECT_TRUE(bars().empty());
    EXPECT_EQ(queue()->operationCount(), 0u);

    // A callback that is text or a plain object is logged, never invoked: invoking it would
    // throw in the script context, which ends the app.
    EXPECT_EQ(evalString("davoCall('davoShowSnackbar', 'odd', 'Undo', 'text', {})"), "true");
    RunLoop::main().runUntilIdle();
    ASSERT_NE(bar(), nullptr);
    ASSERT_TRUE(AppDriver::tapView(bar()->messageLabel()));
    RunLoop::main().advance(1);
    EXPECT_TRUE(bars().empty());
    EXPECT_TRUE(logged("callFunction was given a value that is not a function"));
    // Nothing was recorded as ending the app, which is what a throw in the script context would
    // have led to.
    EXPECT_TRUE(exits.empty());
    EXPECT_EQ(queue()->operationCount(), 0u);
}

TEST_F(SnackbarTest, ShowCommandRefusesInItsFixedOrder) {
    // The new app open and no window: only the new app's line.
    ReactNativeManager::shared().setBooted(true);
    // Now two refusals apply at once, the open app and the missing window. Only the first one's
    // line may be logged, which is how the order is seen.
    window()->setWindowLevel(UIWindowLevelAlert);
    EXPECT_EQ(evalString("show('hidden')"), "false");
    EXPECT_TRUE(logged("NewHub is opened. Skipping Snackbar"));
    EXPECT_FALSE(logged("Not displaying snackbar since we don't have a valid window"));

    // Only the flag is taken back, the window stays unfit, so the same request now gets as far as
    // the second refusal.
    ReactNativeManager::shared().setBooted(false);
    EXPECT_EQ(evalString("show('hidden')"), "false");
    EXPECT_TRUE(logged("Not displaying snackbar since we don't have a valid window"));
    window()->setWindowLevel(UIWindowLevelNormal);

    // Missing arguments: nothing queued.
    EXPECT_EQ(evalString("davoCall('davoShowSnackbar', 'short', 'Undo')"), "false");
    // The count is one higher than the values written after the command name: two of them are
    // counted as 3, and the full four as 5.
    EXPECT_TRUE(logged("[davoShowSnackbar] Not enough arguments (5 required, 3 provided)"));
    EXPECT_EQ(queue()->operationCount(), 0u);
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(bars().empty());

    // A number as the message shows its text.
    EXPECT_EQ(evalString("show(42, 7)"), "true");
    RunLoop::main().runUntilIdle();
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->messageLabel()->text(), "42");
    // The action goes the same way as the message: the number 7 becomes the button's title.
    EXPECT_EQ(bar()->actionButton()->titleForState(UIControlStateNormal), "7");
}

TEST_F(SnackbarTest, WithoutAQueueTheCommandsAnswerFalse) {
    // Kept because the locator is about to be replaced by an empty one; the queue is needed again
    // at the end.
    auto registered = queue();
    serviceLocator = std::make_shared<ServiceLocator>();
    EXPECT_EQ(evalString("show('nowhere')"), "false");
    EXPECT_TRUE(logged("Not displaying snackbar since we don't have a valid SnackbarQueue"));
    EXPECT_EQ(evalString("davoCall('davoClearQueuedSnackbars')"), "false");
    EXPECT_TRUE(logged("Not clearing snackbar queue since we don't have a valid SnackbarQueue"));
    EXPECT_EQ(registered->operationCount(), 0u);
    // TearDown resolves the queue from the current locator and clears it, so the new locator must
    // hold it again before the test ends.
    serviceLocator->registerService(registered);
}

TEST_F(SnackbarTest, ClearQueuedGrowlsPostsTheNotificationAndAnswersTrue) {
    auto posts = observe("ClearQueuedGrowls");
    EXPECT_EQ(evalString("davoCall('davoClearQueuedGrowls', 'ignored')"), "true");
    ASSERT_EQ(posts->size(), 1u);
    // The post is a bare signal with neither object nor user info, so the argument given to the
    // command is not handed on to listeners.
    EXPECT_EQ(posts->front().object, nullptr);
    EXPECT_TRUE(posts->front().userInfo.isNull());
}

}  // namespace
