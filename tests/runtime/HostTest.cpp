// The new app's host on the runtime's engine: a bundle run on the JS thread reaching native
// modules through "NativeModules".
#include <gtest/gtest.h>

#include <cstdio>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/jshost/JSRuntime.h"
#include "platform/jshost/RCTHost.h"
#include "platform/jshost/RCTModuleRegistry.h"
#include "tests/support/AppHomeFixture.h"
#include "tests/support/ProbeLog.h"

// Each test writes its script as the main bundle, starts a host on it and waits on the main run
// loop. The script reports by calling record on the probe module, and the test reads those lines
// from ProbeLog, which is shared between tests and so is reset in SetUp.
class HostTest : public AppHomeFixture {
protected:
    void SetUp() override {
        AppHomeFixture::SetUp();
        ProbeLog::reset();
    }
    void TearDown() override {
        // The host goes first, so that work it leaves on the main queue is run below while the
        // app's home still exists. The observers are removed before that run and see none of it.
        host.reset();
        for (auto token : observers) NSNotificationCenter::defaultCenter().removeObserver(token);
        RunLoop::main().runUntilIdle();
        AppHomeFixture::TearDown();
    }

    std::string bundlePath() const { return bundle + "/main.jsbundle"; }
    void startWith(const std::string& script) {
        // The bundle has to be on disk before the host starts, since the host is given only its
        // path.
        writeResource("main.jsbundle", script);
        host = RCTHost::start(bundlePath());
    }
    // Waits (real time, at most a few seconds) for the condition, running main-queue work.
    static bool waitFor(const std::function<bool()>& condition) {
        return RunLoop::main().runUntil(condition, 10);
    }
    // The block shares ownership of the list, so a late notification still has somewhere to write
    // after the test's own pointer is gone. Call this before starting the host, or an early post
    // is missed.
    std::shared_ptr<std::vector<std::string>> observe(const std::string& name) {
        auto posts = std::make_shared<std::vector<std::string>>();
        observers.push_back(NSNotificationCenter::defaultCenter().addObserverForName(
            name, [posts](const NSNotification& notification) { posts->push_back(notification.name); }));
        return posts;
    }

    std::shared_ptr<RCTHost> host;
    std::vector<NSNotificationCenter::Token> observers;
};

TEST_F(HostTest, AModuleWithoutANameIsFoundByItsClassNameWithoutRCT) {
    // With an empty name the class name is used and a leading RCT is cut off; a class name without
    // it stays whole. A name that is given wins over the class name, as in the last case.
    EXPECT_EQ(RCTModuleRegistry::moduleNameFor("RCTProbeModule", ""), "ProbeModule");
    EXPECT_EQ(RCTModuleRegistry::moduleNameFor("RCTBootSplash", ""), "BootSplash");
    EXPECT_EQ(RCTModuleRegistry::moduleNameFor("EnvironmentChecker", ""), "EnvironmentChecker");
    EXPECT_EQ(RCTModuleRegistry::moduleNameFor("RCTShareActionHandlerModule", "ShareActionHandler"),
              "ShareActionHandler");
}

TEST_F(HostTest, PromisesEventsAndListenersReachTheBundleOnItsThread) {
    startWith(R"(
        var P = NativeModules.ProbeModule;
        P.record("constant " + P.answer);
        P.later().then(function (v) { P.record("resolved " + v); });
        P.fail().catch(function (e) { P.record("rejected " + e.code + " " + e.message); });
        var sub = P.addListener("ping", function (body) { P.record("ping " + body.n); sub.remove(); });
        P.ping(7);
    )");
    // The answers may come in any order, so all four are waited for together. The listener removes
    // itself at its first ping, and losing the last listener is what stops the observing, once.
    ASSERT_TRUE(waitFor([] {
        return ProbeLog::has("resolved done") && ProbeLog::has("rejected E_PROBE probe failed") &&
               ProbeLog::has("ping 7") && ProbeLog::stopObservingCalls() == 1;
    })) << ::testing::PrintToString(ProbeLog::lines());
    EXPECT_TRUE(ProbeLog::has("constant 42"));
    EXPECT_TRUE(ProbeLog::allOnJSThread());
    EXPECT_EQ(host->listenerCount("ProbeModule"), 0);
}

TEST_F(HostTest, ModuleCallsOfOneScriptTaskReachTheModuleInTheOrderMade) {
    // Async and promise calls of one task go to the module's queue together as the task ends.
    startWith(R"(
        var P = NativeModules.ProbeModule;
        P.addListener("ping", function (body) { P.record("ping " + body.n); });
        P.ping(1);
        P.echo(2).then(function (v) { P.record("echo " + v); P.ping(4); });
        P.ping(3);
    )");
    ASSERT_TRUE(waitFor([] { return ProbeLog::lines().size() == 4; }))
        << ::testing::PrintToString(ProbeLog::lines());
    // The promise call keeps its place between the two pings made around it. Ping 4 is asked for
    // only after echo 2 has been answered, so it comes last.
    EXPECT_EQ(ProbeLog::lines(), (std::vector<std::string>{"ping 1", "echo 2", "ping 3", "ping 4"}));
}

