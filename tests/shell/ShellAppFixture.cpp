/*
 * Runs tests against a launched app on the main run loop's virtual clock, so queued work and
 * animations move on when a method here turns that loop. The driver is reset both before and after
 * a test, which keeps one launch from reaching into the next. Scripts report through a `calls`
 * array in the script engine, and notifications collect in vectors shared with their observers. An
 * events text is parsed, played by stepping the clock, and judged by the events it could not play,
 * with the lines logged meanwhile as the reasons.
 */
#include "tests/shell/ShellAppFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

#include "app/hybrid/RCTBootSplash.h"
#include "app/shell/AppEventScript.h"
#include "app/shell/TallyvaneMain.h"
#include "platform/analytics/AnalyticsApp.h"
#include "platform/backgroundtasks/BGTaskScheduler.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/html/HTMLRendererFonts.h"
#include "platform/push/PushMessaging.h"
#include "platform/security/Keychain.h"
#include "platform/uikit/UIApplication.h"

void ShellAppFixture::SetUp() {
    ScriptFixture::SetUp();
    AppDriver::reset();
}

void ShellAppFixture::TearDown() {
    // The observers go before the loop is drained, so a notification posted by leftover work
    // reaches no block of this test.
    for (auto token : observers_) NSNotificationCenter::defaultCenter().removeObserver(token);
    RunLoop::main().runUntilIdle();
    AppDriver::reset();
    // Set whatever the test did, so one that silenced the echo does not silence those after it.
    SystemLog::setEchoToStandardError(true);
    ScriptFixture::TearDown();
}

std::shared_ptr<TallyvaneRootViewController> ShellAppFixture::launchApp(bool keepBootSplash) {
    AppDriver::launch(TallyvaneMain::prepare());
    RunLoop::main().runUntilIdle();
    if (!keepBootSplash) RCTBootSplash::hide(false);  // as the scripts do after their first page
    return root();
}

std::shared_ptr<TallyvaneAppDelegate> ShellAppFixture::delegate() const {
    return std::dynamic_pointer_cast<TallyvaneAppDelegate>(UIApplication::sharedApplication().delegate());
}

std::shared_ptr<TallyvaneRootViewController> ShellAppFixture::root() const {
    auto app = delegate();
    return app ? app->rootViewController() : nullptr;
}

std::shared_ptr<UIViewController> ShellAppFixture::frontController() const {
    std::shared_ptr<UIViewController> front = root();
    // A controller that answers itself as its presented one would loop forever without the last
    // check. With no root the walk ends at once and null is returned.
    while (front && front->presentedViewController() && front->presentedViewController() != front)
        front = front->presentedViewController();
    return front;
}

void ShellAppFixture::settle(double seconds) {
    RunLoop::main().advance(seconds);
}

void ShellAppFixture::recordCalls() {
    eval("var calls = []; function record() { calls.push(Array.prototype.slice.call(arguments)); }");
}

std::string ShellAppFixture::recordedCalls() {
    return evalString("JSON.stringify(calls)");
}

std::shared_ptr<std::vector<NSNotification>> ShellAppFixture::observe(const std::string& name) {
    auto posts = std::make_shared<std::vector<NSNotification>>();
    // The block holds its own share of the vector, so the caller may drop the result while the
    // observer is still registered.
    observers_.push_back(NSNotificationCenter::defaultCenter().addObserverForName(
        name, [posts](const NSNotification& notification) { posts->push_back(notification); }));
    return posts;
}

bool ShellAppFixture::systemLogged(const std::string& text) {
    // Finds the text anywhere in a line, case included, but only in lines the log still holds.
    for (const auto& line : SystemLog::lines()) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

std::vector<std::string> ShellAppFixture::play(const std::string& script, Refusals refusals,
                                               std::vector<std::size_t>* notPlayed) {
    auto events = AppEventScript::parse(script);
    // A text that does not parse is reported here and then played as no events, so the empty
    // optional is never read.
    EXPECT_TRUE(events.has_value()) << script;
    std::vector<std::string> dumps;
    bool done = false;
    // The lines the play writes, taken as they are written: the log's buffer drops its oldest half
    // once full, so no place in it found before the play is sure to lead to them.
    struct Written {
        std::mutex mutex;
        std::vector<std::string> lines;
    };
    auto written = std::make_shared<Written>();
    int observer = SystemLog::addObserver([written](const std::string& line) {
        std::lock_guard lock(written->mutex);
        written->lines.push_back(line);
    });
    auto progress = AppEventScript::play(
        events.value_or(std::vector<AppEventScript::Event>{}),
        [&dumps](const std::string& dump) { dumps.push_back(dump); }, [&done] { done = true; });
    // At most 100 steps of 0.5, which is 50 seconds of virtual time; a script whose waits add up
    // to more fails the check of `done` below.
    for (int i = 0; i < 100 && !done; ++i) RunLoop::main().advance(0.5);
    SystemLog::removeObserver(observer);
    EXPECT_TRUE(done);
    // Filled before refusals are judged, so the caller gets the lines under either setting.
    if (notPlayed) *notPlayed = progress->notPlayed;
    if (refusals == Refusals::Fail && !progress->notPlayed.empty()) {
        std::string why;
        std::lock_guard lock(written->mutex);
        for (const auto& line : written->lines) why += "\n  " + line;
        ADD_FAILURE() << progress->notPlayed.size() << " of the events were refused:" << why << "\nin:\n"
                      << script;
    }
    return dumps;
}
