/*
 * Checks the traffic between the scripts and native pages in both directions. Commands are run as
 * script text through evalString(), which gives their answer as a string; the effects are then
 * read from the native page, the log or the `events` list. Pages are found by name through the ids
 * that their onCreate callback stored, so a page has to be pushed and settled before a bridge call
 * can address it. Tests that need a navigation bar open their page through showTitledPage().
 */
#include <gtest/gtest.h>

#include "app/pagecore/ModalNavigationController.h"
#include "app/runtime/DAVO.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/foundation/FileSystem.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/PageFixture.h"

class PageBridgeTest : public PageFixture {
protected:
    // A page in a modal navigation controller, so that its bar is on screen.
    std::shared_ptr<NavTestViewController> showTitledPage(const std::string& name) {
        // The name is pasted into single-quoted script text, so it must not contain a quote
        // itself.
        eval("nav('pushViewModally', page('" + name + "', {hasTitle: true, animated: true}), lifecycle('" +
             name + "'))");
        // Lets the presentation run its course, so that onCreate has stored the id which page()
        // looks up.
        settle();
        return page(name);
    }
    // Keeps the order of the item array, whose first entry sits at the right edge: the list reads
    // right to left as seen on screen. An icon item adds an empty string.
    static std::vector<std::string> rightTitles(const std::shared_ptr<UIViewController>& page) {
        std::vector<std::string> titles;
        for (const auto& item : page->navigationItem()->rightBarButtonItems())
            titles.push_back(item->title());
        return titles;
    }
};

TEST_F(PageBridgeTest, APagePushedByTheScriptsReportsItsIdentityAndTakesModelsAndOperations) {
    EXPECT_EQ(evalString("nav('pushView', page('Home'), lifecycle('Home'))"), "true");
    settle();
    auto home = page("Home");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(events(), "onCreate:Home Home.onEnter");
    // The id was stored by the onCreate callback, and the bridge calls below address the page with
    // it.
    EXPECT_EQ(evalString("typeof ids.Home"), "number");

    // The test page keeps what stands under "value", so 5 is stored and not the whole object.
    EXPECT_EQ(evalString("bridge({viewHostID: ids.Home}, {value: 5})"), "true");
    ASSERT_EQ(home->models.size(), 1u);
    EXPECT_EQ(home->models[0], Value(5));
    // An operation's result comes back as a script object; stringifying it lets nested values be
    // compared as one text.
    EXPECT_EQ(
        evalString("JSON.stringify(bridge({viewHostID: ids.Home, isInvokeMethod: true, methodName: 'echo'}, "
                   "{a: [1, 'two']}))"),
        R"({"a":[1,"two"]})");

    // It is what the window shows on top.
    auto window = UIApplication::sharedApplication().keyWindow();
    ASSERT_NE(window, nullptr);
    // The last subview of the window is the frontmost one.
    EXPECT_TRUE(home->view()->isDescendantOfView(window->subviews().back().get()));
    std::string dump = AppDriver::dumpViewTree();
    EXPECT_NE(dump.find("#page:Home"), std::string::npos) << dump;
}

TEST_F(PageBridgeTest, TheScriptsHearCreateEnterExitAndDestroyInThePlatformsOrder) {
    eval("nav('pushView', page('A'), lifecycle('A'))");
    // Settling after each push completes its callbacks before the next begins, which makes the
    // order in `events` comparable as one string.
    settle();
    eval("nav('pushView', page('B'), lifecycle('B'))");
    settle();
    eval("nav('pushView', page('C'), lifecycle('C'))");
    settle();
    // Each push takes the page before away at once, without animation, and with it the page.
    EXPECT_EQ(events(),
              "onCreate:A A.onEnter A.onExit A.onDestroy onCreate:B B.onEnter "
              "B.onExit B.onDestroy onCreate:C C.onEnter");
    // The first page to appear made the runtime ready for growl messages.
    EXPECT_TRUE(DAVO::instance().isReadyToDisplayWhispers());
}