TEST_F(HostTest, APromiseMethodAnswersAPromiseSettledWithItsOwnValueOnce) {
    // The getter makes a promise while the outer call's argument is being read. The chained call
    // is made once the first echo is fulfilled, before that echo's stray rejection comes back.
    startWith(R"(
        var P = NativeModules.ProbeModule;
        var inner = [];
        var outer = P.echo({get inner() { inner.push(P.echo("inner")); return 1; }});
        P.record("kind " + (outer instanceof Promise) + " " + P.echo.name + " " + P.echo.length);
        var chained = P.echo("first").then(function (v) { return P.echo(v + " then second"); });
        Promise.all([P.echo(5), P.echo("text"), P.echo(true), P.echo(null), P.echo({a: [1, 2]}), outer,
                     inner[0], chained])
            .then(function (values) { P.record("values " + JSON.stringify(values)); },
                  function (e) { P.record("rejected " + e.message); });
    )");
    ASSERT_TRUE(waitFor([] { return ProbeLog::lines().size() == 2; }))
        << ::testing::PrintToString(ProbeLog::lines());
    // The native method looks like a plain script function: its answer is an instance of Promise,
    // its name is echo and it declares one parameter.
    EXPECT_TRUE(ProbeLog::has("kind true echo 1"));
    // The outer call's getter returned 1, hence {"inner":1}, while the call made inside that
    // getter got "inner". Neither promise took the other's value although one was created during
    // the other's call.
    EXPECT_TRUE(
        ProbeLog::has(R"(values [5,"text",true,null,{"a":[1,2]},{"inner":1},"inner","first then second"])"))
        << ::testing::PrintToString(ProbeLog::lines());
}

TEST_F(HostTest, APromiseMethodMakesItsPromiseWithTheGlobalPromiseOfTheCall) {
    startWith(R"(
        var P = NativeModules.ProbeModule, Original = Promise;
        class Counted extends Original {}
        Promise = Counted;
        var counted = P.echo("counted");
        Promise = Original;
        var plain = P.echo("plain");
        P.record("kinds " + (counted instanceof Counted) + " " + (plain instanceof Counted));
        Original.all([counted, plain]).then(function (values) { P.record("values " + values); });
    )");
    ASSERT_TRUE(waitFor([] { return ProbeLog::lines().size() == 2; }))
        << ::testing::PrintToString(ProbeLog::lines());
    // The global Promise is looked up at each call: the first call ran while it was Counted, the
    // second after it had been put back. A constructor remembered from the first call would give
    // "true true".
    EXPECT_TRUE(ProbeLog::has("kinds true false"));
    EXPECT_TRUE(ProbeLog::has("values counted,plain"));
}

TEST_F(HostTest, APromiseMethodCalledAfterItsHostHasGoneAnswersARejectedPromise) {
    startWith(R"(
        var P = NativeModules.ProbeModule, outcome = "pending";
        function callEcho() {
            P.echo(1).then(function () { outcome = "fulfilled"; },
                           function (e) { outcome = (e instanceof Error) + " " + e.message; });
        }
    )");
    ASSERT_TRUE(waitFor([&] { return host->isBundleLoaded(); }));
    // A plain pointer, which does not keep the runtime alive. It may be used only in the task
    // below, which runs before the host's release reaches the JS thread.
    JSRuntime* runtime = nullptr;
    // Waiting on this makes sure the JS thread has written the pointer before this thread goes on.
    std::promise<void> taken;
    host->runOnJSThread([&] {
        runtime = host->runtime();
        taken.set_value();
    });
    taken.get_future().wait();
    // The host goes here, not with a task of another thread that still holds it.
    ASSERT_TRUE(waitFor([&] { return host.use_count() == 1; }));
    // A task the JS thread runs once the host is gone, before the host's release reaches it.
    auto outcome = std::make_shared<std::string>();
    // A shared pointer captured in the task would keep the host alive, and the loop that waits for
    // it to expire would never end.
    std::weak_ptr<RCTHost> weak = host;
    host->runOnJSThread([weak, runtime, outcome] {
        while (!weak.expired()) std::this_thread::yield();
        // The outcome is read straight after the call, so the promise's rejection handler must
        // have run by the time the call returns; otherwise it would still say "pending".
        runtime->call(runtime->global("callEcho"), {});
        *outcome = runtime->global("outcome").asString();
    });
    host.reset();
    // Read with no wait of its own, so the reset above must not return before the task has
    // finished.
    EXPECT_EQ(*outcome, "true ProbeModule.echo: the host has gone");
}

TEST_F(HostTest, TheBundleLoadsOrFailsWithANotification) {
    // Both notifications are observed before the host starts, so neither can slip by, and the
    // failure list can be checked as empty.
    auto loaded = observe(RCTJavaScriptDidLoadNotification);
    auto failed = observe(RCTJavaScriptDidFailToLoadNotification);
    startWith("NativeModules.ProbeModule.record('ran');");
    ASSERT_TRUE(waitFor([&] { return loaded->size() == 1; }));
    EXPECT_TRUE(failed->empty());
    EXPECT_TRUE(host->isBundleLoaded());
    EXPECT_TRUE(ProbeLog::has("ran"));
}

TEST_F(HostTest, AMissingOrThrowingBundlePostsTheFailure) {
    for (bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing" : "throwing");
        // A new list for each round: the first round's observer stays registered until TearDown
        // but writes to its own list, so each round counts from zero.
        auto failed = observe(RCTJavaScriptDidFailToLoadNotification);
        if (missing) {
            std::remove(bundlePath().c_str());
            host = RCTHost::start(bundlePath());
        } else {
            startWith("throw new Error('broken');");
        }
        ASSERT_TRUE(waitFor([&] { return failed->size() == 1; }));
        EXPECT_FALSE(host->isBundleLoaded());
    }
}
