/*
 * Runs small JavaScript bundles inside the launched app and checks the native views that come out
 * of them. A test writes its bundle first and opens the new app afterwards through a
 * classic-script call, so the text is in place when the host loads it. The bundle reports the tags
 * it was given through ProbeModule, and the test runs the main loop until that record exists and
 * the awaited view is in a window. Views are then looked up by tag in the mounting manager, and
 * properties, console lines, dumps and played taps are compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/hybrid/markdown/MarkdownTextInputDecoratorComponentView.h"
#include "app/hybrid/wallet/RNAddToWalletButtonView.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/Console.h"
#include "platform/jshost/RCTLegacyViewManagerInteropComponentView.h"
#include "platform/jshost/RCTMountingManager.h"
#include "platform/jshost/RCTTextInputComponentView.h"
#include "platform/passkit/PKAddPassButton.h"
#include "platform/uikit/CALayer.h"
#include "tests/shell/HybridFixture.h"

// The new app's bundle places each native view the app offers by its name, whichever registry
// knows the name: the host's text input, the markdown decorator and the add-to-wallet button.
class HostComponentsBundleTest : public HybridFixture {};

// Tags follow the order of creation, so the input is 1, the decorator 2, the wallet button 3 and
// the outline button 4. Reordering the __createComponent calls means changing both the awaited
// record and the viewForTag lookups below.
TEST_F(HostComponentsBundleTest, EveryNamedComponentMountsFromTheBundleWithItsProperties) {
    launchApp();
    writeBundle(R"(var P = NativeModules.ProbeModule;
        var input = __createComponent('TextInput', {multiline: true, text: 'Hi'}, []);
        var decorator = __createComponent('MarkdownTextInputDecoratorView', {parserId: 1}, [input]);
        var wallet = __createComponent('RNAddToWalletButton', {buttonStyle: 'BLACK', borderRadius: 100}, []);
        var outline = __createComponent('RNAddToWalletButton', {buttonStyle: 'BLACK'}, []);
        __updateComponent(outline, {buttonStyle: null, borderRadius: 8});
        __setRootComponent(decorator);
        __setRootComponent(wallet);
        __setRootComponent(outline);
        P.record('mounted ' + input + ' ' + decorator + ' ' + wallet + ' ' + outline);)");
    // Lines left from launching would otherwise be part of the scan for "no component" further
    // down.
    Console::reset();
    VAVIVE::evaluateScript("davoCall('davoOpenNewApp', null, 'S', true)", "test");
    // Declared outside the condition so that the view found by the last poll stays available to
    // the checks after the wait.
    std::shared_ptr<RCTLegacyViewManagerInteropComponentView> wallet;
    ASSERT_TRUE(waitFor([&] {
        // The record comes from the JS thread and does not show that the views are mounted, so the
        // condition also asks for a window. host() is null until the delegate has a root view
        // factory, hence the test before it is used.
        if (!ProbeLog::has("mounted 1 2 3 4") || !host()) return false;
        wallet = std::dynamic_pointer_cast<RCTLegacyViewManagerInteropComponentView>(
            host()->mountingManager().viewForTag(3));
        return wallet && wallet->window();
    })) << ::testing::PrintToString(ProbeLog::lines());
    auto& mounting = host()->mountingManager();
    auto input = std::dynamic_pointer_cast<RCTTextInputComponentView>(mounting.viewForTag(1));
    ASSERT_NE(input, nullptr);
    auto decorator =
        std::dynamic_pointer_cast<MarkdownTextInputDecoratorComponentView>(mounting.viewForTag(2));
    ASSERT_NE(decorator, nullptr);
    // The input was passed in the decorator's child list, and that alone must make it the
    // decorator's subview.
    EXPECT_EQ(input->superview(), decorator);
    EXPECT_EQ(input->shownAttributedText().string(), "Hi");

    // The view mounted under tag 3 is an interop wrapper. The wallet button itself is reached
    // through managedView() and sits inside the wrapper as a subview.
    auto button =
        std::dynamic_pointer_cast<react_native_wallet::RNAddToWalletButtonView>(wallet->managedView());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->superview(), wallet);
    EXPECT_EQ(button->buttonStyle(), "BLACK");
    EXPECT_EQ(button->addPassButton()->addPassButtonStyle(), PKAddPassButtonStyle::Black);
    // The radius is read from the layer after a forced layout. The bundle asked for 100 and the
    // layer ends at 20, while the 8 of the second button below comes through unchanged, so a large
    // radius is limited and a small one is kept.
    button->layoutIfNeeded();
    EXPECT_EQ(button->addPassButton()->layer()->cornerRadius(), 20);
    for (const auto& line : Console::lines())
        EXPECT_EQ(line.find("[host] no component"), std::string::npos) << line;

    // Sent again as null, a property goes back to the manager's default.
    auto outline =
        std::dynamic_pointer_cast<RCTLegacyViewManagerInteropComponentView>(mounting.viewForTag(4));
    ASSERT_NE(outline, nullptr);
    auto second =
        std::dynamic_pointer_cast<react_native_wallet::RNAddToWalletButtonView>(outline->managedView());
    ASSERT_NE(second, nullptr);
    // This button was created with 'BLACK' and then updated with null: the name becomes empty and
    // the pass button falls back to BlackOutline. The same update brought in the radius of 8.
    EXPECT_EQ(second->buttonStyle(), "");
    EXPECT_EQ(second->addPassButton()->addPassButtonStyle(), PKAddPassButtonStyle::BlackOutline);
    second->layoutIfNeeded();
    EXPECT_EQ(second->addPassButton()->layer()->cornerRadius(), 8);
}

// A removed component takes its children with it: their tags are unknown afterwards, and the
// recycled view that the next component of its name gets holds none of them.
TEST_F(HostComponentsBundleTest, ARemovedComponentsChildrenGoWithIt) {
    launchApp();
    // The update sent to tag 1 after the removal is deliberate, as it must produce the console
    // line checked below. Tags are not reused: the second pair gets 3 and 4 even if its views are
    // recycled. The record is made once the promise from BootSplash.hide() resolves.
    writeBundle(R"(var P = NativeModules.ProbeModule;
        var input = __createComponent('TextInput', {text: 'Old'}, []);
        var decorator = __createComponent('MarkdownTextInputDecoratorView', {}, [input]);
        __setRootComponent(decorator);
        __removeComponent(decorator);
        __updateComponent(input, {text: 'Gone'});
        var next = __createComponent('TextInput', {text: 'New'}, []);
        var again = __createComponent('MarkdownTextInputDecoratorView', {}, [next]);
        __setRootComponent(again);
        NativeModules.BootSplash.hide().then(function () {
            P.record('mounted ' + input + ' ' + decorator + ' ' + next + ' ' + again); });)");
    Console::reset();
    VAVIVE::evaluateScript("davoCall('davoOpenNewApp', null, 'S', true)", "test");
    ASSERT_TRUE(waitFor([&] {
        if (!ProbeLog::has("mounted 1 2 3 4") || !host()) return false;
        auto again = host()->mountingManager().viewForTag(4);
        return again && again->window();
    })) << ::testing::PrintToString(ProbeLog::lines());

    EXPECT_EQ(host()->mountingManager().viewForTag(1), nullptr);
    EXPECT_EQ(host()->mountingManager().viewForTag(2), nullptr);
    EXPECT_TRUE(printed("[host] no component with tag 1")) << ::testing::PrintToString(Console::lines());
    std::vector<std::string> dumps = play("dump\n");
    ASSERT_EQ(dumps.size(), 1u);
    // The dump holds other views before the root view, so the comparison starts at the root's line
    // and runs to the end. A child left over in the recycled decorator would add lines there and
    // fail the match.
    std::size_t root = dumps[0].find("    RCTRootView #NewTallyvane");
    ASSERT_NE(root, std::string::npos) << dumps[0];
    EXPECT_EQ(dumps[0].substr(root),
              "    RCTRootView #NewTallyvane frame=(0,0,390,844)\n"
              "      MarkdownTextInputDecoratorComponentView frame=(0,0,390,17)\n"
              "        RCTTextInputComponentView frame=(0,0,390,17)\n"
              "          UITextField \"New\" frame=(0,0,390,17)\n");
}

// A person reads the bundle's text and taps its button: the tap reaches the handler the bundle
// registered, with the button's tag, on the JS thread; a tap on the text presses nothing.
TEST_F(HostComponentsBundleTest, APlayedTapOnTheBundlesButtonReachesItsEventHandler) {
    launchApp();
    writeBundle(R"(var P = NativeModules.ProbeModule;
        var text = __createComponent('Paragraph', {text: 'Two cards wait for you', fontSize: 17, padding: 16}, []);
        var button = __createComponent('Button', {title: 'Done'}, []);
        __registerEventHandler(function (tag, type, payload) {
            P.record(type + ' ' + tag + ' ' + JSON.stringify(payload)); });
        __setRootComponent(text);
        __setRootComponent(button);
        NativeModules.BootSplash.hide().then(function () { P.record('mounted ' + text + ' ' + button); });)");
    VAVIVE::evaluateScript("davoCall('davoOpenNewApp', null, 'S', true)", "test");
    // The button is the last component the bundle mounts, so its window is awaited along with the
    // record.
    ASSERT_TRUE(waitFor([&] {
        auto button = host() ? host()->mountingManager().viewForTag(2) : nullptr;
        return ProbeLog::has("mounted 1 2") && button && button->window();
    })) << ::testing::PrintToString(ProbeLog::lines());

    auto dumps = play("dump page\ntap Two cards wait for you\ntap Done\n");
    // The script has three steps, but just the dump step yields an entry.
    ASSERT_EQ(dumps.size(), 1u);
    // The frames of the label and the button are relative to their own component views. The label
    // is 390 - 2 * 16 = 358 wide because of the padding of 16.
    EXPECT_EQ(dumps[0],
              "RCTRootView #NewTallyvane frame=(0,0,390,844)\n"
              "  UILabel \"Two cards wait for you\" frame=(16,16,358,21)\n"
              "  UIButton \"Done\" frame=(0,0,390,44)\n");
    // The paragraph takes 16 + 21 + 16 = 53 in height, so the button's component view starts at
    // 53.
    EXPECT_EQ(host()->mountingManager().viewForTag(2)->frame(), CGRect(0, 53, 390, 44));
    // The handler runs on the JS thread, so its record can arrive after play() has returned.
    ASSERT_TRUE(waitFor([] { return ProbeLog::has("press 2 {}"); }))
        << ::testing::PrintToString(ProbeLog::lines());
    // The text was tapped before the button, so the wait for the button's press also gives a press
    // from the text time to show up.
    EXPECT_FALSE(ProbeLog::has("press 1 {}"));
}
