/*
 * Tests how scripts reach C++ through davoCall: which object answers a name, what comes back for
 * unknown or failing names, and how the runtime starts, reports a script exception and ends. The
 * handler classes registered here become commands that scripts call by class name. Tests that need
 * their own script files write them before loadRuntime, because the scripts run during the load.
 * Results are read back through evalString, the log lines and the recorded exits.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/runtime/DAVO.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "tests/support/ScriptFixture.h"

namespace {
// Counts its instances and calls, so tests can see which object answered.
class davoTestCounter : public DAVOCommandHandler {
public:
    // instances is shared by the whole process and is not reset, so a test compares it with a
    // value taken beforehand; calls belongs to one object and starts at 0.
    davoTestCounter() { ++instances; }
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override {
        ++calls;
        lastCount = arguments.size();
        // The answer is the object's own call number: a script that gets 2 has reached the same
        // object a second time, and one that gets 1 has reached a new one.
        return VAVIVE::jsValueWithDouble(static_cast<double>(calls));
    }
    static inline int instances = 0;
    int calls = 0;
    std::size_t lastCount = 0;
};
TALLYVANE_REGISTER_CLASS(davoTestCounter);

// Registered under a command-like name but not a command.
class davoNotACommand : public NSObject {};
TALLYVANE_REGISTER_CLASS(davoNotACommand);

class davoTestThrows : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments&) override { throw std::runtime_error("boom"); }
};
TALLYVANE_REGISTER_CLASS(davoTestThrows);
}  // namespace

class DAVOTest : public ScriptFixture {};

TEST_F(DAVOTest, MissingScriptIsLoggedAndTheOthersStillRun) {
    std::filesystem::remove(bundle + "/app/davo/Davo.js");
    // main.js defines davo itself, so init can run without the removed file. init is passed the
    // value of main, so the log line ends in 1 only if loading went on after the missing script.
    writeResource("app/main.js",
                  "var main = 1; var davo = { init: function (m) { davoCall('davoLog', 'info', 'init ran "
                  "with ' + m); } };");
    loadRuntime();
    EXPECT_TRUE(logged("[info] Can't load Script: app/davo/Davo.js"));
    EXPECT_TRUE(logged("init ran with 1"));
}

TEST_F(DAVOTest, DispatchAnswersAndLogsAsTheScriptsExpect) {
    loadRuntime();
    EXPECT_EQ(evalString("typeof davoCall()"), "undefined");
    EXPECT_TRUE(logged("[alrt] davoCall was called with no arguments!"));

    // davoGetPhoto answers null although no handler object exists for it, so a null pointer from
    // commandHandlerForName does not prove that a name is unknown. Unknown names give undefined.
    EXPECT_EQ(evalString("davoCall('davoGetPhoto', 1, 2) === null"), "true");
    EXPECT_EQ(DAVO::instance().commandHandlerForName("davoGetPhoto"), nullptr);

    EXPECT_EQ(evalString("typeof davoCall('nope')"), "undefined");
    EXPECT_TRUE(logged("[alrt] WARNING: Command 'nope' is not recognized."));

    // A class that is not a command is answered like an unknown name.
    EXPECT_EQ(evalString("typeof davoCall('davoNotACommand')"), "undefined");
    EXPECT_TRUE(logged("WARNING: Command 'davoNotACommand' is not recognized."));

    // A C++ failure inside a command never reaches the engine.
    EXPECT_EQ(evalString("typeof davoCall('davoTestThrows')"), "undefined");
    EXPECT_TRUE(logged("[DAVO] Command 'davoTestThrows' failed: boom"));
    // An uncaught exception while the scripts load leads to an exit; a failing command must not.
    EXPECT_TRUE(exits.empty());
}

TEST_F(DAVOTest, OneCommandObjectPerExactName) {
    loadRuntime();
    int before = davoTestCounter::instances;
    EXPECT_EQ(evalString("davoCall('davoTestCounter', 'a', 'b')"), "1");
    // Another call site, a name built at run time: the same object answers.
    EXPECT_EQ(evalString("davoCall(['davoTest', 'Counter'].join(''))"), "2");
    EXPECT_EQ(davoTestCounter::instances, before + 1);
    auto handler =
        std::dynamic_pointer_cast<davoTestCounter>(DAVO::instance().commandHandlerForName("davoTestCounter"));
    ASSERT_TRUE(handler);
    // The count includes the command name: the second call passed only the name, so it is 1, where
    // the first call with 'a' and 'b' had 3.
    EXPECT_EQ(handler->lastCount, 1u);

    EXPECT_EQ(evalString("typeof davoCall('DavoTestCounter')"), "undefined");
    EXPECT_TRUE(logged("WARNING: Command 'DavoTestCounter' is not recognized."));
}

// Each pass adds a null answer, an unknown name and a real handler to the list. Only the handler's
// number may change from pass to pass, from 1 to 3.
TEST_F(DAVOTest, RepeatedCallsFromOneSiteAnswerAsTheFirst) {
    loadRuntime();
    // The same literal at one call site, so every call after the first finds its name by value.
    EXPECT_EQ(
        evalString("var r = []; for (var i = 0; i < 3; i++) r.push(davoCall('davoGetPhoto', i) === null, "
                   "typeof davoCall('nope'), davoCall('davoTestCounter')); r.join()"),
        "true,undefined,1,true,undefined,2,true,undefined,3");
    EXPECT_EQ(countLogged("[alrt] WARNING: Command 'nope' is not recognized."), 3);
}

TEST_F(DAVOTest, TheGlobalCannotBeReplaced) {
    loadRuntime();
    // Outside strict mode, writing to a read-only global and deleting a permanent one fail
    // silently. In strict mode the first statement would throw and typeof would not be reached.
    EXPECT_EQ(evalString("davoCall = 1; delete davoCall; typeof davoCall"), "function");
    EXPECT_EQ(evalString("Object.keys(this).indexOf('davoCall')"), "-1");
}

TEST_F(DAVOTest, NumberNamesAreLookedUpByTheirText) {
    loadRuntime();
    EXPECT_EQ(evalString("typeof davoCall(5)"), "undefined");
    EXPECT_TRUE(logged("WARNING: Command '5' is not recognized."));
}

TEST_F(DAVOTest, InitRunsUnderThePlatformScriptName) {
    // The stack is taken while main runs, so it also holds the frames of its callers. The script
    // name shows up there because the code that starts main was evaluated under it.
    writeResource("app/main.js",
                  "var main = function () { davoCall('davoLog', 'info', new Error('x').stack); };");
    loadRuntime();
    EXPECT_TRUE(logged("DAVO-Platform"));
}

TEST_F(DAVOTest, PlatformNameAndOrientationSetting) {
    EXPECT_EQ(DAVO::platformName(), "iPhone");
    EXPECT_FALSE(DAVO::landscapeMode());
    // landscapeMode has already answered false once, so the second answer also shows that the
    // first is not kept for good.
    writeResource("Info.json", R"({"UIInterfaceOrientation": "UIInterfaceOrientationLandscapeLeft"})");
    NSBundle::mainBundle().setResourcePath(bundle);
    EXPECT_TRUE(DAVO::landscapeMode());
}

TEST_F(DAVOTest, ExtensionCallbackGetsCompactJSON) {
    loadRuntime();
    eval("var got; function onShared(text) { got = text; }");
    DAVO::instance().setExtensionCallback(eval("onShared"));
    DAVO::instance().callExtensionCallback(Value(Value::Array{"/a/1.jpg", "/a/2.pdf"}));
    // The callback gets one string, not an array, with no spaces and with its slashes unescaped.
    EXPECT_EQ(evalString("got"), R"(["/a/1.jpg","/a/2.pdf"])");
}

TEST_F(DAVOTest, ClosingTheBrowserRunsTheFailureCallbackOnce) {
    loadRuntime();
    eval("var closed = 0; function onClosed() { closed++; }");
    DAVO::instance().setSafariViewControllerFailureCallback(eval("onClosed"));
    auto browser = std::make_shared<SFSafariViewController>(NSURL::URLWithString("https://example.com/"));
    DAVO::instance().setSafariViewController(browser);
    int posted = 0;
    auto token = NSNotificationCenter::defaultCenter().addObserverForName(
        "SafariViewControllerClosed", [&](const NSNotification&) { ++posted; });
    DAVO::instance().safariViewControllerDidFinish(browser);
    // The observer holds a reference to the local posted, so it has to go before the test returns;
    // a later post would write to a dead variable.
    NSNotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(evalString("closed"), "1");
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(DAVO::instance().safariViewController(), nullptr);
}

TEST_F(DAVOTest, AnExceptionWhileLoadingExitsAfterATenthOfASecond) {
    writeResource("app/main.js", "var main = function () {}; throw new TypeError('bad start');");
    loadRuntime();
    EXPECT_TRUE(logged("[info] TypeError: bad start"));
    // 0.09 s is short of the tenth; the next 0.02 s brings the clock to 0.11 s and the exit comes.
    // Stopping at exactly 0.1 would rest on floating-point rounding.
    RunLoop::main().advance(0.09);
    EXPECT_TRUE(exits.empty());
    RunLoop::main().advance(0.02);
    EXPECT_EQ(exits, std::vector<int>{DAVO::kExitStatusAfterScriptException});
    // What the command line says about the end names the script and the line.
    EXPECT_EQ(DAVO::instance().endingException(), "TypeError: bad start at line 1 in app/main.js");
}
