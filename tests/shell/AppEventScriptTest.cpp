#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "app/pagecore/BaseViewController.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "app/shell/AppEventScript.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIControl.h"
#include "platform/uikit/UIKeyCommand.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UILayoutContainerView.h"
#include "platform/uikit/UIPickerView.h"
#include "platform/uikit/UIPickerViewDataSource.h"
#include "platform/uikit/UIPickerViewDelegate.h"
#include "platform/uikit/UISwitch.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextFieldDelegate.h"
#include "platform/uikit/UIViewAnimator.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/ShellAppFixture.h"
#include "tests/support/LocalHTTPServer.h"

namespace {
// A page with one control, "next", that runs the page's "onNext" callback.
class EventTestViewController : public BaseViewController {
public:
    std::string name() const override {
        const Value* name = properties().find("name");
        return name && name->isString() ? name->asString() : "EventTestView";
    }
    ScriptValue invokeViewMethod(const std::string&, const Value&) override { return VAVIVE::jsFalse(); }
    void viewDidLoad() override {
        view()->setAccessibilityIdentifier("page:" + name());
        auto next = std::make_shared<UIControl>(CGRect(20, 300, 200, 44));
        next->setAccessibilityIdentifier("next");
        auto tap = std::make_shared<UITapGestureRecognizer>();
        std::weak_ptr<EventTestViewController> weak = sharedFromThis<EventTestViewController>();
        tap->addTarget(std::weak_ptr<void>(), [weak](const auto&) {
            if (auto self = weak.lock()) self->invokeCallback("onNext");
        });
        next->addGestureRecognizer(tap);
        view()->addSubview(next);
        BaseViewController::viewDidLoad();
    }
};
TALLYVANE_REGISTER_CLASS(EventTestViewController);

// Refuses "!" and keeps return for itself.
class TypingJournal : public UITextFieldDelegate {
public:
    bool textFieldShouldChangeCharactersInRange(UITextField&, NSRange, const std::string& string) override {
        asked.push_back(string);
        return string != "!";
    }
    bool textFieldShouldReturn(UITextField&) override {
        ++returns;
        return false;
    }
    std::vector<std::string> asked;
    int returns = 0;
};

// A small page's parts, each telling `calls` what the user did: two deletable rows, a picker
// of two rows and a switch.
struct SmallPage : UITableViewDataSource, UITableViewDelegate, UIPickerViewDataSource, UIPickerViewDelegate {
    std::size_t tableViewNumberOfRowsInSection(UITableView&, std::size_t) override { return rows.size(); }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&,
                                                                    const NSIndexPath& p) override {
        auto cell = std::make_shared<UITableViewCell>();
        auto text = std::make_shared<UILabel>(CGRect(15, 10, 200, 20));
        text->setText(rows[p.row]);
        cell->contentView()->addSubview(text);
        return cell;
    }
    bool tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath&) override { return true; }
    void tableViewCommitEditingStyle(UITableView&, UITableViewCellEditingStyle,
                                     const NSIndexPath& p) override {
        calls.push_back("delete " + rows[p.row]);
    }
    void scrollViewDidScroll(UIScrollView& view) override {
        calls.push_back("scroll " + std::to_string(static_cast<int>(view.contentOffset().y)));
    }
    long numberOfComponentsInPickerView(UIPickerView&) override { return 1; }
    long numberOfRowsInComponent(UIPickerView&, long) override { return 2; }
    std::shared_ptr<UIView> viewForRow(UIPickerView&, long row, long,
                                       const std::shared_ptr<UIView>&) override {
        auto text = std::make_shared<UILabel>();
        text->setText(row == 0 ? "Meals and drinks" : "Hotel");
        return text;
    }
    void didSelectRow(UIPickerView&, long row, long) override {
        calls.push_back("pick " + std::to_string(row));
    }

    std::vector<std::string> rows{"Blue Bottle", "Yellow Cab"};
    std::vector<std::string> calls;
};

// A field that offers command-k, and counts its presses.
class ShortcutField : public UITextField {
public:
    using UITextField::UITextField;
    std::vector<std::shared_ptr<UIKeyCommand>> keyCommands() const override {
        return {UIKeyCommand::keyCommandWithInput("k", UIKeyModifierCommand, "press:")};
    }
    bool canPerformAction(const std::string& action, const std::shared_ptr<NSObject>& sender) const override {
        return action == "press:" || UITextField::canPerformAction(action, sender);
    }
    bool performAction(const std::string& action, const std::shared_ptr<NSObject>& sender) override {
        if (action != "press:") return UITextField::performAction(action, sender);
        ++presses;
        return true;
    }
    int presses = 0;
};