TEST_F(PageBridgeTest, BridgeCallsThatCannotReachAPageAnswerFalseWithTheirLine) {
    eval("nav('pushView', page('Gone'), lifecycle('Gone'))");
    settle();
    // The id is saved before the next push, which destroys the page it belongs to; goneID is then
    // a well-formed id with no page behind it.
    eval("var goneID = ids.Gone; nav('pushView', page('Next'), lifecycle('Next'))");
    settle();
    ASSERT_EQ(page("Gone"), nullptr);
    ASSERT_NE(page("Next"), nullptr);
    // The new page did not take over the old id, so a late call cannot land on the wrong page.
    EXPECT_NE(evalString("ids.Next"), evalString("goneID"));

    struct Case {
        const char* call;
        const char* line;
    } cases[] = {
        {"bridge({viewHostID: goneID}, {value: 1})", "Unable to find a `BaseViewController` with ID = "},
        {"bridge({}, {value: 1})", "Unable to read `viewHostID` from the command header"},
        {"bridge({viewHostID: -1}, {value: 1})", "Unable to read `viewHostID` from the command header"},
        {"bridge({viewHostID: 1.5}, {value: 1})", "Unable to read `viewHostID` from the command header"},
        {"bridge({viewHostID: ids.Next}, {other: 1})", "Model not handled: {\"other\":1}"},
        {"bridge({viewHostID: ids.Next, isInvokeMethod: true, methodName: 'fly'}, {})",
         "Unable to invoke method named: fly"},
    };
    // Three cases share the `viewHostID` line, so finding it in the log proves nothing by itself.
    // Counting before and after shows that this very call wrote it, and once.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        int before = countLogged(c.line);
        EXPECT_EQ(evalString(c.call), "false");
        EXPECT_EQ(countLogged(c.line), before + 1);
    }
    // The table holds just the start of this line; here it is matched with its level and the id it
    // ends in.
    EXPECT_TRUE(logged("[info] Unable to find a `BaseViewController` with ID = " + evalString("goneID")));

    // Without a method name an operation call is a model hand-over.
    EXPECT_EQ(evalString("bridge({viewHostID: ids.Next, isInvokeMethod: true}, {value: 'as model'})"),
              "true");
    // The text 'yes' does not count as the flag being set. Had the operation run, "echo" would
    // have answered with its arguments and not with true.
    EXPECT_EQ(
        evalString("bridge({viewHostID: ids.Next, isInvokeMethod: 'yes', methodName: 'echo'}, {value: 2})"),
        "true");
    // Two models for the two accepted calls: the refused {other: 1} left nothing behind.
    ASSERT_EQ(page("Next")->models.size(), 2u);
    EXPECT_EQ(page("Next")->models[0], Value("as model"));
}

TEST_F(PageBridgeTest, TitleButtonsShowInTheModelsOrderAndCallTheirFunctions) {
    // A test image for the "add" icon, so that its image can be told apart.
    auto image = UIImage::imageWithBitmap(ImageBitmap(3, 2));
    writeResource("nav_plus_sign.png", *UIImagePNGRepresentation(image));
    auto titled = showTitledPage("Titled");
    ASSERT_NE(titled, nullptr);
    eval(
        "var tapped = []; var a = function () { tapped.push('A'); }; var b = function () { tapped.push('B'); "
        "};");

    // '_function#N' stands for entry N of the array passed last, so #0 is a and #1 is b. B and the
    // icon share b, and 'Off' names no function, which leaves it disabled.
    EXPECT_EQ(evalString("bridge({viewHostID: ids.Titled}, {setTitle: {text: 'Trips', buttons: ["
                         "{text: 'A', onClick: '_function#0'}, {text: 'B', onClick: '_function#1'},"
                         "{icon: 'ADD', onClick: '_function#1'}, {text: 'Off'}]}}, [a, b])"),
              "true");
    EXPECT_EQ(titled->navigationItem()->title(), "Trips");
    // The first right item is drawn at the right edge, so A shows left of B.
    const auto& items = titled->navigationItem()->rightBarButtonItems();
    ASSERT_EQ(items.size(), 4u);
    // The model's order A, B, icon, Off is reversed in the array.
    EXPECT_EQ(rightTitles(titled), (std::vector<std::string>{"Off", "", "B", "A"}));
    EXPECT_FALSE(items[0]->isEnabled());
    auto colour = items[0]->titleTextAttributesForState(UIControlStateNormal)[NSForegroundColorAttributeName];
    // The attribute is held as std::any, so the cast must name the exact pointer type or it
    // throws. The comparison is between pointers, not colour values.
    EXPECT_EQ(std::any_cast<std::shared_ptr<UIColor>>(colour), UIColorTallyvane::brandGreen());
    ASSERT_NE(items[1]->image(), nullptr);
    EXPECT_EQ(items[1]->image()->size(), (CGSize{3, 2}));
    // This mode draws the icon in its own colours instead of the bar's tint.
    EXPECT_EQ(items[1]->image()->renderingMode(), UIImageRenderingMode::AlwaysOriginal);
    // The disabled button gave its tag to the next one.
    EXPECT_EQ(items[0]->tag(), 0);
    EXPECT_EQ(items[1]->tag(), 0);

    EXPECT_TRUE(AppDriver::tap("B"));
    EXPECT_TRUE(AppDriver::tap("A"));
    // The driver refuses a disabled button, whereas below it accepts a tap on one that is enabled
    // but has lost its function.
    EXPECT_FALSE(AppDriver::tap("Off"));
    EXPECT_EQ(evalString("tapped.join()"), "B,A");

    // A model without buttons keeps them on screen but forgets their functions: a tap on one
    // is ignored.
    EXPECT_EQ(evalString("bridge({viewHostID: ids.Titled}, {setTitle: {text: 'Later'}})"), "true");
    EXPECT_EQ(rightTitles(titled).size(), 4u);
    EXPECT_TRUE(AppDriver::tap("B"));
    EXPECT_EQ(evalString("tapped.join()"), "B,A");

    // A null text keeps the title.
    EXPECT_EQ(evalString("bridge({viewHostID: ids.Titled}, {setTitle: {text: null, buttons: []}})"), "true");
    EXPECT_EQ(titled->navigationItem()->title(), "Later");
    EXPECT_TRUE(logged("[info] Can't set title text because titleText is null"));
    EXPECT_TRUE(rightTitles(titled).empty());
}

