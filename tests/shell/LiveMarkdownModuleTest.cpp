#include <gtest/gtest.h>

#include "app/hybrid/markdown/MarkdownAttributeNames.h"
#include "app/hybrid/markdown/MarkdownGlobal.h"
#include "app/hybrid/markdown/RCTMarkdownStyle.h"
#include "app/hybrid/markdown/RCTMarkdownUtils.h"
#include "app/runtime/VAVIVE.h"
#include "platform/driver/AppDriver.h"
#include "platform/jshost/RCTMountingManager.h"
#include "platform/jshost/RCTTextInputComponentView.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UITextField.h"
#include "tests/shell/HybridFixture.h"
#include "tests/support/TextLooks.h"

// The new app's bundle installs the markdown globals, registers its parser worklet and sets a
// worklet runtime, as the real bundle does; the main thread then formats with that parser.
class LiveMarkdownModuleTest : public HybridFixture {
protected:
    void TearDown() override {
        tallyvane::livemarkdown::resetMarkdownState();
        HybridFixture::TearDown();
    }

    // Opens the new app with a bundle that registers a parser of headings ("# " at the start, to the
    // first line's end) and bold ("**"), as `id`, and then runs `mounting`, which records `mounted`
    // when it is done; answers the text input of tag 1 once it is shown.
    std::shared_ptr<RCTTextInputComponentView> openWithParser(const std::string& mounting,
                                                              const std::string& mounted) {
        writeBundle(R"(var P = NativeModules.ProbeModule, M = NativeModules.LiveMarkdownModule;
            M.install();
            var parser = function (text) {
                'worklet';
                var ranges = [], bold = /\*\*([^*]+)\*\*/g, m;
                if (/^# ./.test(text)) {
                    var end = text.indexOf('\n') < 0 ? text.length : text.indexOf('\n');
                    ranges.push({type: 'syntax', start: 0, length: 2});
                    ranges.push({type: 'h1', start: 2, length: end - 2});
                }
                while ((m = bold.exec(text)) !== null) {
                    ranges.push({type: 'syntax', start: m.index, length: 2});
                    ranges.push({type: 'bold', start: m.index + 2, length: m[1].length});
                    ranges.push({type: 'syntax', start: m.index + 2 + m[1].length, length: 2});
                }
                return ranges;
            };
            jsi_setMarkdownRuntime(__workletsCreateRuntime('markdown'));
            var id = jsi_registerMarkdownWorklet(__workletsMakeSerializable(parser));)" +
                    mounting);
        VAVIVE::evaluateScript("davoCall('davoOpenNewApp', null, 'S', true)", "test");
        std::shared_ptr<RCTTextInputComponentView> input;
        bool shown = waitFor([&] {
            if (!ProbeLog::has(mounted) || !host()) return false;
            input =
                std::dynamic_pointer_cast<RCTTextInputComponentView>(host()->mountingManager().viewForTag(1));
            // Mounted, and shown once the new app is presented.
            return input && input->window();
        });
        EXPECT_TRUE(shown) << ::testing::PrintToString(ProbeLog::lines());
        return shown ? input : nullptr;
    }
    // A decorated input of these properties (tag 1), headings of 30 points, and a field "Below"
    // stacked under it, shown once the launch splash is hidden.
    std::shared_ptr<RCTTextInputComponentView> openAboveAnother(const std::string& inputProps) {
        return openWithParser("var input = __createComponent('TextInput', " + inputProps + R"(, []);
            var decorator = __createComponent('MarkdownTextInputDecoratorView',
                {parserId: id, markdownStyle: {syntax: {color: 0xff888888}, h1: {fontSize: 30}}}, [input]);
            var below = __createComponent('TextInput', {fontSize: 15, text: 'Below'}, []);
            __setRootComponent(decorator);
            __setRootComponent(below);
            NativeModules.BootSplash.hide().then(function () {
                P.record('mounted ' + input + ' ' + decorator + ' ' + below); });)",
                              "mounted 1 2 3");
    }
};