// The small page's parts laid on a launched page's view, each gesture's target by its label: the
// rows ("rows", "Yellow Cab"), "Expense category", "Billable", and a focused field.
struct LaidParts {
    std::shared_ptr<SmallPage> parts = std::make_shared<SmallPage>();
    std::shared_ptr<TypingJournal> journal = std::make_shared<TypingJournal>();
    std::shared_ptr<ShortcutField> field = std::make_shared<ShortcutField>(CGRect(20, 600, 300, 40));

    explicit LaidParts(const std::shared_ptr<UIView>& pageView) {
        auto table = std::make_shared<UITableView>(CGRect(0, 100, 390, 80));
        table->setAccessibilityIdentifier("rows");
        table->setDataSource(parts);
        table->setDelegate(parts);
        pageView->addSubview(table);
        auto picker = std::make_shared<UIPickerView>();
        picker->setFrame(CGRect(0, 360, 320, 216));
        picker->setAccessibilityLabel("Expense category");
        picker->setDataSource(parts);
        picker->setDelegate(parts);
        pageView->addSubview(picker);
        auto billable = std::make_shared<UISwitch>(CGRect(250, 300, 51, 31));
        billable->setAccessibilityLabel("Billable");
        std::weak_ptr<UISwitch> weak = billable;
        billable->addTarget(
            {},
            [calls = parts, weak] {
                if (auto shown = weak.lock()) calls->calls.push_back(shown->isOn() ? "on" : "off");
            },
            UIControlEventValueChanged);
        pageView->addSubview(billable);
        field->setDelegate(journal);
        pageView->addSubview(field);
        pageView->layoutIfNeeded();
        EXPECT_TRUE(field->becomeFirstResponder());
    }
};

std::string examplePath() {
    return std::string(TALLYVANE_TEST_FIXTURES) + "/../../examples/classic";
}
}  // namespace

class AppEventScriptTest : public ShellAppFixture {
protected:
    // The app launched on the page "first", whose "next" logs "next", with the small page's parts
    // laid on it; nothing when the page is not shown.
    std::unique_ptr<LaidParts> launchWithPartsOnAPage() {
        writeResource("app/main.js", R"(
var main = function () {
    davoCall('davoNavigationManager', 'pushView', JSON.stringify({viewName: 'EventTestView', name: 'first'}),
             JSON.stringify(['onNext']), function () { davoCall('davoLog', 'info', 'next'); });
};
)");
        launchApp();
        auto pageView = AppDriver::findView("page:first");
        EXPECT_NE(pageView, nullptr);
        return pageView ? std::make_unique<LaidParts>(pageView) : nullptr;
    }
};

TEST_F(AppEventScriptTest, OnlyKnownEventsParse) {
    auto events = AppEventScript::parse(
        "tap Save button\n\n  type hello world \nkey return\nbackground\nforeground\n"
        "open-url newtallyvane://x\nactivity https://svc.test/r/chat\nshortcut a.StopGPS\nwait 0.5\ndump\n"
        "keys k 1048576\ndump page\nswipe-delete Blue Bottle\ntoggle Billable\npick Expense category Hotel\n"
        "scroll rows -20.5\npush {\"aps\": {\"alert\": \"Hi\"}}\nopen-push {}\n");
    ASSERT_TRUE(events.has_value());
    ASSERT_EQ(events->size(), 18u);
    EXPECT_EQ((*events)[14].argument, "Expense category Hotel");
    EXPECT_EQ((*events)[11].argument, "page");
    EXPECT_EQ((*events)[0].verb, "tap");
    EXPECT_EQ((*events)[0].argument, "Save button");
    EXPECT_EQ((*events)[1].argument, "hello world");

    for (const char* bad : {"jump",         "tap",           "activity",    "key escape",
                            "wait soon",    "wait -1",       "dump later",  "background 2",
                            "keys k",       "keys k cmd",    "keys k -1",   "keys 1048576",
                            "swipe-delete", "pick category", "scroll rows", "scroll rows far",
                            "scroll 20",    "push",          "push [1]",    "open-push {nope"}) {
        AppEventScript::ParseError error;
        EXPECT_FALSE(AppEventScript::parse(std::string("dump\n") + bad + "\n", &error).has_value()) << bad;
        EXPECT_EQ(error.text, bad);
        EXPECT_EQ(error.line, 2u) << bad;
    }
}

TEST_F(AppEventScriptTest, CommentsAreSkippedAndAnErrorNamesItsLineAndWhatTheEventTakes) {
    auto events = AppEventScript::parse("# the tour\n\n  # indented\ntap Save\ntype #1 fan\n");
    ASSERT_TRUE(events.has_value());
    ASSERT_EQ(events->size(), 2u);
    EXPECT_EQ((*events)[0].line, 4u);
    EXPECT_EQ((*events)[1].argument, "#1 fan");
    EXPECT_EQ((*events)[1].line, 5u);

    const struct {
        const char* text;
        const char* reason;
    } bad[] = {
        {"jump", "no event is called jump"},
        {"tap", "expected tap <identifier or label>"},
        {"wait soon", "expected wait <seconds> (a finite number, 0 or more)"},
        {"dump later", "expected dump or dump page or dump pasteboard or dump now"},
        {"keys k cmd", "expected keys <input> <modifier flags> (the flags a whole number, 0 or more)"},
        {"push [1]", "expected push <json> (a JSON object)"},
    };
    for (const auto& line : bad) {
        AppEventScript::ParseError error;
        EXPECT_FALSE(AppEventScript::parse(std::string("# first\ndump\n") + line.text, &error)) << line.text;
        EXPECT_EQ(error.line, 3u) << line.text;
        EXPECT_EQ(error.reason, line.reason);
    }
}

