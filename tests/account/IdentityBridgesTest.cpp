/*
 * Drives the Google and Apple sign-in bridges from script and checks what comes back to the script
 * functions. Calls go through davoCall with the bridge's name first; the test then plays the user
 * or the provider through OAuthSignInDriver, or passes a redirect URL to the Apple manager.
 * Results land in the script array `calls`, which calls() reads and empties after moving the
 * virtual clock on. The managers and OAuthSignIn keep static state, so SetUp and TearDown put it
 * back around each test. The two callbacks live differently: a Google callback is used up by one
 * completion, while the Apple one stays until it is replaced or unregistered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/account/AppleIdentityManager.h"
#include "app/account/GoogleIdentityManager.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/RunLoop.h"
#include "platform/oauth/OAuthSignIn.h"
#include "platform/oauth/OAuthSignInDriver.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"
#include "tests/support/ScriptFixture.h"

// The scripts' side of both identity bridges: `calls` records every callback with its
// arguments, objects as JSON.
class IdentityBridgesTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before the script context is used.
        if (HasFatalFailure()) return;
        // Time moves only when a test advances it, so calls() can let delayed work run without
        // real waiting.
        RunLoop::main().useVirtualClock();
        // The instance is shared by the whole process; a sign-in left over from another test would
        // otherwise count as pending here.
        OAuthSignIn::sharedInstance().reset();
        loadRuntime();
        eval(R"(var calls = [];
            var record = function (name) {
                return function () {
                    var args = Array.prototype.slice.call(arguments).map(function (a) {
                        return typeof a === 'object' && a !== null ? JSON.stringify(a) : String(a);
                    });
                    calls.push(name + '(' + args.join(', ') + ')');
                };
            };
            var google = function () { return davoCall.apply(null, ['davoGoogleIdentityManagerBridge'].concat(
                Array.prototype.slice.call(arguments))); };
            var apple = function () { return davoCall.apply(null, ['davoAppleIdentityManagerBridge'].concat(
                Array.prototype.slice.call(arguments))); };)");
        // A page in a window, which can present the sign-in screen.
        presenter = std::make_shared<UIViewController>();
        window = std::make_shared<UIWindow>();
        window->setRootViewController(presenter);
        window->makeKeyAndVisible();
        // Needed for a Google sign-in to start; one test clears it again to see the failure.
        GoogleIdentityManager::setPresentingViewController(presenter);
    }
    void TearDown() override {
        // The managers' statics outlive the test, so the page and the script callbacks are
        // released before the base TearDown ends the script's side.
        GoogleIdentityManager::setPresentingViewController(nullptr);
        GoogleIdentityManager::setSignInCallback(std::nullopt);
        AppleIdentityManager::setRedirectCallback(ScriptValue());
        OAuthSignIn::sharedInstance().reset();
        window.reset();
        ScriptFixture::TearDown();
    }

    // What was called once the sign-in screen has had the time to come and go.
    std::string calls() {
        // Must come before the read: callbacks that are delivered later on the run loop would
        // otherwise be missing from the text.
        RunLoop::main().advance(1);
        std::string text = evalString("calls.join(' / ')");
        // Emptying the list makes each calls() report only what happened since the previous one.
        eval("calls = [];");
        return text;
    }
    static bool appleHandles(const std::string& url) {
        return AppleIdentityManager::handle(NSURL::URLWithString(url));
    }

    std::shared_ptr<UIViewController> presenter;
    std::shared_ptr<UIWindow> window;
};

TEST_F(IdentityBridgesTest, GoogleSignInOutcomesReachTheCallbackOnceAsJSONText) {
    // The returned "true" says only that the command was accepted. The outcome comes later,
    // through the callback.
    EXPECT_EQ(evalString("google('signIn', record('f'))"), "true");
    EXPECT_EQ(OAuthSignInDriver::presentingViewController(), presenter);
    EXPECT_EQ(calls(), "");  // nothing until the user acts
    ASSERT_TRUE(OAuthSignInDriver::userCancels());
    // The first argument is the error flag, and didUserCancel tells a cancel from a real failure
    // such as the one below.
    EXPECT_EQ(calls(), R"(f(true, {"message":"The user canceled the sign-in flow.","didUserCancel":true}))");

    EXPECT_EQ(evalString("google('signIn', record('g'))"), "true");
    ASSERT_TRUE(OAuthSignInDriver::signInFails(-4, "No account"));
    EXPECT_EQ(calls(), R"(g(true, {"message":"No account","didUserCancel":false}))");

    EXPECT_EQ(evalString("google('signIn', record('h'))"), "true");
    ASSERT_TRUE(OAuthSignInDriver::signInSucceeds(std::nullopt, "a@b.co"));
    // A missing token stays in the object as null instead of being left out.
    EXPECT_EQ(calls(), R"(h(false, {"token":null,"email":"a@b.co"}))");
    // The completion has cleared the stored callback, so a later one has nothing to call.
    EXPECT_FALSE(GoogleIdentityManager::signInCallback().has_value());

    // A second sign-in replaces the pending callback; the late completion finds none.
    eval("google('signIn', record('first')); google('signIn', record('second'));");
    // Both sign-ins are still pending. The first completion, with "T", goes to `second`, the only
    // callback stored, and uses it up; the one with "U" is then dropped.
    ASSERT_TRUE(OAuthSignInDriver::signInSucceeds("T", "c@d.co"));
    ASSERT_TRUE(OAuthSignInDriver::signInSucceeds("U", "e@f.co"));
    EXPECT_EQ(calls(), R"(second(false, {"token":"T","email":"c@d.co"}))");

    EXPECT_EQ(evalString("google('signOut')"), "true");
    EXPECT_EQ(OAuthSignIn::sharedInstance().currentUser(), nullptr);
    EXPECT_EQ(calls(), "");
}

TEST_F(IdentityBridgesTest, GoogleSignInWithoutAPresentingPageFailsThroughTheCallback) {
    GoogleIdentityManager::setPresentingViewController(nullptr);
    EXPECT_EQ(evalString("google('signIn', record('f'))"), "true");
    // No sign-in was started, yet the command still returned true, so the script learns of the
    // failure only through its callback.
    EXPECT_EQ(OAuthSignInDriver::pendingSignInCount(), 0u);
    EXPECT_EQ(
        calls(),
        R"(f(true, {"message":"A presenting view controller is required to sign in.","didUserCancel":false}))");
}

TEST_F(IdentityBridgesTest, BridgesRefuseUnknownAndShortCalls) {
    struct Case {
        const char* call;
        const char* line;
    };
    // Command names are case-sensitive. The counts include the bridge's own name: google('signIn')
    // passes that name and the command, hence 2 provided where 3 are required.
    const Case cases[] = {
        {"google('SignIn', record('f'))", "Invalid command SignIn"},
        {"google('signIn')",
         "[davoGoogleIdentityManagerBridge] Not enough arguments (3 required, 2 provided)"},
        {"google()", "[davoGoogleIdentityManagerBridge] Not enough arguments (2 required, 1 provided)"},
        {"apple('setredirectcallback', record('f'))", "Invalid command setredirectcallback"},
        {"apple('setRedirectCallback')",
         "[davoAppleIdentityManagerBridge] Not enough arguments (3 required, 2 provided)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(evalString(c.call), "false");
        EXPECT_TRUE(logged(c.line));
    }
    // None of the refused calls may have started a sign-in on the way.
    EXPECT_EQ(OAuthSignInDriver::pendingSignInCount(), 0u);
    // With no function registered, the Apple side declines even a well-formed redirect, here one
    // whose r decodes to {}.
    EXPECT_FALSE(appleHandles("newtallyvane://apple?r=%7B%7D"));
    // The Google side decides by scheme: the URL with the scheme set here is taken and the other
    // one is not.
    OAuthSignIn::sharedInstance().setRedirectScheme("com.oauth.test");
    EXPECT_FALSE(GoogleIdentityManager::handle(NSURL::URLWithString("other://oauth?code=1")));
    EXPECT_TRUE(GoogleIdentityManager::handle(NSURL::URLWithString("com.oauth.test:/oauth?code=1")));
}

TEST_F(IdentityBridgesTest, AppleRedirectsHandTheFirstQueryValuesFieldsToTheRegisteredFunction) {
    EXPECT_FALSE(appleHandles("newtallyvane://apple?r=%7B%7D"));
    EXPECT_TRUE(logged("AppleIdentityManager cannot handle url"));

    EXPECT_EQ(evalString("apple('setRedirectCallback', record('f'))"), "true");
    struct Case {
        const char* url;
        const char* call;
    };
    // Fields missing from the JSON arrive as empty strings, while an explicit null arrives as
    // null. In the last case the first query value is "1", which holds no fields, so the JSON in r
    // is not looked at. One registration serves all five URLs.
    const Case cases[] = {
        // {"id_token":"T","state":"S","user":{"n":1},"error":null}
        {"newtallyvane://"
         "apple?r=%7B%22id_token%22%3A%22T%22%2C%22state%22%3A%22S%22%2C%22user%22%3A%7B%22n%22%3A1%7D"
         "%2C%22error%22%3Anull%7D",
         R"(f(T, S, {"n":1}, null))"},
        {"https://www.tallyvane.test/apple?r=%7B%22id_token%22%3A%22T%22%7D", "f(T, , , )"},
        {"x://y?", "f(, , , )"},
        {"x://y", "f(, , , )"},
        {"x://y?first=1&r=%7B%22id_token%22%3A%22T%22%7D", "f(, , , )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_TRUE(appleHandles(c.url));
        EXPECT_EQ(calls(), c.call);
    }
    // The user arrives as an object, not as text.
    eval("var user; apple('setRedirectCallback', function (t, s, u) { user = u; });");
    // The recorder prints an object and its JSON text alike, so this function keeps the raw
    // argument for typeof. The second redirect must reach it too and replace 1 with 2.
    EXPECT_TRUE(appleHandles("x://y?r=%7B%22user%22%3A%7B%22n%22%3A1%7D%7D"));
    EXPECT_TRUE(appleHandles("x://y?r=%7B%22user%22%3A%7B%22n%22%3A2%7D%7D"));
    EXPECT_EQ(evalString("typeof user + ' ' + user.n"), "object 2");

    // Anything but a function unregisters the callback.
    for (const char* value : {"0", "null", "'f'"}) {
        SCOPED_TRACE(value);
        // A function is registered anew in each round, so that the value under test has something
        // to remove.
        eval("apple('setRedirectCallback', record('f'))");
        EXPECT_EQ(evalString(std::string("apple('setRedirectCallback', ") + value + ")"), "true");
        // The unregistering call itself succeeds; its effect shows in the redirect being declined
        // and nothing being recorded.
        EXPECT_FALSE(appleHandles("x://y?r=%7B%7D"));
        EXPECT_EQ(calls(), "");
    }
}