TEST_F(LiveMarkdownModuleTest, TheBundleInstallsTheGlobalsAndItsParserFormatsOnTheMainThread) {
    launchApp();
    writeBundle(R"(var P = NativeModules.ProbeModule, M = NativeModules.LiveMarkdownModule;
        function failure(f) { try { f(); return 'none'; } catch (e) { return e.message; } }
        P.record('install ' + M.install() + ' ' + M.install());
        P.record('declared ' + jsi_setMarkdownRuntime.length + jsi_registerMarkdownWorklet.length +
                 jsi_unregisterMarkdownWorklet.length);
        var parser = function (text) { 'worklet'; return [{type: 'bold', start: 0, length: text.length}]; };
        var worklet = __workletsMakeSerializable(parser);
        var a = jsi_registerMarkdownWorklet(worklet), b = jsi_registerMarkdownWorklet(worklet);
        jsi_unregisterMarkdownWorklet(a);
        P.record('ids ' + a + ' ' + b + ' ' + jsi_registerMarkdownWorklet(worklet));
        P.record('unregister ' + jsi_unregisterMarkdownWorklet(99));
        P.record('incompatible ' + failure(function () {
            jsi_registerMarkdownWorklet(__workletsMakeSerializable(5)); }));
        P.record('not serializable ' + failure(function () { jsi_registerMarkdownWorklet(parser); }));
        P.record('not a runtime ' + failure(function () { jsi_setMarkdownRuntime(5); }));
        P.record("set " + jsi_setMarkdownRuntime(__workletsCreateRuntime("first")));
        jsi_setMarkdownRuntime(__workletsCreateRuntime('markdown'));
        P.record('done');)");
    VAVIVE::evaluateScript("davoCall('davoOpenNewApp', null, 'S', true)", "test");
    ASSERT_TRUE(waitFor([] { return ProbeLog::has("done"); })) << ::testing::PrintToString(ProbeLog::lines());

    EXPECT_TRUE(ProbeLog::has("install true true"));
    EXPECT_TRUE(ProbeLog::has("declared 111"));
    EXPECT_TRUE(ProbeLog::has("ids 1 2 3"));
    EXPECT_TRUE(ProbeLog::has("unregister undefined"));
    EXPECT_TRUE(ProbeLog::has("set undefined"));
    EXPECT_TRUE(
        ProbeLog::has("incompatible [Worklets] Provided serializable object is of an incompatible type."));
    EXPECT_TRUE(
        ProbeLog::has("not serializable [Worklets] Expecting the object to be of type Serializable."));
    EXPECT_TRUE(ProbeLog::has("not a runtime [Worklets] Expecting the object to be of type WorkletRuntime."));

    RCTMarkdownUtils utils;
    utils.setMarkdownStyle(std::make_shared<RCTMarkdownStyle>());
    utils.setParserId(3);
    NSMutableAttributedString text("hello");
    utils.applyMarkdownFormatting(text, {{NSFontAttributeName, UIFont::systemFontOfSize(15)}});
    ASSERT_TRUE(fontAt(text, 4));
    EXPECT_TRUE(fontAt(text, 4)->isBold());
}

TEST_F(LiveMarkdownModuleTest, TheBundleMountsADecoratedInputThatFormatsWhatIsTyped) {
    launchApp();
    auto input = openWithParser(R"(
        var input = __createComponent('TextInput', {fontSize: 15}, []);
        var decorator = __createComponent('MarkdownTextInputDecoratorView',
            {parserId: id, markdownStyle: {syntax: {color: 0xff888888}}}, [input]);
        __setRootComponent(decorator);
        P.record('mounted ' + input + ' ' + decorator);)",
                                "mounted 1 2");
    ASSERT_TRUE(input);
    auto field = std::dynamic_pointer_cast<UITextField>(input->backedTextInputView());
    ASSERT_TRUE(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    ASSERT_TRUE(AppDriver::typeText("**a**"));

    NSMutableAttributedString shown = field->attributedText();
    EXPECT_EQ(shown.string(), "**a**");
    EXPECT_TRUE(shown.attributeAtIndex(RCTLiveMarkdownTextAttributeName, 0).has_value());
    ASSERT_TRUE(fontAt(shown, 2));
    EXPECT_TRUE(fontAt(shown, 2)->isBold());
}