TEST_F(AppEventScriptTest, AWaitMustBeAFiniteNonNegativeNumberOfSeconds) {
    for (const char* wait : {"wait 0", "wait 2.5", "wait 1e3"})
        EXPECT_TRUE(AppEventScript::parse(std::string(wait) + "\n").has_value()) << wait;
    // An endless wait would keep an --exit-when-idle run from ever ending.
    for (const char* wait : {"wait inf", "wait 1e309", "wait -inf", "wait NaN", "wait -1", "wait infinity"}) {
        AppEventScript::ParseError error;
        EXPECT_FALSE(AppEventScript::parse(std::string(wait) + "\n", &error).has_value()) << wait;
        EXPECT_EQ(error.text, wait);
    }
}

TEST_F(AppEventScriptTest, TheExampleProgramLaunchesAndItsViewTreeIsDumped) {
    NSBundle::mainBundle().setResourcePath(examplePath());
    launchApp();
    EXPECT_TRUE(logged("[info] DAVO is initting!"));
    EXPECT_TRUE(logged("Hello NewTallyvane, launch number 1"));
    auto dumps = play("wait 1\ndump\ndump page\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(
        dumps[0].rfind("BootSplashAwareUIWindow frame=(0,0,390,844)\n  UIView frame=(0,0,390,844)\n", 0), 0u)
        << dumps[0];
    // The page alone: the selected tab's navigation bar and what its page shows.
    EXPECT_EQ(dumps[1].rfind("UINavigationBar \"Inbox\" frame=(0,47,390,44)\n", 0), 0u) << dumps[1];
    EXPECT_NE(dumps[1].find("UILabel \"Scan a receipt\""), std::string::npos) << dumps[1];
    EXPECT_EQ(dumps[1].find("UITabBar"), std::string::npos) << dumps[1];
}

// The inbox keeps its list's position across appearances; on its first, before it has a safe area,
// the position it puts back is the content's top below the navigation bar, not offset 0 under it.
TEST_F(AppEventScriptTest, OnTheExamplesFirstScreenTheFirstCardsHeaderIsBelowTheBarAndOpensItsCard) {
    NSBundle::mainBundle().setResourcePath(examplePath());
    launchApp();
    SystemLog::clear();
    auto dumps = play("tap Welcome to Tallyvane What brings you here?\ndump page\n");
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(dumps[0].find("TallyvaneSubmitButton \"Dismiss\""), std::string::npos) << dumps[0];
}

// As at launch: the events are posted before the views they meet wait for their layout pass.
TEST_F(AppEventScriptTest, AnEventPostedBeforeALayoutPassMeetsTheScreenLaidOut) {
    launchApp();
    std::vector<std::string> dumps;
    AppEventScript::play(*AppEventScript::parse("dump\n"),
                         [&dumps](const std::string& dump) { dumps.push_back(dump); });
    auto container = std::make_shared<UILayoutContainerView>(CGRect(0, 0, 390, 100));
    auto button = std::make_shared<UIControl>();
    button->setAccessibilityIdentifier("placed");
    container->addSubview(button);
    std::weak_ptr<UIControl> placed = button;
    container->setLayout([placed] {
        if (auto view = placed.lock()) view->setFrame(CGRect(10, 20, 100, 44));
    });
    UIApplication::sharedApplication().keyWindow()->addSubview(container);
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(dumps[0].find("#placed frame=(10,20,100,44)"), std::string::npos) << dumps[0];
}

// A dump waits for the screen to come to rest, as every event does; "dump now" shows it moving;
// a wait holds the next event back by its seconds.
TEST_F(AppEventScriptTest, DumpNowShowsTheScreenMovingDumpWaitsForItsRestAndWaitForItsSeconds) {
    launchApp();
    RunLoop::main().advance(1);
    auto fading = std::make_shared<UIView>(CGRect(0, 0, 10, 10));
    fading->setAccessibilityIdentifier("fading");
    UIApplication::sharedApplication().keyWindow()->addSubview(fading);
    fading->setAlpha(0);
    UIView::animate(2, [&fading] { fading->setAlpha(1); });
    double start = RunLoop::main().now();
    std::vector<double> at;
    AppEventScript::play(*AppEventScript::parse("dump now\ndump\n"),
                         [&at](const std::string&) { at.push_back(RunLoop::main().now()); });
    RunLoop::main().advance(3);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_LT(at[0] - start, 0.1);
    EXPECT_GE(at[1] - start, 2);

    at.clear();
    start = RunLoop::main().now();
    AppEventScript::play(*AppEventScript::parse("wait 1.5\ndump now\n"),
                         [&at](const std::string&) { at.push_back(RunLoop::main().now()); });
    RunLoop::main().advance(3);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_NEAR(at[0] - start, 1.5, 0.05);
}

