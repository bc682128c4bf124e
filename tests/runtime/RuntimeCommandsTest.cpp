/*
 * Drives the runtime's commands for timers, included scripts and registered callbacks through
 * davoCall and checks answers, log lines and effects. Time is virtual: a script schedules a timer,
 * the test advances the main run loop, and `recordTime` stores the moment it ran in `fired`, which
 * `firedTimes` reads back. Callback tests register a script function, set it off from the native
 * side and then read what it recorded. The runtime has to be loaded before any of this, which
 * SetUp does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/runtime/DAVO.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/ProcessExit.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIApplicationNotifications.h"
#include "tests/support/ScriptFixture.h"

namespace {
// Answers the virtual time, so a timer's callback can record when it ran.
class davoTestNow : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments&) override {
        // The clock counts seconds while davoSetTimeout takes milliseconds, so a delay of 1500 is
        // recorded as 1.5.
        return VAVIVE::jsValueWithDouble(RunLoop::main().now());
    }
};
TALLYVANE_REGISTER_CLASS(davoTestNow);

// A file that cannot be opened reads as empty text, so comparing the result with expected content
// also proves that the file exists.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void post(const char* name) {
    NSNotificationCenter::defaultCenter().postNotificationName(name);
}
}  // namespace

class RuntimeCommandsTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        loadRuntime();
        eval("var fired = []; function recordTime() { fired.push(davoCall('davoTestNow')); }");
    }
    std::vector<double> firedTimes() {
        std::vector<double> times;
        int count = eval("fired.length").toInt32();
        // Fetches each element as a number, so the tests compare the doubles themselves and not a
        // printed form.
        for (int i = 0; i < count; ++i) times.push_back(eval("fired[" + std::to_string(i) + "]").toDouble());
        return times;
    }
};

TEST_F(RuntimeCommandsTest, TimeoutFiresAtItsDeadlineAndNotBefore) {
    EXPECT_EQ(evalString("davoCall('davoSetTimeout', recordTime, 1500)"), "true");
    RunLoop::main().advance(1.4999);
    EXPECT_TRUE(firedTimes().empty());
    // The loop moves far past the deadline in one step, yet the callback sees 1.5: the clock
    // stands at a timer's own deadline while it runs.
    RunLoop::main().advance(10);
    EXPECT_EQ(firedTimes(), std::vector<double>{1.5});
}

TEST_F(RuntimeCommandsTest, TimeoutDelaysAreWholeNanosecondsOfTheMillisecondNumber) {
    struct Case {
        // Script source pasted into the call as it stands, so "'2'" is a string there and "null"
        // the literal.
        const char* delay;
        double firesAt;
    };
    // The delay is converted as script converts numbers, then cut to whole nanoseconds: 0.0004 ms
    // is 400 ns, 0.0000009 ms is 0.9 ns and becomes 0, '2' is 2 ms, true is 1 ms. Null and
    // negative delays count as 0.
    const Case cases[] = {
        {"0.0004", 400e-9}, {"0.0000009", 0}, {"'2'", 0.002},  {"-5", 0},
        {"0", 0},           {"null", 0},      {"true", 0.001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        // Each case needs the clock back at zero, because `firesAt` is an absolute time and the
        // case before has advanced it by a second.
        RunLoop::main().useVirtualClock();
        eval("fired = []");
        EXPECT_EQ(evalString(std::string("davoCall('davoSetTimeout', recordTime, ") + c.delay + ")"), "true");
        EXPECT_TRUE(firedTimes().empty());  // never inside the davoCall
        RunLoop::main().advance(1);
        EXPECT_EQ(firedTimes(), std::vector<double>{c.firesAt});
    }
}

TEST_F(RuntimeCommandsTest, ZeroDelayRunsOnALaterTurnAndEachScheduleRunsOnce) {
    // The same function scheduled twice must run twice; the two timers are not merged.
    eval(
        "var order = []; function tick() { order.push('timer'); }"
        "davoCall('davoSetTimeout', tick, 0); davoCall('davoSetTimeout', tick, 0); order.push('after');");
    EXPECT_EQ(evalString("order.join()"), "after");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(evalString("order.join()"), "after,timer,timer");
    RunLoop::main().advance(5);
    EXPECT_EQ(evalString("order.length"), "3");
}

TEST_F(RuntimeCommandsTest, TimeoutRefusesDelaysOutsideTheNanosecondRange) {
    // Nanoseconds have to fit a signed 64-bit integer, which ends near 9.22e18. 1e13 ms is 1e19 ns
    // and too large, while the 9e12 ms accepted below is 9e18 ns. 'soon' and undefined convert to
    // NaN, unlike null, which converts to 0.
    const char* delays[] = {"undefined", "'soon'", "NaN", "Infinity", "-Infinity", "1e13", "-1e13"};
    for (const char* delay : delays) {
        SCOPED_TRACE(delay);
        // Every refusal logs the same line, so only a rise in the count shows that this delay was
        // refused.
        int before = countLogged("[info] [davoSetTimeout] Invalid delay");
        EXPECT_EQ(evalString(std::string("davoCall('davoSetTimeout', recordTime, ") + delay + ")"), "false");
        EXPECT_EQ(countLogged("[info] [davoSetTimeout] Invalid delay"), before + 1);
    }
    RunLoop::main().advance(1e9);
    EXPECT_TRUE(firedTimes().empty());
    // Just inside the range: accepted.
    EXPECT_EQ(evalString("davoCall('davoSetTimeout', recordTime, 9e12)"), "true");
}

TEST_F(RuntimeCommandsTest, AThrowInATimerLogsFlushesAndExitsATenthOfASecondLater) {
    std::vector<double> exitTimes;
    // Records the status and the virtual time in place of ending the test program.
    ProcessExit::setHandler([&](int status) {
        exits.push_back(status);
        exitTimes.push_back(RunLoop::main().now());
    });
    // The write to savedState.json is held in memory, so the file can show the flush: it is absent
    // shortly before the exit and complete after it.
    eval(
        "function failLater() {"
        "  davoCall('davoWriteFile', 'savedState.json', '{\"draft\":1}');"
        "  throw new Error('late failure');"
        "}"
        "davoCall('davoSetTimeout', failLater, 1500);");

    RunLoop::main().advance(1.5);
    auto lines = logLines();
    auto message = std::find(lines.begin(), lines.end(), "[info] Error: late failure");
    ASSERT_NE(message, lines.end());
    ASSERT_NE(message + 1, lines.end());
    // The line right after the message has to be the stack, naming the function that threw.
    EXPECT_NE((message + 1)->find("failLater@"), std::string::npos);
    // This brings the clock to 1.59, just short of the exit at 1.5 + 0.1.
    RunLoop::main().advance(0.09);
    EXPECT_TRUE(exits.empty());
    EXPECT_FALSE(std::filesystem::exists(documentPath("savedState.json")));

    RunLoop::main().advance(1);
    EXPECT_EQ(exits, std::vector<int>{DAVO::kExitStatusAfterScriptException});
    ASSERT_EQ(exitTimes.size(), 1u);
    // The sum of 1.5 and 0.1 may differ from 1.6 in its last bits, hence the tolerant comparison.
    EXPECT_DOUBLE_EQ(exitTimes[0], 1.6);
    EXPECT_EQ(readFile(documentPath("savedState.json")), R"({"draft":1})");
}

TEST_F(RuntimeCommandsTest, TooFewArgumentsAreLoggedAndAnswered) {
    struct Case {
        const char* call;
        const char* answer;
        const char* line;
    };
    // The command's name is counted, so davoSetGlobalCallback with only 'gps' has two of three. A
    // short davoIncludeFile answers undefined where the others answer false.
    const Case cases[] = {
        {"davoCall('davoIncludeFile')", "undefined",
         "[davoIncludeFile] Not enough arguments (2 required, 1 provided)"},
        {"davoCall('davoSetEnteringBackgroundStateCallback')", "false",
         "[davoSetEnteringBackgroundStateCallback] Not enough arguments (2 required, 1 provided)"},
        {"davoCall('davoSetBecomeActiveStateCallback')", "false",
         "[davoSetBecomeActiveStateCallback] Not enough arguments (2 required, 1 provided)"},
        {"davoCall('davoSetGlobalCallback', 'gps')", "false",
         "[davoSetGlobalCallback] Not enough arguments (3 required, 2 provided)"},
        {"davoCall('davoSetLogJavascriptStackTraceCallback')", "false",
         "[davoSetLogJavascriptStackTraceCallback] Not enough arguments (2 required, 1 provided)"},
        {"davoCall('davoSetTimeout', recordTime)", "false",
         "[davoSetTimeout] Not enough arguments (3 required, 2 provided)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(evalString(std::string("String(") + c.call + ")"), c.answer);
        EXPECT_TRUE(logged(std::string("[info] ") + c.line));
    }
    // The short call named 'gps' but must not have touched its slot.
    EXPECT_TRUE(DAVO::instance().gpsCallback().isAbsent());
    RunLoop::main().advance(10);
    EXPECT_TRUE(firedTimes().empty());
}

TEST_F(RuntimeCommandsTest, IncludeFileAnswersTheScriptsValue) {
    writeResource("app/extra.js", "var extra = 41; extra + 1;");
    writeResource("app/broken.js", "throw new RangeError('bad include');");
    // The answer is the value of the file's last statement, 41 + 1, and the file's `extra` stays
    // visible to the caller afterwards.
    EXPECT_EQ(evalString("davoCall('davoIncludeFile', 'app/extra.js') + ':' + extra"), "42:41");
    EXPECT_EQ(evalString("davoCall('davoIncludeFile', 'app/missing.js') === null"), "true");
    EXPECT_TRUE(logged("[info] Can't load Script: app/missing.js"));
    // A script that throws answers undefined and a missing one null, so a caller can tell them
    // apart; the error is logged and does not reach the caller.
    EXPECT_EQ(evalString("typeof davoCall('davoIncludeFile', 'app/broken.js')"), "undefined");
    EXPECT_TRUE(logged("[info] RangeError: bad include"));
}

TEST_F(RuntimeCommandsTest, GlobalCallbacksAreStoredByExactName) {
    struct Case {
        const char* name;
        // The getter for the slot that the name should fill, so each callback can be fetched and
        // run natively.
        const ScriptValue& (DAVO::*get)() const;
    };
    const Case cases[] = {
        {"capturely", &DAVO::capturelyCallback},
        {"gps", &DAVO::gpsCallback},
        {"dismissModal", &DAVO::dismissModal},
    };
    eval("var hits = []; function hit(name) { return function () { hits.push(name); }; }");
    for (const auto& c : cases) {
        std::string name = c.name;
        // The answer is false even when the callback is stored, just as for the unknown name
        // below; only the log tells the two apart.
        EXPECT_EQ(evalString("davoCall('davoSetGlobalCallback', '" + name + "', hit('" + name + "'))"),
                  "false");
        VAVIVE::callFunction((DAVO::instance().*c.get)());
    }
    EXPECT_EQ(evalString("hits.join()"), "capturely,gps,dismissModal");

    EXPECT_EQ(evalString("davoCall('davoSetGlobalCallback', 'GPS', hit('GPS'))"), "false");
    EXPECT_TRUE(logged("[info] Invalid command [davoSetGlobalCallback] GPS"));
    // The refused 'GPS' left the earlier callback in place, so running it adds "gps".
    VAVIVE::callFunction(DAVO::instance().gpsCallback());
    EXPECT_EQ(evalString("hits.join()"), "capturely,gps,dismissModal,gps");
}

TEST_F(RuntimeCommandsTest, StackTraceCallbackIsWhatLogJavascriptStackTraceRuns) {
    eval("var traced = 0;");
    EXPECT_EQ(evalString("davoCall('davoSetLogJavascriptStackTraceCallback', function () { traced++; })"),
              "true");
    DAVO::logJavascriptStackTrace();
    EXPECT_EQ(evalString("traced"), "1");
}

TEST_F(RuntimeCommandsTest, StateCallbacksRunOnTheApplicationNotifications) {
    eval("var seen = [];");
    EXPECT_EQ(
        evalString("davoCall('davoSetEnteringBackgroundStateCallback', function () { seen.push('bg'); })"),
        "true");
    EXPECT_EQ(
        evalString("davoCall('davoSetBecomeActiveStateCallback', function () { seen.push('active'); })"),
        "true");
    post(UIApplicationDidEnterBackgroundNotification);
    post(UIApplicationDidBecomeActiveNotification);
    // No run loop turn lies between the posts and this check, so the callbacks run while the
    // notification is being posted.
    EXPECT_EQ(evalString("seen.join()"), "bg,active");

    // Null is accepted and takes the callback away, so the next two posts add nothing to `seen`.
    EXPECT_EQ(evalString("davoCall('davoSetEnteringBackgroundStateCallback', null)"), "true");
    EXPECT_EQ(evalString("davoCall('davoSetBecomeActiveStateCallback', null)"), "true");
    post(UIApplicationDidEnterBackgroundNotification);
    post(UIApplicationDidBecomeActiveNotification);
    EXPECT_EQ(evalString("seen.join()"), "bg,active");
    // Only the second background post logs this, as the first still found its callback.
    EXPECT_EQ(countLogged("[info] No background callback has been registered.. weird..."), 1);
}