TEST_F(PageBridgeTest, PagePropertiesSetTheBackgroundAndTheStatusBar) {
    struct Case {
        const char* extra;
        bool clearBackground;
        bool statusBarHidden;
    } cases[] = {
        {"{}", false, true},
        {"{hasTransparentBackground: true}", true, true},
        {"{hasLightStatusBar: true}", false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        // A name of its own for each case keeps page() from finding the page of the case before.
        std::string name = "P" + std::to_string(n++);
        eval("nav('pushView', page('" + name + "', " + c.extra + "), lifecycle('" + name + "'))");
        settle();
        auto shown = page(name);
        ASSERT_NE(shown, nullptr);
        auto background = shown->view()->backgroundColor();
        // A page without a background colour counts as not clear, and the first operand keeps the
        // null pointer from being dereferenced.
        EXPECT_EQ(background && background->isEqual(*UIColor::clearColor()), c.clearBackground);
        EXPECT_EQ(shown->prefersStatusBarHidden(), c.statusBarHidden);
    }
}

TEST_F(PageBridgeTest, ThePageBaseNeitherPushesNorPopsAndOnlyCloseWhenTheScriptsAgree) {
    auto titled = showTitledPage("Modal");
    ASSERT_NE(titled, nullptr);
    // Both calls are expected to do no more than log a line naming the page.
    titled->pushViewControllerIsRootPageOfDetail(std::make_shared<UIViewController>(), false);
    titled->popViewController(true);
    EXPECT_TRUE(
        logged("[info] Current page 'Modal' can't push the next view controller, 'UIViewController'"));
    EXPECT_TRUE(logged("[info] Current page Modal can't pop the next view controller"));

    // Without "onShouldDismissModal" the page stays.
    auto wrapper = titled->navigationController();
    titled->close();
    settle();
    EXPECT_NE(wrapper->presentingViewController(), nullptr);

    eval("var allow = false;");
    // The function reads `allow` when it is called, so the same callback first refuses and later
    // agrees without being set again.
    eval("var keep = {onShouldDismissModal: function () { return allow; }};");
    titled->setCallbacks(Value(
        Value::Dictionary{{"onShouldDismissModal", eval("keep.onShouldDismissModal").toWrappedValue()}}));
    titled->close();
    settle();
    EXPECT_NE(wrapper->presentingViewController(), nullptr);
    eval("allow = true;");
    titled->close();
    settle();
    EXPECT_EQ(wrapper->presentingViewController(), nullptr);
}