// An event waits for the work the last one set going, posted to the main queue or on its way
// there from a dispatch queue, however many turns it takes; after the driver's limit it is played
// all the same and says what still holds it: a main queue that is never done, or an animation
// that never ends.
TEST_F(AppEventScriptTest, AnEventWaitsForTheWorkSetGoingAndAfterTheLimitSaysWhatStillHoldsIt) {
    launchApp();
    RunLoop::main().advance(1);
    struct Case {
        const char* name;
        int turns;  // of work, each posting the next; -1: without end
        double animation;
        const char* line;
    };
    const int looks = int(AppDriver::kSettleLimit / AppDriver::kSettleCheckInterval);
    for (const Case& c : {Case{"40 turns, every other one through a dispatch queue", 40, 0, nullptr},
                          Case{"turns without end", -1, 0,
                               "line 1: dump: the main queue still has work after 10 s; played all the same"},
                          Case{"an animation that never ends", 0, 3600,
                               "line 1: dump: the screen still moves after 10 s; played all the same"}}) {
        SCOPED_TRACE(c.name);
        SystemLog::clear();
        auto ran = std::make_shared<int>(0);
        auto stop = std::make_shared<bool>(false);
        auto turn = std::make_shared<std::function<void()>>();
        std::weak_ptr<std::function<void()>> next = turn;
        // Work without end stays on the main queue: on the virtual clock, one that went by way of
        // a dispatch queue would hold the clock where it is for good.
        *turn = [ran, stop, next, turns = c.turns] {
            if (*stop || *ran == turns) return;
            auto again = [next] {
                if (auto turn = next.lock()) (*turn)();
            };
            if (++*ran % 2 && turns >= 0) {
                DispatchQueue::global().async([again] { DispatchQueue::main().async(again); });
            } else {
                DispatchQueue::main().async(again);
            }
        };
        auto view = std::make_shared<UIView>(CGRect(0, 0, 10, 10));
        UIApplication::sharedApplication().keyWindow()->addSubview(view);
        if (c.animation > 0) UIView::animate(c.animation, [&view] { view->setAlpha(0.5); });
        double start = RunLoop::main().now();
        std::optional<int> ranAtDump;
        double dumpedAt = 0;
        AppEventScript::play(*AppEventScript::parse("dump\n"), [&](const std::string&) {
            ranAtDump = *ran;
            dumpedAt = RunLoop::main().now();
            *stop = true;
        });
        (*turn)();
        RunLoop::main().advance(AppDriver::kSettleLimit + 1);
        ASSERT_TRUE(ranAtDump.has_value());
        if (c.turns >= 0) {
            EXPECT_EQ(*ranAtDump, c.turns);
        } else {
            EXPECT_GE(*ranAtDump, looks);
        }
        EXPECT_NEAR(dumpedAt - start, c.animation > 0 ? AppDriver::kSettleLimit : 0, 0.1);
        EXPECT_EQ(SystemLog::lines(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
        UIViewAnimator::shared().removeAllAnimations(*view);
        view->removeFromSuperview();
    }
}

TEST_F(AppEventScriptTest, AnActivityLineArrivesAsAUniversalLink) {
    NSBundle::mainBundle().setResourcePath(examplePath());
    launchApp();
    play("wait 1\nactivity https://svc.test/r/chat\nactivity https://svc.test/%zz\n");
    EXPECT_TRUE(logged("`handleUniversalLink` Received link click on URL: https://svc.test/r/chat"));
    EXPECT_TRUE(logged("`handleUniversalLink` had no url"));
}

TEST_F(AppEventScriptTest, ATapPlayedFromEventsChangesTheDumpedTree) {
    writeResource("app/main.js", R"(
var nav = function (type, properties, callbacks) {
    var names = [], functions = [];
    for (var key in callbacks) { names.push(key); functions.push(callbacks[key]); }
    return davoCall.apply(null, ['davoNavigationManager', type, JSON.stringify(properties),
                                 JSON.stringify(names)].concat(functions));
};
var main = function () {
    nav('pushView', {viewName: 'EventTestView', name: 'first'}, {
        onNext: function () { nav('pushView', {viewName: 'EventTestView', name: 'second'}, {}); }
    });
};
)");
    launchApp();
    auto dumps = play("wait 1\ndump\ntap next\nwait 1\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_NE(dumps[0].find("#page:first"), std::string::npos) << dumps[0];
    EXPECT_EQ(dumps[1].find("#page:first"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("#page:second"), std::string::npos) << dumps[1];
}

TEST_F(AppEventScriptTest, TypedKeysAndReturnGoThroughTheFocusedInputsDelegateUntilTheFocusGoes) {
    play("type hi\nkey return\n", Refusals::Expected);
    EXPECT_TRUE(systemLogged("type: no text input has the focus"));
    EXPECT_TRUE(systemLogged("key: no text input has the focus"));

    auto page = std::make_shared<UIViewController>();
    auto window = std::make_shared<UIWindow>();
    window->setRootViewController(page);
    window->makeKeyAndVisible();
    auto field = std::make_shared<UITextField>(CGRect(20, 100, 300, 40));
    page->view()->addSubview(field);
    auto journal = std::make_shared<TypingJournal>();
    field->setDelegate(journal);
    int changes = 0;
    field->addTarget(
        {}, [&] { ++changes; }, UIControlEventEditingChanged);
    ASSERT_TRUE(field->becomeFirstResponder());

    play("type a!b\nkey return\n");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(journal->asked, (std::vector<std::string>{"a", "!", "b"}));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(journal->returns, 1);

    // The focus gone midway (the field gives it up at its second edit from here) leaves the rest of
    // the keys nowhere: the event says how many characters, as a person counts them, it typed of
    // how many, and counts as not played.
    field->addTarget(
        {},
        [&] {
            if (changes == 4) field->resignFirstResponder();
        },
        UIControlEventEditingChanged);
    SystemLog::clear();
    play("type a🇳🇴bc\n", Refusals::Expected);
    EXPECT_EQ(SystemLog::lines(),
              std::vector<std::string>{"line 1: type: the input lost the focus after 2 of 4 characters"});
    EXPECT_EQ(field->text(), "aba🇳🇴");
}

// A test that plays a refused event is told why, however full the system log was: the log drops its
// oldest half once it holds 10,000 lines, which a count of its lines taken before the play misses.
TEST_F(AppEventScriptTest, AnUnexpectedRefusalFailsThePlayNamingWhyWhateverTheLogHeldBefore) {
    launchApp();
    SystemLog::clear();
    for (int i = 0; i < 10000; ++i) SystemLog::write("earlier line " + std::to_string(i));
    EXPECT_NONFATAL_FAILURE(play("tap Nowhere\n"), "line 1: tap: nothing shown is named Nowhere");
}

TEST_F(AppEventScriptTest, ATapOnAViewCoveredByTheLaunchSplashIsRefusedAndNamesTheCover) {
    writeResource("app/main.js", R"(
var main = function () {
    davoCall('davoNavigationManager', 'pushView', JSON.stringify({viewName: 'EventTestView', name: 'first'}),
             JSON.stringify([]));
};
)");
    launchApp(/*keepBootSplash=*/true);
    SystemLog::clear();
    play("tap next\ntap nothing\n", Refusals::Expected);
    EXPECT_EQ(SystemLog::lines(),
              (std::vector<std::string>{"line 1: tap: next is covered by UIView #BootSplash",
                                        "line 2: tap: nothing shown is named nothing"}));
}

TEST_F(AppEventScriptTest, TheFingersGesturesArePlayedOnThePageByLabel) {
    auto parts = std::make_shared<SmallPage>();
    auto page = std::make_shared<UIViewController>();
    auto window = std::make_shared<UIWindow>();
    window->setRootViewController(page);
    window->makeKeyAndVisible();
    auto table = std::make_shared<UITableView>(CGRect(0, 100, 390, 80));
    table->setAccessibilityIdentifier("rows");
    table->setDataSource(parts);
    table->setDelegate(parts);
    page->view()->addSubview(table);
    auto picker = std::make_shared<UIPickerView>();
    picker->setFrame(CGRect(0, 200, 320, 216));
    picker->setAccessibilityLabel("Expense category");
    picker->setDataSource(parts);
    picker->setDelegate(parts);
    page->view()->addSubview(picker);
    auto billable = std::make_shared<UISwitch>(CGRect(20, 450, 51, 31));
    billable->setAccessibilityLabel("Billable");
    billable->addTarget(
        {}, [&] { parts->calls.push_back(billable->isOn() ? "on" : "off"); }, UIControlEventValueChanged);
    page->view()->addSubview(billable);
    page->view()->layoutIfNeeded();

    SystemLog::clear();
    play(
        "swipe-delete Yellow Cab\ntoggle Billable\npick Expense category Meals and drinks\npick Expense "
        "category 1\n"
        "scroll rows 30\ntoggle Expense category\npick Billable 1\nscroll Lunch 10\n"
        "pick Expense category Lunch out\npick Expense category 2\n",
        Refusals::Expected);
    EXPECT_EQ(parts->calls,
              (std::vector<std::string>{"delete Yellow Cab", "on", "pick 0", "pick 1", "scroll 8"}));
    EXPECT_EQ(
        SystemLog::lines(),
        (std::vector<std::string>{
            "line 6: toggle: Expense category takes no toggle", "line 7: pick: Billable takes no pick",
            "line 8: scroll: nothing shown is named Lunch",
            "line 9: pick: Expense category has no row \"Lunch out\" (its rows: Meals and drinks, Hotel)",
            "line 10: pick: Expense category has no row 2 (its rows: Meals and drinks, Hotel; 2 rows, "
            "indexes 0 to 1)"}));
}

TEST_F(AppEventScriptTest, APushArrivesInFrontOrIsOpenedThroughTheNotificationCentre) {
    writeResource("app/main.js", R"(
var note = function (what) {
    return function (push) { davoCall('davoLog', 'info', what + ' ' + push); };
};
var main = function () {
    davoCall('davoPushNotificationManagerBridge', 'setOnNotificationReceived', note('received'));
    davoCall('davoPushNotificationManagerBridge', 'setOnNotificationSelected', note('selected'));
};
)");
    launchApp();
    play(
        "push {\"aps\": {\"alert\": \"Hi\"}, \"payload\": {\"reportID\": 3}}\nwait 1\n"
        "open-push {\"aps\": {\"alert\": {\"title\": \"T\", \"body\": \"Open me\"}}, \"payload\": {}}\n"
        "wait 1\n");
    EXPECT_TRUE(logged(R"(received {"title":"Tallyvane","message":"Hi","payload":{"reportID":3}})"));
    EXPECT_TRUE(
        logged(R"(selected {"title":"Tallyvane","message":{"title":"T","body":"Open me"},"payload":{}})"));
}

// The event after a notification meets the scripts that heard it, as the event after a tap meets
// what the tap set going: the notification is handed on by the notification centre's thread, and
// the next event waits for what that thread posts back.
TEST_F(AppEventScriptTest, TheEventAfterANotificationMeetsTheScriptsThatHeardIt) {
    writeResource("app/main.js", R"(
var main = function () {
    davoCall('davoPushNotificationManagerBridge', 'setOnNotificationReceived', function (push) {
        davoCall('davoLog', 'info', 'received ' + push);
    });
    davoCall('davoPushNotificationManagerBridge', 'setOnNotificationSelected', function (push) {
        davoCall('davoLog', 'info', 'selected ' + push);
    });
};
)");
    launchApp();
    RunLoop::main().advance(1);
    const char* received = R"(received {"title":"Tallyvane","message":"Hi","payload":{}})";
    const char* selected = R"(selected {"title":"Tallyvane","message":"Open me","payload":{}})";
    std::vector<std::pair<bool, bool>> heardAtDumps;
    bool done = false;
    AppEventScript::play(
        *AppEventScript::parse("push {\"aps\": {\"alert\": \"Hi\"}, \"payload\": {}}\ndump\n"
                               "open-push {\"aps\": {\"alert\": \"Open me\"}, \"payload\": {}}\ndump\n"),
        [&](const std::string&) { heardAtDumps.emplace_back(logged(received), logged(selected)); },
        [&done] { done = true; });
    for (int i = 0; i < 20 && !done; ++i) RunLoop::main().advance(0.5);
    ASSERT_TRUE(done);
    EXPECT_EQ(heardAtDumps, (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}}));
}

// A download's transfer is network work: an event played while the server holds its answer is
// played at once, and the event after the download ends meets its callback. The play runs on the
// run loop without moving its clock while the transfer is held: runUntilIdle() and advance()
// wait for the download to end.
TEST_F(AppEventScriptTest, AnEventPlayedDuringADownloadIsPlayedAtOnceAndTheNextMeetsItsCallback) {
    LocalHTTPServer server;
    auto arrived = std::make_shared<std::atomic<bool>>(false);
    std::promise<void> go;
    std::shared_future<void> released = go.get_future().share();
    server.handle("/held", [arrived, released](const LocalHTTPServer::RecordedRequest&) {
        *arrived = true;
        released.wait_for(std::chrono::seconds(30));  // a failing test cannot wedge the run
        return LocalHTTPServer::Reply{200, "held data"};
    });
    struct Release {
        std::promise<void>& go;
        bool done = false;
        void operator()() {
            if (!std::exchange(done, true)) go.set_value();
        }
        ~Release() { (*this)(); }
    } release{go};
    writeResource("app/main.js", "var heldURL = '" + server.url("/held") + "';\n" + R"(
var main = function () {
    davoCall('davoNavigationManager', 'pushView', JSON.stringify({viewName: 'EventTestView', name: 'first'}),
             JSON.stringify(['onNext']), function () {
        davoCall('davoDownload', heldURL, function () { record.apply(null, arguments); }, 'held.txt');
    });
};
)");
    launchApp();
    recordCalls();
    settle();
    SystemLog::clear();
    // What a play's steps saw; shared, so a play left waiting by a failure touches nothing gone.
    struct Seen {
        bool done = false;
        std::vector<std::string> callsAtDumps;
    };
    auto playHere = [this](const std::string& events) {
        auto seen = std::make_shared<Seen>();
        AppEventScript::play(
            *AppEventScript::parse(events),
            [this, seen](const std::string&) { seen->callsAtDumps.push_back(recordedCalls()); },
            [seen] { seen->done = true; });
        return seen;
    };

    auto tapped = playHere("tap next\n");
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return tapped->done && *arrived; }, 5));
    double start = RunLoop::main().now();
    auto realStart = std::chrono::steady_clock::now();
    auto during = playHere("dump\n");
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return during->done; }, 5));
    EXPECT_EQ(RunLoop::main().now(), start);
    EXPECT_LT(std::chrono::steady_clock::now() - realStart, std::chrono::seconds(5));
    EXPECT_EQ(during->callsAtDumps, std::vector<std::string>{"[]"});

    // The file is written before the callback is posted: from then on the download's work is in
    // sight, on its queue or on the main queue, and the next event meets it.
    release();
    const std::string path = documentPath("held.txt");
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         !FileSystem::exists(path) && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::yield();
    ASSERT_TRUE(FileSystem::exists(path));
    EXPECT_EQ(recordedCalls(), "[]");
    const std::string once = "[[\"" + path + "\"]]";
    auto after = playHere("dump\ndump\n");
    for (int i = 0; i < 20 && !after->done; ++i) RunLoop::main().advance(0.5);
    ASSERT_TRUE(after->done);
    EXPECT_EQ(after->callsAtDumps, (std::vector<std::string>{once, once}));
    EXPECT_LT(RunLoop::main().now() - start, AppDriver::kSettleLimit);
    EXPECT_EQ(FileSystem::readFile(path), "held data");
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
}