// The host lays out what the bundle mounts: the decorated input is stretched across the screen
// and as tall as its formatted text, so a person taps it by its text, types into it and sees it
// grow into a heading; a second root component stacks below it.
TEST_F(LiveMarkdownModuleTest, TheHostLaysOutADecoratedInputThatAPersonTapsAndTypesInto) {
    launchApp();
    auto input = openAboveAnother("{fontSize: 15, text: '# '}");
    ASSERT_TRUE(input);

    std::vector<std::string> dumps = play("dump\ntap #\ntype  Title **ok**\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    auto shownTree = [](const std::string& dump) {
        std::size_t root = dump.find("    RCTRootView #NewTallyvane");
        return root == std::string::npos ? dump : dump.substr(root);
    };
    EXPECT_EQ(shownTree(dumps[0]),
              "    RCTRootView #NewTallyvane frame=(0,0,390,844)\n"
              "      MarkdownTextInputDecoratorComponentView frame=(0,0,390,18)\n"
              "        RCTTextInputComponentView frame=(0,0,390,18)\n"
              "          UITextField \"# \" frame=(0,0,390,18)\n"
              "      RCTTextInputComponentView frame=(0,18,390,18)\n"
              "        UITextField \"Below\" frame=(0,0,390,18)\n");
    // The heading's larger font makes the input taller; the component below moves down.
    EXPECT_EQ(shownTree(dumps[1]),
              "    RCTRootView #NewTallyvane frame=(0,0,390,844)\n"
              "      MarkdownTextInputDecoratorComponentView frame=(0,0,390,36)\n"
              "        RCTTextInputComponentView frame=(0,0,390,36)\n"
              "          UITextField \"# Title **ok**\" frame=(0,0,390,36)\n"
              "      RCTTextInputComponentView frame=(0,36,390,18)\n"
              "        UITextField \"Below\" frame=(0,0,390,18)\n");

    // The shown text is formatted as it was typed: a heading with a bold word.
    auto field = std::dynamic_pointer_cast<UITextField>(input->backedTextInputView());
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->isFirstResponder());
    NSMutableAttributedString shown = field->attributedText();
    ASSERT_TRUE(fontAt(shown, 2) && fontAt(shown, 10) && fontAt(shown, 0));
    EXPECT_EQ(fontAt(shown, 2)->pointSize(), 30);
    EXPECT_TRUE(fontAt(shown, 10)->isBold());
    EXPECT_EQ(fontAt(shown, 0)->pointSize(), 15);
}

// A decorated multi-line input grows with each line a person types, and what lies below it moves
// down, as the single-line field does with its heading.
TEST_F(LiveMarkdownModuleTest, ADecoratedMultiLineInputGrowsWithTheLinesAPersonTypes) {
    launchApp();
    auto input = openAboveAnother("{fontSize: 15, multiline: true, text: '# h'}");
    ASSERT_TRUE(input);

    std::vector<std::string> dumps =
        play("dump\ntap # h\nkey return\ntype line two\nkey return\ntype line three\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    for (const char* line : {"      MarkdownTextInputDecoratorComponentView frame=(0,0,390,36)\n",
                             "      RCTTextInputComponentView frame=(0,36,390,18)\n"})
        EXPECT_NE(dumps[0].find(line), std::string::npos) << line << dumps[0];
    // The heading's line and two lines of the input's own font.
    for (const char* line : {"      MarkdownTextInputDecoratorComponentView frame=(0,0,390,72)\n",
                             "        RCTTextInputComponentView frame=(0,0,390,72)\n",
                             "      RCTTextInputComponentView frame=(0,72,390,18)\n"})
        EXPECT_NE(dumps[1].find(line), std::string::npos) << line << dumps[1];
    EXPECT_EQ(input->shownAttributedText().string(), "# h\nline two\nline three");
}
