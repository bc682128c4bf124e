/*
 * Sends web links through the app delegate and checks which script function each one reaches and
 * with what arguments. Each test launches a small classic program whose functions, registered
 * through the deep-link command, append their name and arguments to a script array; the fixture
 * feeds a link in, then reads and empties that array. The program has to be in place before the
 * launch. The function slots and the scan return URL are static state of the process, so teardown
 * clears them. Expected log lines are checked beside the calls, because many links are taken
 * without running a function.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/events/DeepLinkManager.h"
#include "app/hybrid/ReactNativeManager.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVOCommandHandler.h"
#include "app/runtime/VAVIVE.h"
#include "app/shell/SlidingMenuViewController.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSUserActivity.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIApplication.h"
#include "tests/shell/ShellAppFixture.h"

namespace {
// What a route's function sees of the stage when it runs: the side menu's panel and the new app.
class deepLinkTestStage : public DAVOCommandHandler {
public:
    // The stage is read at the moment of the call, so a script function that calls this command
    // from its own body reports what the router had already closed. With no menu controller alive
    // the answer is "menu closed", the same as for a closed panel.
    ScriptValue handleWithArguments(const ScriptArguments&) override {
        auto menu = SlidingMenuViewController::current();
        std::string stage = std::string(menu && menu->isLeftPanelOpen() ? "menu open" : "menu closed") +
                            (ReactNativeManager::shared().booted() ? ", new app booted" : ", new app closed");
        return VAVIVE::jsValueWithNSString(Value(stage));
    }
};
// Registering the class is what lets a script reach it by name, as davoCall('deepLinkTestStage').
TALLYVANE_REGISTER_CLASS(deepLinkTestStage);

// A classic program that gives the router every function through the deep-link command; each
// function records its name and arguments in `calls`.
constexpr const char* kLinkScripts = R"(
var calls = [];
var answers = {};
var signedIn = true;
var record = function (name) {
    return function () { calls.push([name].concat(Array.prototype.slice.call(arguments))); };
};
var deepLink = function (name, fn) { return davoCall('davoDeepLinkBridge', name, fn); };
var nav = function (type, properties, callbacks) {
    var names = [], functions = [];
    for (var key in (callbacks || {})) { names.push(key); functions.push(callbacks[key]); }
    return davoCall.apply(null, ['davoNavigationManager', type, JSON.stringify(properties),
                                 JSON.stringify(names)].concat(functions));
};
var main = function () {
    ['Capturely', 'InboxUniversalLink', 'GuidedReviewUniversalLink', 'ViewReportUniversalLink',
     'ValidateEmail', 'VirtualCard', 'ShowTallyvaneCardTasks', 'ChatUniversalLink', 'NavigateToNewHub',
     'ActivateCardLink'].forEach(function (name) {
        answers[name] = deepLink('set' + name + 'Callback', record(name));
    });
    answers.ShareablePolicyInvite = deepLink('setShareablePolicyInviteLink', record('ShareablePolicyInvite'));
    answers.hosts = deepLink('setNewHubDeeplinkAllowedHostsCallback', function () { return '{"hosts":["new.test"]}'; });
    answers.signIn = deepLink('setIsUserSignedInCallback', function () { return signedIn; });
};
)";

// The JSON text with every object's keys sorted: payloads compare whatever their key order.
Value sortedKeys(const Value& value) {
    // The entries are copied out, ordered by key and set one by one into a new dictionary, which
    // relies on the dictionary writing its keys in the order they were set. Members are sorted the
    // same way on their way in, so nested objects are covered.
    if (value.isDictionary()) {
        std::vector<Value::Dictionary::Entry> entries(value.asDictionary().begin(),
                                                      value.asDictionary().end());
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        Value::Dictionary sorted;
        for (const auto& [key, member] : entries) sorted.set(key, sortedKeys(member));
        return Value(sorted);
    }
    // Items keep their order, since order is part of an array's value; only objects inside them
    // are rearranged.
    if (value.isArray()) {
        Value::Array items;
        for (const Value& item : value.asArray()) items.push_back(sortedKeys(item));
        return Value(items);
    }
    return value;
}

// {"b":1,"a":2} becomes {"a":2,"b":1}. Text that does not parse comes back behind a "not JSON: "
// prefix, so a broken payload shows up in the failed comparison instead of ending the test.
std::string canonicalJSON(const std::string& text) {
    auto parsed = Value::parseJSON(text);
    return parsed ? sortedKeys(*parsed).toJSON() : "not JSON: " + text;
}
}  // namespace

class DeepLinkTest : public ShellAppFixture {
protected:
    // The script is only written here; it runs when a test calls launchApp().
    void SetUp() override {
        ShellAppFixture::SetUp();
        writeResource("app/main.js", kLinkScripts);
    }

    // The loop runs from 0 through isUserSignedInCallback, so it relies on the slots being
    // numbered without gaps and on that one being the last. A slot added after it would keep its
    // function into the next test.
    void TearDown() override {
        // The slots live for the process; the next test's context must not find these functions.
        for (int slot = 0; slot <= static_cast<int>(DeepLinkManager::Slot::isUserSignedInCallback); ++slot)
            DeepLinkManager::setCallback(static_cast<DeepLinkManager::Slot>(slot), ScriptValue());
        // The scan test expects no return URL before its first link, so one left by an earlier
        // test would break it.
        DeepLinkManager::setCallbackURL(std::nullopt);
        ReactNativeManager::shared().setBooted(false);
        ShellAppFixture::TearDown();
    }

    // Returns whether the app took the activity, which says nothing about a function having run.
    // Text that makes no URL leaves the activity without one.
    static bool link(const std::string& text) {
        auto activity = std::make_shared<NSUserActivity>(NSUserActivityTypeBrowsingWeb);
        activity->setWebpageURL(NSURL::URLWithString(text));
        return AppDriver::continueUserActivity(activity);
    }

    // The recorded calls since the last look, each as "name(arg|arg)", payload arguments with
    // their keys sorted.
    std::string takeCalls() {
        // The array is emptied right after it is read, so each look reports only the calls made
        // since the last one and a test can check several links in turn.
        auto recorded = Value::parseJSON(evalString("JSON.stringify(calls)"));
        eval("calls = [];");
        std::string text;
        for (const Value& call : recorded->asArray()) {
            const auto& items = call.asArray();
            if (!text.empty()) text += " ";
            // The first item is the function's name and the rest are its arguments:
            // ["Capturely","t","e","b"] becomes "Capturely(t|e|b)", and a call without arguments
            // becomes "VirtualCard()". Calls are parted by one space.
            text += items[0].asString() + "(";
            for (std::size_t i = 1; i < items.size(); ++i) {
                const std::string& argument = items[i].asString();
                // Only an argument that starts with a brace is treated as a payload; a URL or a
                // tag passes unchanged. An empty argument still gets its bar, as in
                // "Capturely(t||)", so missing values stay visible.
                text +=
                    (i > 1 ? "|" : "") + (argument.rfind("{", 0) == 0 ? canonicalJSON(argument) : argument);
            }
            text += ")";
        }
        return text;
    }

    // The list grows over a whole test, so later checks compare its total size, not just the
    // latest open.
    static const std::vector<std::string>& opened() {
        return UIApplication::sharedApplication().openedURLs();
    }
};

// Walks one table of links through a single launch, so the rows also show that no link disturbs
// the routing of the next.
TEST_F(DeepLinkTest, LinksThroughTheDelegateReachTheScriptFunctionOfTheirRoute) {
    launchApp();
    // A sample of the answers main() stored while registering; each command must have answered
    // true, or the routes below would have no function to reach.
    for (const char* name : {"Capturely", "ChatUniversalLink", "ShareablePolicyInvite", "hosts", "signIn"})
        EXPECT_EQ(evalString(std::string("answers.") + name), "true") << name;

    // `taken` is the delegate's answer and `calls` the text from takeCalls(). They are
    // independent: inbox?utm=1 is taken but runs nothing. The rows also fix that new.test links
    // reach the new hub even when signed out while svc.test/chat is then refused, that NEW.test
    // does not count as the allowed host, that promoCode=CARD is not card, and that the first of
    // two reportID values wins.
    struct Case {
        const char* link;
        bool signedIn;
        bool taken;
        std::string calls;
        const char* logLine;
    } cases[] = {
        {"https://new.test/r/1", true, true, "NavigateToNewHub(https://new.test/r/1)", nullptr},
        {"https://new.test/r/1", false, true, "NavigateToNewHub(https://new.test/r/1)", nullptr},
        {"https://NEW.test/r/1", true, false, "", "`handleUniversalLink` no query items, returning early"},
        {"https://svc.test/chat", false, false, "", nullptr},
        {"https://svc.test/v/12/ABC?x=1", true, true,
         R"(ValidateEmail({"accountID":"12","validateCode":"ABC"}))",
         "`handleUniversalLink` Received link click on URL: https://svc.test/v/12/<REDACTED>?x=1"},
        {"https://svc.test/v/12", true, false, "", nullptr},
        {"https://svc.test/r/chat", true, true, "ChatUniversalLink()", nullptr},
        {"https://svc.test/cards", true, true, "VirtualCard()", nullptr},
        {"https://svc.test/inbox", true, true, "InboxUniversalLink()", nullptr},
        {"https://svc.test/inbox?utm=1", true, true, "", nullptr},
        {"https://svc.test/inbox?joinRequest=%7B%22a%22%3A1%7D", true, true,
         R"(InboxUniversalLink({"joinRequest":{"a":1}}))", nullptr},
        {"https://svc.test/report/emailReportAction?reportID=1&action=a", true, true,
         R"(GuidedReviewUniversalLink({"action":"a","isRequestFromDeepLink":true,"reportID":"1"}))", nullptr},
        {"https://svc.test/report?reportID=1&reportID=2", true, true,
         R"(ViewReportUniversalLink({"isRequestFromDeepLink":true,"isWidgetStressTest":false,"reportID":"1","shouldScrollToLastUnread":""}))",
         nullptr},
        {"https://svc.test/report?param=%7B%22pageReportID%22%3A42%7D", true, true,
         R"(GuidedReviewUniversalLink({"action":"approve","reportID":42}))", nullptr},
        {"https://svc.test/promo?promoCode=CARD", true, true, "", nullptr},
        {"https://svc.test/promo?promoCode=card", true, true, "ShowTallyvaneCardTasks()", nullptr},
        {"https://svc.test/x", true, false, "", "`handleUniversalLink` no query items, returning early"},
        {"https://svc.test/x?a=1", true, true, "", nullptr},
        {"https://svc.test/x/v/1", true, false, "", nullptr},
    };
    // The signed-in state is set per row because the router asks the script's function when a link
    // arrives, not once at launch.
    for (const Case& c : cases) {
        eval(std::string("signedIn = ") + (c.signedIn ? "true" : "false") + ";");
        // Log lines pile up over the rows and the "no query items" line is expected by two of
        // them, so the count is taken before the link and must grow by exactly one. A row with a
        // null logLine checks no line.
        int lines = c.logLine ? countLogged(c.logLine) : 0;
        EXPECT_EQ(link(c.link), c.taken) << c.link;
        EXPECT_EQ(takeCalls(), c.calls) << c.link;
        if (c.logLine) {
            EXPECT_EQ(countLogged(c.logLine), lines + 1) << c.link;
        }
    }
    // One such line per row means that every link is offered to the identity manager once, whether
    // it ends up taken or refused.
    EXPECT_EQ(countLogged("AppleIdentityManager cannot handle url"), static_cast<int>(std::size(cases)));
    EXPECT_FALSE(logged("ABC"));  // the validation code never reaches the log
}

// The two refusals have different causes, the activity's type and its missing URL, and each logs
// its own line, so the test can tell which one was hit.
TEST_F(DeepLinkTest, ActivitiesThatAreNoWebLinkAreRefused) {
    launchApp();
    EXPECT_FALSE(AppDriver::continueUserActivity(std::make_shared<NSUserActivity>("other")));
    EXPECT_TRUE(logged("[info] `handleUniversalLink` was not NSUserActivityTypeBrowsingWeb"));
    // A malformed escape makes no URL: the activity arrives without one.
    EXPECT_FALSE(link("https://svc.test/r/%zz/chat"));
    EXPECT_TRUE(logged("[info] `handleUniversalLink` had no url"));
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(DeepLinkTest, AClassicRouteClosesTheNewAppAndTheSideMenuBeforeItsFunctionRuns) {
    launchApp();
    // Pushes the page that holds the side menu, then replaces two route functions with ones that
    // record the stage as their argument. The recorded text is therefore the state at the moment
    // the router called them.
    eval(
        "nav('pushSlidingMenuPage', {viewName: 'SlidingMenuView', name: 'SlidingMenuView'}, {});"
        "deepLink('setChatUniversalLinkCallback', function () { calls.push(['chat', "
        "davoCall('deepLinkTestStage')]); });"
        "deepLink('setNavigateToNewHubCallback', function () { calls.push(['newHub', "
        "davoCall('deepLinkTestStage')]); });");
    // The push needs run-loop time before the menu controller can be found, and so does the
    // panel's opening below.
    RunLoop::main().advance(1);
    auto menu = SlidingMenuViewController::current();
    ASSERT_TRUE(menu);
    menu->openLeftPanel();
    RunLoop::main().advance(1);
    ASSERT_TRUE(menu->isLeftPanelOpen());
    ReactNativeManager::shared().setBooted(true);

    // Signed out, the classic link is refused and the new hub link runs with everything still
    // open.
    eval("signedIn = false;");
    EXPECT_FALSE(link("https://svc.test/chat"));
    EXPECT_TRUE(link("https://new.test/chat"));
    EXPECT_EQ(takeCalls(), "newHub(menu open, new app booted)");
    // Checked after both links: neither a refused classic link nor a new hub link may touch the
    // menu or the new app.
    EXPECT_TRUE(menu->isLeftPanelOpen());
    EXPECT_TRUE(ReactNativeManager::shared().booted());

    // Same stage, now signed in. No run-loop time passes between the link and the look, so both
    // must be closed, and the function called, before link() returns.
    eval("signedIn = true;");
    EXPECT_TRUE(link("https://svc.test/chat"));
    EXPECT_EQ(takeCalls(), "chat(menu closed, new app closed)");
}

TEST_F(DeepLinkTest, TheScanIntegrationKeepsItsReturnURLForEveryOpen) {
    launchApp();
    // The return URL used below has this scheme, so it is declared as one the system can open.
    UIApplication::sharedApplication().setOpenableURLSchemes({"other-app"});
    auto openCallbackURL = [this] { return evalString("deepLink('openCallbackURL')"); };

    // The command answers true even with nothing to open; the log line is the only sign.
    EXPECT_EQ(openCallbackURL(), "true");  // before any scan link
    EXPECT_EQ(countLogged("[info] No callbackURL given"), 1);

    // The function gets tag, email and billable in that order. The callbackURL is percent-decoded
    // and kept on the native side, so it does not appear among the arguments.
    EXPECT_TRUE(
        link("https://svc.test/Capturely?tag=t&email=e&billable=b&callbackURL=other-app%3A%2F%2Fback"));
    EXPECT_EQ(takeCalls(), "Capturely(t|e|b)");
    // Opening does not use the URL up: two commands open it twice.
    openCallbackURL();
    openCallbackURL();
    EXPECT_EQ(opened(), (std::vector<std::string>{"other-app://back", "other-app://back"}));

    // Without its function the link is only logged and the return URL stays.
    eval("deepLink('setCapturelyCallback', null);");
    EXPECT_TRUE(link("https://svc.test/Capturely?tag=t"));
    EXPECT_TRUE(logged("[info] No callback set for capturely deep link integration"));
    EXPECT_EQ(takeCalls(), "");
    // The third open succeeds, 2 + 1 = 3, so the link handled without a function did not clear the
    // stored URL.
    openCallbackURL();
    EXPECT_EQ(opened().size(), 3u);

    // A scan link without a return URL leaves none to open.
    eval("deepLink('setCapturelyCallback', record('Capturely'));");
    // Missing values reach the function as empty strings, and the missing callbackURL replaces the
    // stored one.
    EXPECT_TRUE(link("https://svc.test/Capturely?tag=t"));
    EXPECT_EQ(takeCalls(), "Capturely(t||)");
    openCallbackURL();
    // The second such line, after the one at the start of the test; the opened list stays at 3.
    EXPECT_EQ(countLogged("[info] No callbackURL given"), 2);
    EXPECT_EQ(opened().size(), 3u);
}

TEST_F(DeepLinkTest, RoutesMissingTheirValuesOrFunctionsReturnEarlyWithTheirLine) {
    launchApp();
    // An empty team counts as missing, and a filled thanks value does not make up for it. The link
    // is still taken.
    EXPECT_TRUE(link("https://svc.test/join?team=&thanks=x"));
    EXPECT_TRUE(
        logged("[info] runShareableInviteLinkCallback returned early due to empty policyID in the link."));
    EXPECT_TRUE(link("https://svc.test/join?team=T&thanks=Y"));
    EXPECT_TRUE(link("https://svc.test/emailReportAction?reportID=1"));
    EXPECT_TRUE(
        logged("[info] handleGuidedReviewLink returned early due to missing paramters in the link. "));
    EXPECT_TRUE(link("https://svc.test/report?shouldScrollToLastUnread=1"));
    EXPECT_TRUE(logged("[info] handleReportDeepLink returned early due a missing parameter in the link. "));
    // Of the four links above, only the invite with a team ran its function.
    EXPECT_EQ(takeCalls(), "ShareablePolicyInvite(T|Y)");

    // An explicit undefined or null empties the slot, unlike leaving the argument out, which keeps
    // the function already held.
    eval(
        "deepLink('setShowTallyvaneCardTasksCallback', undefined);"
        "deepLink('setShareablePolicyInviteLink', null);");
    EXPECT_TRUE(link("https://svc.test/promo?promoCode=card"));
    // The levels differ by route: a missing card function is logged as an alert, a missing invite
    // function as plain information.
    EXPECT_TRUE(logged("[alrt] No callback set for Tallyvane Card task deep link integration"));
    EXPECT_TRUE(link("https://svc.test/join?team=T"));
    EXPECT_TRUE(logged("[info] No callback set for shareable invite deep link integration"));
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(DeepLinkTest, TheBridgeAnswersTrueForEveryNameAndReplacesOnlyTheSlotItNames) {
    launchApp();
    // An unknown name is still answered with true, so a script cannot learn from the answer that
    // its function was not stored; only the log tells.
    EXPECT_EQ(evalString("deepLink('setFoo', record('foo'))"), "true");
    EXPECT_EQ(evalString("deepLink('SetChatUniversalLinkCallback', record('wrongCase'))"), "true");
    // Two lines, so the name with a capital S was unknown too: names are matched with their case.
    EXPECT_EQ(countLogged("[info] Unknown command for deep link integration"), 2);
    EXPECT_EQ(evalString("deepLink('setChatUniversalLinkCallback', record('secondChat'))"), "true");
    // Without a function the slot keeps the one it holds.
    EXPECT_EQ(evalString("davoCall('davoDeepLinkBridge', 'setChatUniversalLinkCallback')"), "true");
    // Only secondChat runs: it replaced the function from launch, wrongCase never got the slot,
    // and the call without a function changed nothing.
    EXPECT_TRUE(link("https://svc.test/chat"));
    EXPECT_EQ(takeCalls(), "secondChat()");
}

TEST_F(DeepLinkTest, PlayedLinksPushesAndABrowsersReturnReachTheScriptsWithTheirPayloads) {
    launchApp();
    // Registers the push functions and opens a browser page whose two functions stand for success
    // and failure; only the first is expected to be called.
    eval(R"(davoCall('davoPushNotificationManagerBridge', 'setOnNotificationReceived', record('received'));
            davoCall('davoPushNotificationManagerBridge', 'setOnNotificationSelected', record('selected'));
            davoCall('davoOpenBrowser', 'https://bank.test/login', record('browserDone'), record('browserFailed'));)");
    // The same routes driven by a played script, one step per line. The waits give pushes and the
    // browser's return time to arrive before the next step.
    play(
        "wait 1\nactivity https://svc.test/v/12/ABC?x=1\nactivity https://new.test/r/1\n"
        "push {\"aps\": {\"alert\": \"Approved\"}, \"payload\": {\"reportID\": 3}}\nwait 1\n"
        "open-push {\"aps\": {\"alert\": \"Paid\"}, \"payload\": {\"reportID\": 4}}\nwait 1\n"
        "open-url newtallyvane://oauth?code=77\nwait 1\n");
    // The calls are compared in order of arrival. A received push and an opened one reach
    // different functions, each with a title the push itself did not carry. The raw strings are
    // joined, so each piece but the last ends with the space that parts two calls.
    EXPECT_EQ(
        takeCalls(),
        R"(ValidateEmail({"accountID":"12","validateCode":"ABC"}) NavigateToNewHub(https://new.test/r/1) )"
        R"(received({"message":"Approved","payload":{"reportID":3},"title":"Tallyvane"}) )"
        R"(selected({"message":"Paid","payload":{"reportID":4},"title":"Tallyvane"}) )"
        R"(browserDone(newtallyvane://oauth?code=77))");
}