// Every kind of event the help lists is played on a launched app's page and reaches what it
// names: each line below is one row of the one table, and a row without a line here fails.
TEST_F(AppEventScriptTest, EveryKindOfEventIsPlayedOnALaunchedPage) {
    auto laid = launchWithPartsOnAPage();
    ASSERT_NE(laid, nullptr);
    const auto& [parts, journal, field] = *laid;
    auto becameActive = observe("UIApplicationDidBecomeActiveNotification");
    auto entered = observe("UIApplicationDidEnterBackgroundNotification");

    // Each row's written form, and a line of it.
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"tap <identifier or label>", "tap next"},
        {"tap-outside", "tap-outside"},
        {"type <text>", "type ab"},
        {"key return", "key return"},
        {"keys <input> <modifier flags>", "keys k 0"},
        {"background", "background"},
        {"foreground", "foreground"},
        {"open-url <url>", "open-url https://example.com/report/3"},
        {"activity <url>", "activity https://example.com/report/4"},
        {"shortcut <type>", "shortcut scan"},
        {"swipe-delete <row>", "swipe-delete Yellow Cab"},
        {"toggle <switch>", "toggle Billable"},
        {"pick <picker> <row>", "pick Expense category Hotel"},
        {"scroll <view> <dy>", "scroll rows 30"},
        {"push <json>", R"(push {"aps": {"alert": "Hi"}})"},
        {"open-push <json>", R"(open-push {"aps": {"alert": "Open me"}})"},
        {"wait <seconds>", "wait 2"},
        {"dump", "dump"},
        {"dump page", "dump page"},
        {"dump pasteboard", "dump pasteboard"},
        {"dump now", "dump now"},
    };
    std::istringstream help(AppEventScript::kinds());
    std::vector<std::string> forms;
    for (std::string row; std::getline(help, row);) {
        auto form = std::find_if(lines.begin(), lines.end(),
                                 [&row](const auto& line) { return row.rfind(line.first + "  ", 0) == 0; });
        EXPECT_NE(form, lines.end()) << "no line plays " << row;
        forms.push_back(row);
    }
    EXPECT_EQ(forms.size(), lines.size());

    std::string text;
    for (const auto& line : lines) text += line.second + "\n";
    SystemLog::clear();
    double start = RunLoop::main().now();
    auto dumps = play(text, Refusals::Expected);

    // The two rows with nothing to take them here say so in the driver's words.
    EXPECT_EQ(SystemLog::lines(), (std::vector<std::string>{"line 2: tap-outside: no dialog or menu is shown",
                                                            "line 5: keys: no key command takes k 0"}));
    EXPECT_TRUE(logged("next"));
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(journal->returns, 1);
    EXPECT_EQ(entered->size(), 1u);
    EXPECT_EQ(becameActive->size(), 1u);
    EXPECT_EQ(parts->calls, (std::vector<std::string>{"delete Yellow Cab", "on", "pick 1", "scroll 8"}));
    EXPECT_GE(RunLoop::main().now() - start, 2);
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_NE(dumps[0].find("#page:first"), std::string::npos);
    EXPECT_NE(dumps[1].find("Billable"), std::string::npos);
    EXPECT_EQ(dumps[2], "UIPasteboard empty\n");
    EXPECT_EQ(dumps[3], dumps[0]);
}

