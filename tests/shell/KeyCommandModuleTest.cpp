/*
 * Tests keyboard shortcuts that a script bundle registers through a native module. The bundle is
 * written first and runs when the app is opened; its calls fill the shared registry, and a
 * matching key press travels from the driver through that registry to the bundle's listener, which
 * writes it to the probe log. The log is thus the place where both the promises' answers and the
 * presses are read. Registration and delivery are not immediate, so the test waits for log lines
 * or registry states before it goes on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/hybrid/ReactNativeManager.h"
#include "app/hybrid/keycommands/HardwareShortcuts.h"
#include "app/runtime/VAVIVE.h"
#include "app/shell/AppEventScript.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIKeyCommand.h"
#include "platform/uikit/UIViewController.h"
#include "tests/shell/HybridFixture.h"

namespace {
constexpr UIKeyModifierFlags kCommand = UIKeyModifierCommand;
// The flags add up as bits: 262144 + 1048576 = 1310720, the number the bundle knows as
// keyModifierControlCommand.
constexpr UIKeyModifierFlags kControlCommand = UIKeyModifierControl | UIKeyModifierCommand;

// The bundle records the module's constants, then registers its shortcuts; every event is
// recorded as "pressed <body>", and the press of "q" removes the bundle's only listener.
constexpr const char* kBundle = R"(var K = NativeModules.KeyCommand, P = NativeModules.ProbeModule;
var names = ["keyModifierCapsLock", "keyModifierShift", "keyModifierControl", "keyModifierOption",
  "keyModifierCommand", "keyModifierControlOption", "keyModifierControlOptionCommand",
  "keyModifierControlCommand", "keyModifierOptionCommand", "keyModifierShiftCommand",
  "keyModifierNumericPad", "keyInputUpArrow", "keyInputDownArrow", "keyInputLeftArrow",
  "keyInputRightArrow", "keyInputEscape", "keyInputEnter"];
P.record("constants " + Object.keys(K.getConstants()).length + " " +
  JSON.stringify(names.map(function (n) { return K[n]; })));
var subscription = K.addListener("onKeyCommand", function (e) {
  P.record("pressed " + JSON.stringify(e));
  if (e.input === "q") subscription.remove();
});
function answered(tag) { return function (v) { P.record(tag + " " + JSON.stringify(v)); }; }
K.registerKeyCommands([{input: "k", modifierFlags: K.keyModifierCommand},
  {input: "k", modifierFlags: K.keyModifierCommand}, {input: "K", modifierFlags: K.keyModifierCommand},
  {input: K.keyInputEscape}, {input: "j", modifierFlags: K.keyModifierControlCommand}, {input: "n"},
  {input: "q"}]).then(answered("registered"));
K.registerKeyCommands([{input: "x"}]);
K.unregisterKeyCommands([{input: "x"}]);
K.unregisterKeyCommands([{input: "zz", modifierFlags: 4}]).then(answered("unknown"));
K.registerKeyCommands([]).then(answered("empty"));
)";
}  // namespace

class KeyCommandModuleTest : public HybridFixture {
protected:
    void SetUp() override {
        HybridFixture::SetUp();
        // The registry is shared by the whole process, so shortcuts left by another test would
        // change the counts here. It is emptied before the app starts and again afterwards.
        HardwareShortcuts::sharedInstance().resetKeyCommands();
        launchApp();
    }
    void TearDown() override {
        HardwareShortcuts::sharedInstance().resetKeyCommands();
        HybridFixture::TearDown();
    }
    std::vector<std::string> presses() const {
        std::vector<std::string> found;
        for (const auto& line : ProbeLog::lines()) {
            // Keeps the lines that start with the prefix and drops its 8 characters, leaving the
            // event's JSON. Answers such as "registered null" are passed over.
            if (line.rfind("pressed ", 0) == 0) found.push_back(line.substr(8));
        }
        return found;
    }
    bool waitForPresses(std::size_t count) {
        // Stops at the count or above it, so a caller that needs an exact number has to compare
        // the list as well.
        return waitFor([&] { return presses().size() >= count; });
    }
};

TEST_F(KeyCommandModuleTest, TheNewAppsShortcutsFireFromTheKeyboardUntilItsLastListenerGoes) {
    writeBundle(kBundle);
    VAVIVE::evaluateScript("davoCall('davoOpenNewApp', null, 'S', true)", "test");
    // This answer belongs to the last call in the bundle, so the constants and the earlier answers
    // are expected in the log by then.
    ASSERT_TRUE(waitFor([] { return ProbeLog::has("empty null"); }))
        << ::testing::PrintToString(ProbeLog::lines());
    EXPECT_TRUE(ProbeLog::has(
        "constants 17 [65536,131072,262144,524288,1048576,786432,1835008,1310720,1572864,1179648,2097152,"
        "\"UIKeyInputUpArrow\",\"UIKeyInputDownArrow\",\"UIKeyInputLeftArrow\",\"UIKeyInputRightArrow\","
        "\"UIKeyInputEscape\",\"\\r\"]"))
        << ::testing::PrintToString(ProbeLog::lines());
    EXPECT_TRUE(ProbeLog::has("registered null"));
    EXPECT_TRUE(ProbeLog::has("unknown null"));
    // Every change was posted before the last promise settled. The duplicate k is one
    // shortcut and x was taken away again in call order.
    RunLoop::main().runUntilIdle();
    // The six are k, K, Escape, j, n and q. The registry keeps "k" and "K" apart, although the
    // events report both as "k".
    ASSERT_EQ(HardwareShortcuts::sharedInstance().commands().size(), 6u);
    // The keys are pressed only once the new app is on screen.
    ASSERT_TRUE(
        waitFor([] { return ReactNativeManager::shared().vc()->presentingViewController() != nullptr; }));

    struct Press {
        const char* input;
        UIKeyModifierFlags flags;
        // Whether a shortcut should take the press. The modifiers must match exactly: j with
        // Control and Command fires, but not with Command alone, nor with Shift added.
        bool matches;
    };
    const Press keys[] = {
        {"k", kCommand, true},
        {"K", kCommand, true},
        {UIKeyInputEscape, 0, true},
        {"j", kControlCommand, true},
        {"j", kCommand, false},
        {"j", kControlCommand | UIKeyModifierShift, false},
        {"n", 0, true},
        {"n", kCommand, false},
        {"x", 0, false},
    };
    for (const Press& key : keys)
        EXPECT_EQ(AppDriver::pressKeys(key.input, key.flags), key.matches) << key.input << " " << key.flags;
    // From an events file too.
    AppEventScript::perform({"keys", "k 1048576"}, nullptr);
    // Five presses from the table match, and the one from the events file makes six. The full
    // comparison below also shows that the refused presses sent nothing and that inputs arrive in
    // lower case.
    ASSERT_TRUE(waitForPresses(6));
    EXPECT_EQ(
        presses(),
        (std::vector<std::string>{
            R"({"input":"k","modifierFlags":1048576})", R"({"input":"k","modifierFlags":1048576})",
            R"({"input":"uikeyinputescape","modifierFlags":0})", R"({"input":"j","modifierFlags":1310720})",
            R"({"input":"n","modifierFlags":0})", R"({"input":"k","modifierFlags":1048576})"}));

    // The last listener goes: the registry is emptied and later presses reach nobody.
    EXPECT_TRUE(AppDriver::pressKeys("q", 0));
    ASSERT_TRUE(waitFor([] { return HardwareShortcuts::sharedInstance().commands().empty(); }));
    // Nothing takes the key any more, though k itself was never unregistered by name.
    EXPECT_FALSE(AppDriver::pressKeys("k", kCommand));
    EXPECT_EQ(presses().size(), 7u);
}