// A person at the home screen reaches nothing of the app: in the background every event that
// names a view, taps beside a dialog or presses a key is refused, saying so, and counts as not
// played, while a push, a wait and the dumps go on. Each event that brings the app to the front
// goes through the foreground's transition, and the same touches and keys reach the app again.
TEST_F(AppEventScriptTest, InTheBackgroundNoTouchOrKeyReachesTheAppUntilAnEventBringsItToTheFront) {
    auto laid = launchWithPartsOnAPage();
    ASSERT_NE(laid, nullptr);
    const auto& [parts, journal, field] = *laid;

    const std::string away = " cannot be touched while the app is in the background";
    const std::string noKey = ": no key reaches the app while it is in the background";
    const std::pair<std::string, std::string> refused[] = {
        {"tap next", "tap: next" + away},
        {"tap-outside", "tap-outside: the dialog or menu in front" + away},
        {"type ab", "type" + noKey},
        {"key return", "key" + noKey},
        {"keys k 1048576", "keys" + noKey},
        {"swipe-delete Yellow Cab", "swipe-delete: Yellow Cab" + away},
        {"toggle Billable", "toggle: Billable" + away},
        {"pick Expense category Hotel", "pick: Expense category" + away},
        {"scroll rows 30", "scroll: rows" + away},
    };
    std::string text = "background\n";
    std::vector<std::string> lines;
    std::vector<std::size_t> numbers;
    for (const auto& [event, why] : refused) {
        text += event + "\n";
        numbers.push_back(numbers.size() + 2);
        lines.push_back("line " + std::to_string(numbers.back()) + ": " + why);
    }
    text += R"(push {"aps": {"alert": "Hi"}})"
            "\nwait 1\ndump\ndump page\n";
    SystemLog::clear();
    std::vector<std::size_t> notPlayed;
    auto dumps = play(text, Refusals::Expected, &notPlayed);
    EXPECT_EQ(SystemLog::lines(), lines);
    EXPECT_EQ(notPlayed, numbers);
    EXPECT_FALSE(logged("next"));
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(journal->returns, 0);
    EXPECT_EQ(field->presses, 0);
    EXPECT_EQ(parts->calls, std::vector<std::string>{});
    EXPECT_EQ(UIApplication::sharedApplication().applicationState(), UIApplicationState::Background);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_NE(dumps[0].find("#page:first"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[1].find("Billable"), std::string::npos) << dumps[1];

    const char* const bringers[] = {
        "foreground",
        "open-url https://example.com/report/3",
        "activity https://example.com/report/4",
        "shortcut scan",
        R"(open-push {"aps": {"alert": "Open me"}})",
    };
    std::string typed;
    for (const char* bringer : bringers) {
        SCOPED_TRACE(bringer);
        auto entering = observe("UIApplicationWillEnterForegroundNotification");
        auto becameActive = observe("UIApplicationDidBecomeActiveNotification");
        play(std::string("background\n") + bringer + "\nwait 1\ntype x\nkeys k 1048576\ntoggle Billable\n");
        EXPECT_EQ(entering->size(), 1u);
        EXPECT_EQ(becameActive->size(), 1u);
        EXPECT_EQ(UIApplication::sharedApplication().applicationState(), UIApplicationState::Active);
        typed += "x";
        EXPECT_EQ(field->text(), typed);
        EXPECT_EQ(field->presses, int(typed.size()));
        EXPECT_EQ(parts->calls.size(), typed.size());
    }
}

// A C++ test that drives a page through the driver meets the screen at rest, as a played file
// does: a tap named while a page is being presented waits for the presentation to end.
TEST_F(AppEventScriptTest, ADriverGestureInCodeWaitsForAPresentationToEndAsAPlayedOneDoes) {
    writeResource("app/main.js", R"(
var main = function () {
    davoCall('davoNavigationManager', 'pushView', JSON.stringify({viewName: 'EventTestView', name: 'first'}),
             JSON.stringify([]));
};
var second = function () {
    davoCall('davoNavigationManager', 'pushViewModally',
             JSON.stringify({viewName: 'EventTestView', name: 'second', animated: true}),
             JSON.stringify(['onNext']), function () { davoCall('davoLog', 'info', 'second next'); });
};
)");
    launchApp();
    eval("second()");
    EXPECT_TRUE(AppDriver::tap("next"));
    EXPECT_TRUE(logged("second next"));
}
