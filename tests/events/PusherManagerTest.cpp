/*
 * Drives the Pusher client through the script bridge against a local WebSocket server and a local
 * HTTP endpoint, then checks what the scripts heard, what was logged and what the two servers
 * received. The fixture points the client at those servers through environment variables, and
 * script functions collect their calls in a global array that tests read back as JSON. The manager
 * is a shared instance, so the fixture resets it on both sides of a test. Order matters: a
 * subscription needs an open connection and a binding needs a finished subscription, so tests
 * drain the main run loop between these steps. Timeouts are stepped with advance, while waitFor
 * polls for things the server does by itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/events/PusherManager.h"
#include "app/runtime/AppUtils.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSDataBase64.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "tests/support/LocalHTTPServer.h"
#include "tests/support/LocalWebSocketServer.h"
#include "tests/support/ScriptFixture.h"
#include "tests/support/TestCertificates.h"

namespace {
constexpr const char* kKey = "0123456789abcdef0123";
constexpr const char* kSecret = "endpoint-secret";
// Thirty-two bytes, the same length as the wrong key in the encrypted channel test, so that test
// depends on the key's content and not on its length.
const std::string kSharedSecret = "0123456789abcdef0123456789abcdef";

// Made on first use and kept for the whole process, so the authority written to the CA file in
// SetUp belongs to the same set as the certificate the fixture's server was built with.
const TestCertificates& certificates() {
    static const TestCertificates made;
    return made;
}

// Makes a script string literal without escaping anything, so the text must hold no single quote,
// backslash or line break.
std::string quoted(const std::string& text) {
    return "'" + text + "'";
}
}  // namespace

// The two servers are members, so they exist before SetUp asks for the port and outlive TearDown,
// which drops the manager while its peers are still there.
class PusherManagerTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        // Start without a client: one that is still connected or connecting makes the next connect
        // answer false.
        PusherManager::resetShared();
        SystemLog::setEchoToStandardError(false);
        // Tests count log lines, so lines from earlier tests have to go.
        SystemLog::clear();
        // The client gets the test authority as a file, so that it accepts the local server's
        // certificate.
        std::string caFile = std::filesystem::path(home).parent_path().string() + "/authority.pem";
        FileSystem::writeAtomically(caFile, certificates().authorityPEM);
        ::setenv("PUSHER_CA_FILE", caFile.c_str(), 1);
        ::setenv("PUSHER_HOST", "127.0.0.1", 1);
        ::setenv("PUSHER_PORT", std::to_string(server.port()).c_str(), 1);
        ::setenv("PUSHER_APP_KEY", kKey, 1);
        ::setenv("PUSHER_DEBUG_APP_KEY", kKey, 1);
        // The endpoint holds the secret and signs what the client asks for.
        endpoint.handle("/auth", [](const LocalHTTPServer::RecordedRequest& request) {
            // A request without the parameter is signed over empty text instead of failing inside
            // the handler.
            std::string channel = request.param("channel_name").value_or("");
            // The JSON is put together as text and left open: for private-c it holds only auth,
            // for an encrypted channel shared_secret follows, and the closing brace is added in
            // the reply.
            std::string answer = "{\"auth\":\"" +
                                 LocalWebSocketServer::signature(
                                     kKey, kSecret, request.param("socket_id").value_or(""), channel) +
                                 "\"";
            // On these channels the client also needs the key that opens the event data, sent as
            // base64.
            if (channel.starts_with("private-encrypted-")) {
                answer += ",\"shared_secret\":\"" + NSDataBase64::base64EncodedString(kSharedSecret) + "\"";
            }
            return LocalHTTPServer::Reply(200, answer + "}", {{"Content-Type", "application/json"}});
        });
        loadRuntime();
        // Needs the runtime loaded above. A function made by record adds its own name followed by
        // its arguments, so calling record('connected') with 'CONNECTED' stores
        // ["connected","CONNECTED"].
        eval(
            "var calls = []; function record(name) { return function () { "
            "calls.push([name].concat(Array.prototype.slice.call(arguments))); }; }");
    }

    // The manager goes before the base fixture is torn down, and the variables are removed so that
    // no later test in this process picks up this server's port.
    void TearDown() override {
        PusherManager::resetShared();
        for (const char* name :
             {"PUSHER_CA_FILE", "PUSHER_HOST", "PUSHER_PORT", "PUSHER_APP_KEY", "PUSHER_DEBUG_APP_KEY"}) {
            ::unsetenv(name);
        }
        ScriptFixture::TearDown();
    }

    // For what the server does of its own: a guard of real time only, so that a fault fails.
    static bool waitFor(const std::function<bool()>& done) { return RunLoop::main().runUntil(done, 30); }

    // davoCall('davoPusherManagerBridge', <arguments>), answered as text.
    std::string bridge(const std::string& arguments) {
        // The arguments are raw script source: callers quote their own strings, and can pass
        // function expressions or leave arguments out to test malformed commands.
        return evalString("davoCall('davoPusherManagerBridge', " + arguments + ")");
    }
    // The answer "true" means only that connecting has begun; the success function runs later,
    // once the run loop has turned. An empty url stands for the fixture's own endpoint, so an
    // empty URL cannot be tested through this helper.
    std::string connect(const std::string& success = "record('connected')",
                        const std::string& already = "record('already')", const std::string& url = "") {
        return bridge("'connect', " + success + ", " + already + ", " +
                      quoted(url.empty() ? authURL() : url));
    }
    // As with connect, "true" means accepted: the channel still counts as not subscribed until the
    // run loop has handled the authorisation and the server's answer.
    std::string subscribe(const std::string& channel) {
        return bridge("'subscribe', record('subscribed'), record('failed'), " + quoted(channel));
    }
    // The event name is quoted here but the function is not, because it is a script expression
    // such as record('again').
    std::string bind(const std::string& event, const std::string& function = "record('event')") {
        return bridge("'bind', " + quoted(event) + ", " + function);
    }
    std::string isSubscribed(const std::string& channel) {
        return bridge("'isSubscribedToChannel', " + quoted(channel));
    }
    std::string authURL() { return endpoint.url("/auth"); }

    std::string calls() { return evalString("JSON.stringify(calls)"); }
    void clearCalls() { eval("calls = []"); }
    // The server speaks first: wait until the scripts have heard that many calls.
    void awaitCalls(int count) {
        // The count must match exactly. If more calls than wanted arrive in one turn, the wait
        // runs to its limit and fails, printing what was recorded. ASSERT_TRUE returns from this
        // helper only, so the calling test carries on after such a failure.
        ASSERT_TRUE(waitFor([&] { return evalString("calls.length") == std::to_string(count); })) << calls();
    }
    // Needs a client: pusher() is null until the first connect.
    ConnectionState state() { return PusherManager::shared().pusher()->connectionState(); }
    void awaitState(ConnectionState wanted) {
        ASSERT_TRUE(waitFor([&] { return state() == wanted; })) << stringValue(state());
    }

    // Connected and subscribed to the channel, calls cleared.
    void connectAndSubscribe(const std::string& channel) {
        // Each step relies on the one before: without the first drain the connection is not up and
        // subscribe answers "false", and without the second the channel is still pending.
        ASSERT_EQ(connect(), "true");
        RunLoop::main().runUntilIdle();
        ASSERT_EQ(subscribe(channel), "true");
        RunLoop::main().runUntilIdle();
        ASSERT_EQ(isSubscribed(channel), "true") << calls();
        clearCalls();
    }

    // Has the same key and secret as the /auth handler, so signatures from the endpoint are
    // accepted until a test changes one side.
    LocalWebSocketServer server{certificates().serverCertificatePEM, certificates().serverKeyPEM, kKey,
                                kSecret};
    LocalHTTPServer endpoint;
};

TEST_F(PusherManagerTest, ConnectReportsConnectedOnceTheServerGreetsAndRefusesASecondConnect) {
    // Twice while still connecting: the second is refused at once and its success function wins.
    EXPECT_EQ(connect("record('first')"), "true");
    EXPECT_TRUE(logged("[info] [PusherManager] Connecting to Pusher"));
    // The refused connect runs its already function at once, yet its success function still
    // replaces the stored one: after the greeting 'second' is called and 'first' is not.
    EXPECT_EQ(connect("record('second')"), "false");
    EXPECT_EQ(calls(), R"([["already","CONNECTED"]])");
    EXPECT_EQ(
        countLogged(
            "[alrt] [PusherManager] Already connected to Pusher. We should not connect more than once."),
        1);

    RunLoop::main().runUntilIdle();
    EXPECT_EQ(calls(), R"([["already","CONNECTED"],["second","CONNECTED"]])");
    // SetUp gives both key variables the same value, so this holds whichever of them the client
    // reads.
    EXPECT_EQ(server.lastPath(), std::string("/app/") + kKey);
    // One socket id means one greeted connection: the refused call opened no second socket.
    ASSERT_EQ(server.socketIds().size(), 1u);

    clearCalls();
    // Once connected, only the already function runs and 'third' is not recorded. The log is not
    // cleared in between, so the count of 2 below includes the earlier refusal.
    EXPECT_EQ(connect("record('third')", "record('again')"), "false");
    EXPECT_EQ(calls(), R"([["again","CONNECTED"]])");
    EXPECT_EQ(countLogged("Already connected to Pusher"), 2);
    EXPECT_EQ(server.socketIds().size(), 1u);
}

TEST_F(PusherManagerTest, SubscribingNeedsAClientAndAConnectionThenAuthorisesPrivateChannels) {
    EXPECT_EQ(subscribe("private-c"), "false");
    EXPECT_TRUE(logged("[hmmm] [PusherManager] Can't subscribe to Pusher channel without Pusher client"));
    ASSERT_EQ(connect(), "true");
    // Now a client exists but the run loop has not turned, so the connection is not up and the
    // refusal has a different reason.
    EXPECT_EQ(subscribe("private-c"), "false");
    EXPECT_TRUE(logged("[hmmm] [PusherManager] Can't subscribe to Pusher channel without Pusher connection"));
    RunLoop::main().runUntilIdle();
    // Takes out the connected call, so that the comparison below sees the result of the
    // subscription alone.
    clearCalls();

    EXPECT_EQ(subscribe("private-c"), "true");
    EXPECT_EQ(isSubscribed("private-c"), "false");  // pending
    RunLoop::main().runUntilIdle();

    auto requests = endpoint.requestsTo("/auth");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    // The signature covers the socket id and the channel name, so the client must send the id that
    // this server issued.
    EXPECT_EQ(requests[0].param("socket_id"), server.socketIds().at(0));
    EXPECT_EQ(requests[0].param("channel_name"), "private-c");
    EXPECT_EQ(calls(), R"([["subscribed","private-c"]])");
    EXPECT_TRUE(logged("[info] [PusherManager] Successfully subscribed to Pusher channel: private-c"));
    EXPECT_EQ(isSubscribed("private-c"), "true");
    EXPECT_EQ(isSubscribed("private-d"), "false");

    // The manager holds one channel at a time: while private-c is subscribed, private-d is refused
    // just like a repeat of private-c. That makes the 2 log lines below.
    for (const char* channel : {"private-c", "private-d"}) {
        EXPECT_EQ(subscribe(channel), "false");
    }
    EXPECT_EQ(
        countLogged(
            "[alrt] [PusherManager] We are already subscribed to this channel. We should unsubscribe first."),
        2);
    // The refused calls stopped in the manager; the server saw only the first subscribe.
    EXPECT_EQ(server.framesOf("subscribe").size(), 1u);
}

TEST_F(PusherManagerTest, ARefusedSubscriptionCallsTheErrorFunctionAndAllowsANewSubscribe) {
    // Each case breaks the authorisation at a different point: refuse changes the server or the
    // endpoint, and error is the reason expected in the log.
    struct Case {
        const char* name;
        std::function<void()> refuse;
        const char* error;
    };
    // The order matters. A fixed reply takes the place of the signing handler from SetUp and
    // nothing puts that handler back, so the case that needs real signatures comes first.
    const Case cases[] = {
        {"the server rejects the signature", [this] { server.setAppSecret("another secret"); },
         "The server refused the subscription to private-c"},
        {"the endpoint answers 403",
         [this] {
             endpoint.reply("/auth", {403, "no"});
         },
         "The authorization endpoint answered 403"},
        {"the endpoint answers no signature",
         [this] {
             endpoint.reply("/auth", {200, "not json"});
         },
         "The authorization answer could not be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PusherManager::resetShared();
        // Restores the secret changed by the first case. It has to come before refuse, or it would
        // undo that case's own change.
        server.setAppSecret(kSecret);
        c.refuse();
        ASSERT_EQ(connect(), "true");
        RunLoop::main().runUntilIdle();
        clearCalls();

        ASSERT_EQ(subscribe("private-c"), "true");
        RunLoop::main().runUntilIdle();
        // The error function gets the channel name; the reason goes to the log only.
        EXPECT_EQ(calls(), R"([["failed","private-c"]])");
        EXPECT_TRUE(logged(std::string("[alrt] [PusherManager] Failed to subscribe to because: ") + c.error));
        EXPECT_TRUE(logged("[alrt] [PusherManager] Could not subscribe to Pusher channel: private-c"));
        EXPECT_EQ(isSubscribed("private-c"), "false");
        // The failure released the channel, otherwise this call would be refused as already
        // subscribed. The drain after it lets this attempt end before the next round resets the
        // manager.
        EXPECT_EQ(subscribe("private-c"), "true");
        RunLoop::main().runUntilIdle();
    }
}

TEST_F(PusherManagerTest, BoundFunctionsReceiveEachEventOnceperBinding) {
    // There is no subscribed channel yet, so binding is refused and the function is not kept.
    EXPECT_EQ(bind("e"), "false");
    EXPECT_TRUE(logged("[alrt] [PusherManager] Can't bind event e because we are not subscribed."));
    connectAndSubscribe("private-c");

    // A second bind of the same event adds a function and does not replace the first. Two sends of
    // e reach two functions and one send of other reaches one, which makes 2 + 2 + 1 = 5 calls.
    EXPECT_EQ(bind("e"), "true");
    EXPECT_EQ(bind("e", "record('again')"), "true");
    EXPECT_EQ(bind("other"), "true");
    EXPECT_TRUE(logged("[info] [PusherManager] Binding channel event: e"));

    server.sendEvent("private-c", "e", R"({"a":1,"b":["x"]})");
    awaitCalls(2);
    // JSON data arrives as a script object, missing data as the text {}, and data that is not JSON
    // as the plain text itself.
    server.sendEvent("private-c", "e", std::nullopt);
    server.sendEvent("private-c", "other", "plain text");
    awaitCalls(5);
    EXPECT_EQ(calls(), R"([["event",{"a":1,"b":["x"]}],["again",{"a":1,"b":["x"]}],)"
                       R"(["event","{}"],["again","{}"],["event","plain text"]])");
    // The line is logged per function called, not per event: two events times two functions make
    // 4.
    EXPECT_EQ(countLogged("[info] [PusherManager] Handling Push for event: e"), 4);
    EXPECT_EQ(countLogged("[info] [PusherManager] Handling Push for event: other"), 1);
}

TEST_F(PusherManagerTest, ABurstOfEventsReachesTheFunctionInItsOrderInFewTurnsOfTheMainQueue) {
    connectAndSubscribe("private-c");
    ASSERT_EQ(bind("e"), "true");

    // The server writes the whole burst at once, so the client's socket holds it together: the
    // frames read by the time the main queue takes them are handed over in one turn, not one
    // turn each. A turn that hands over events changes the length the function has recorded; the
    // predicate runs after every turn, so each such turn shows a new length.
    constexpr int kEvents = 200;
    std::vector<std::string> data;
    // Grows into the exact text of calls in sending order. The comma is skipped before the first
    // entry, and the closing bracket is added at the comparison.
    std::string expected = "[";
    for (int i = 0; i < kEvents; ++i) {
        data.push_back("{\"n\":" + std::to_string(i) + "}");
        expected += std::string(i ? "," : "") + "[\"event\"," + data.back() + "]";
    }
    // The length before the burst may be seen by the predicate too, but no event was handed over
    // to reach it, so it is taken out of the set before counting.
    std::string lengthBefore = evalString("calls.length");
    server.sendEvents("private-c", "e", data);
    std::set<std::string> lengthsSeen;
    ASSERT_TRUE(waitFor([&] {
        std::string length = evalString("calls.length");
        lengthsSeen.insert(length);
        return length == std::to_string(kEvents);
    })) << calls();
    EXPECT_EQ(calls(), expected + "]");
    lengthsSeen.erase(lengthBefore);
    // The limit is fewer than 50 different lengths for 200 events. One event per turn would show
    // the lengths 1 to 200 and fail. The limit is loose because how many frames are read together
    // depends on timing.
    EXPECT_LT(lengthsSeen.size(), static_cast<std::size_t>(kEvents / 4));
}

TEST_F(PusherManagerTest, EncryptedChannelsDeliverOpenedDataAndDropWhatDoesNotOpen) {
    connectAndSubscribe("private-encrypted-c");
    ASSERT_EQ(bind("e"), "true");

    // The first event is sealed with a key the client does not have, and the second is well-formed
    // JSON whose content does not open. Only the third uses the secret that the endpoint handed
    // out.
    std::string otherKey(32, 'x');
    server.sendEvent("private-encrypted-c", "e", LocalWebSocketServer::sealed(otherKey, R"({"n":1})"));
    server.sendEvent("private-encrypted-c", "e", R"({"nonce":"AAAA","ciphertext":"AAAA"})");
    server.sendEvent("private-encrypted-c", "e", LocalWebSocketServer::sealed(kSharedSecret, R"({"n":2})"));
    // The event that opens is sent last on the same socket, so once it has arrived the two before
    // it have been dealt with and the counts below are final.
    awaitCalls(1);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(calls(), R"([["event",{"n":2}]])");
    EXPECT_EQ(countLogged("Handling Push for event: e"), 1);
    int dropped = 0;
    for (const auto& line : SystemLog::lines())
        dropped += line.find("could not be decrypted") != std::string::npos;
    EXPECT_EQ(dropped, 2);
}

TEST_F(PusherManagerTest, AfterTheServerDropsTheConnectionTheClientReconnectsAndSubscribesAgain) {
    connectAndSubscribe("private-c");
    ASSERT_EQ(bind("e"), "true");

    // The server closes from its own side, so the drop is awaited in real time. The retry,
    // however, waits on the run loop's clock and needs the advance below.
    server.closeConnections();
    awaitState(ConnectionState::reconnecting);
    RunLoop::main().advance(1);
    // Neither function was passed in again: the client calls the ones from the first connect and
    // subscribe once more.
    EXPECT_EQ(calls(), R"([["connected","CONNECTED"],["subscribed","private-c"]])");
    ASSERT_EQ(server.socketIds().size(), 2u);
    auto subscriptions = server.framesOf("subscribe");
    ASSERT_EQ(subscriptions.size(), 2u);
    // The old signature covered the old socket id, so the channel has to be authorised afresh for
    // the second socket.
    EXPECT_EQ(subscriptions[1].socketId, server.socketIds()[1]);
    EXPECT_NE(subscriptions[0].text, subscriptions[1].text);  // signed for the new socket id
    EXPECT_EQ(isSubscribed("private-c"), "true");

    clearCalls();
    // Nothing is bound again after the drop: the earlier binding still delivers.
    server.sendEvent("private-c", "e", R"({"after":"reconnect"})");
    awaitCalls(1);
    EXPECT_EQ(calls(), R"([["event",{"after":"reconnect"}]])");
}

TEST_F(PusherManagerTest, SilencePingsTheServerAndAMissingPongReconnects) {
    connectAndSubscribe("private-c");
    ASSERT_EQ(bind("e"), "true");
    // The ping is due after 10 of silence: there is none at 9.9, and one once the last 0.1 has
    // passed.
    RunLoop::main().advance(9.9);
    EXPECT_TRUE(server.framesOf("ping").empty());
    RunLoop::main().advance(0.1);
    ASSERT_TRUE(waitFor([&] { return server.framesOf("ping").size() == 1; }));
    // The event follows the pong on the socket: once it has arrived, so has the pong.
    server.sendEvent("private-c", "e", std::nullopt);
    awaitCalls(1);
    clearCalls();

    // From here a ping gets no answer. The second ping goes out after another 10, the pong is
    // given 30 (at 29.9 still connected, 0.1 later reconnecting), and the retry follows after 1
    // more.
    server.setAnswersPings(false);
    RunLoop::main().advance(10);
    ASSERT_TRUE(waitFor([&] { return server.framesOf("ping").size() == 2; }));
    RunLoop::main().advance(29.9);
    EXPECT_EQ(state(), ConnectionState::connected);
    RunLoop::main().advance(0.1);
    EXPECT_EQ(state(), ConnectionState::reconnecting);
    RunLoop::main().advance(1);
    EXPECT_EQ(state(), ConnectionState::connected);
    EXPECT_EQ(server.socketIds().size(), 2u);
    // The array was cleared before the silence, so both entries come from the reconnect.
    EXPECT_EQ(calls(), R"([["connected","CONNECTED"],["subscribed","private-c"]])");
}

TEST_F(PusherManagerTest, DisconnectKeepsTheClientAndItsFirstEndpoint) {
    connectAndSubscribe("private-c");
    EXPECT_EQ(bridge("'disconnect'"), "true");
    EXPECT_TRUE(logged("[info] [PusherManager] Disconnecting from Pusher..."));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(state(), ConnectionState::disconnected);
    // The close reaches the server in its own time, so its side is polled.
    EXPECT_TRUE(waitFor([&] { return server.openConnections() == 0; }));
    EXPECT_EQ(isSubscribed("private-c"), "false");

    // A second endpoint that would record a request if the new URL were used. The client keeps the
    // URL of the first connect, so endpoint serves both authorisations, one for the first
    // connection and one for the second.
    LocalHTTPServer other;
    EXPECT_EQ(connect("record('back')", "record('already')", other.url("/auth")), "true");
    RunLoop::main().runUntilIdle();
    // The channel the manager still holds is subscribed again with the new connection.
    EXPECT_EQ(calls(), R"([["back","CONNECTED"],["subscribed","private-c"]])");
    EXPECT_EQ(endpoint.requestsTo("/auth").size(), 2u);
    EXPECT_TRUE(other.requests().empty());
}

TEST_F(PusherManagerTest, DisconnectClearsTheConnectionFunction) {
    ASSERT_EQ(connect(), "true");
    // Lets the connected call happen first, since disconnect removes the function that makes it.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(bridge("'disconnect'"), "true");
    RunLoop::main().runUntilIdle();
    // A drop after the functions are gone calls nothing.
    EXPECT_EQ(calls(), R"([["connected","CONNECTED"]])");
    // Looked up in the delegate itself, because the recorded calls can only show that nothing has
    // run so far.
    EXPECT_TRUE(PusherManager::shared().delegate()->connectionSuccessCallback.isAbsent());
}

TEST_F(PusherManagerTest, UnsubscribeForgetsTheStoredChannelWhateverTheName) {
    connectAndSubscribe("private-c");
    // The name is not compared with the stored channel: naming 'other' still makes the manager
    // forget private-c, so bind is refused and both subscription functions are gone.
    EXPECT_EQ(bridge("'unsubscribe', 'other'"), "true");
    EXPECT_TRUE(logged("[info] [PusherManager] Unsubscribing to Pusher Channel: other"));
    EXPECT_EQ(isSubscribed("private-c"), "false");
    EXPECT_EQ(bind("e"), "false");
    auto delegate = PusherManager::shared().delegate();
    EXPECT_TRUE(delegate->subscriptionSuccessCallback.isAbsent());
    EXPECT_TRUE(delegate->subscriptionErrorCallback.isAbsent());

    // Unsubscribing the channel itself drops its handlers in the client: a new subscription starts clean.
    EXPECT_EQ(bridge("'unsubscribe', 'private-c'"), "true");
    EXPECT_TRUE(waitFor([&] { return server.framesOf("unsubscribe").size() == 1; }));
    EXPECT_EQ(subscribe("private-c"), "true");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(calls(), R"([["subscribed","private-c"]])");
}

TEST_F(PusherManagerTest, CommandsBeforeAnyConnectAndMalformedCommands) {
    // Without a client, unsubscribe and disconnect still answer "true". The null check near the
    // end shows that they did not create one.
    EXPECT_EQ(bridge("'unsubscribe', 'private-c'"), "true");
    EXPECT_EQ(bridge("'disconnect'"), "true");
    EXPECT_EQ(isSubscribed("private-c"), "false");
    EXPECT_EQ(bridge("'x'"), "false");
    EXPECT_TRUE(logged("[info] Invalid command [davoPusherManagerBridge] x"));
    // Command names are matched with their case, so 'Connect' is refused even with all its
    // arguments.
    EXPECT_EQ(bridge("'Connect', record('a'), record('b'), 'u'"), "false");
    EXPECT_EQ(bridge("'connect', record('a')"), "false");
    // The counts include the bridge name. A connect needs the bridge name, the command, two
    // functions and a URL, which is 5; here the bridge name, the command and one function make 3.
    EXPECT_TRUE(logged("[info] [davoPusherManagerBridge] Not enough arguments (5 required, 3 provided)"));
    EXPECT_EQ(bridge("'bind', 'e'"), "false");
    EXPECT_TRUE(logged("[davoPusherManagerBridge] Not enough arguments (4 required, 3 provided)"));
    EXPECT_EQ(evalString("davoCall('davoPusherManagerBridge')"), "false");
    EXPECT_EQ(PusherManager::shared().pusher(), nullptr);
    EXPECT_EQ(calls(), "[]");
}

TEST_F(PusherManagerTest, ConnectionStateAndDebugLinesOnlyInDebugBuilds) {
    connectAndSubscribe("private-c");
    bool debug = AppUtils::isDebugBuild();
    // Compared with the build kind instead of plain true, so the lines must be present in a debug
    // build and absent in any other.
    EXPECT_EQ(logged("[info] [PusherManager] Connection state changed from disconnected to connecting"),
              debug);
    EXPECT_EQ(logged("[info] [PusherManager] Connection state changed from connecting to connected"), debug);
    EXPECT_EQ(logged("[info] [PusherManager] Connection established with socket id"), debug);
    EXPECT_EQ(PusherManager::shared().appKey(), kKey);
}

TEST_F(PusherManagerTest, AnUntrustedServerIsNeverConnectedTo) {
    // Has the same key and secret as the fixture's server, so the certificate is what makes the
    // client refuse it. The port variable has to change before connect for the client to go there.
    LocalWebSocketServer untrusted{certificates().untrustedCertificatePEM, certificates().untrustedKeyPEM,
                                   kKey, kSecret};
    ::setenv("PUSHER_PORT", std::to_string(untrusted.port()).c_str(), 1);
    // Still "true", because the refusal comes later, while the connection is being made.
    EXPECT_EQ(connect(), "true");
    RunLoop::main().runUntilIdle();
    // The client treats the refusal like a drop and plans a retry. No socket id and no frame means
    // that it never got as far as the greeting, and the retry after 1 ends the same way.
    EXPECT_EQ(state(), ConnectionState::reconnecting);
    EXPECT_TRUE(untrusted.socketIds().empty());
    EXPECT_TRUE(untrusted.frames().empty());
    EXPECT_EQ(calls(), "[]");
    RunLoop::main().advance(1);
    EXPECT_TRUE(untrusted.socketIds().empty());
    EXPECT_EQ(calls(), "[]");
}

TEST_F(PusherManagerTest, NoLogLineHoldsTheSignatureTheSharedSecretOrTheEndpointsQuery) {
    // The token in the query is a marker that the search at the end looks for.
    std::string url = authURL() + "?token=query-secret";
    ASSERT_EQ(connect("record('connected')", "record('already')", url), "true");
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(subscribe("private-encrypted-c"), "true");
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(isSubscribed("private-encrypted-c"), "true");
    // The failing answer repeats the marker, so a log line quoting the endpoint's reply would be
    // found as well. The first subscription covers the path of success and this one the path of
    // failure.
    endpoint.reply("/auth", {500, "failure for query-secret"});
    // Without this the next subscribe would be refused as a repeat and would not reach the
    // endpoint.
    ASSERT_EQ(bridge("'unsubscribe', 'private-encrypted-c'"), "true");
    ASSERT_EQ(subscribe("private-encrypted-c"), "true");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(calls(), R"([["connected","CONNECTED"],["subscribed","private-encrypted-c"],)"
                       R"(["failed","private-encrypted-c"]])");

    std::string signature =
        LocalWebSocketServer::signature(kKey, kSecret, server.socketIds().at(0), "private-encrypted-c");
    // Only the part after the colon is searched for, so a line that holds it without the key in
    // front is found too.
    std::string hmac = signature.substr(signature.find(':') + 1);
    std::vector<std::string> lines = logLines();
    for (const auto& line : SystemLog::lines()) lines.push_back(line);
    for (const auto& line : lines) {
        EXPECT_EQ(line.find(hmac), std::string::npos) << line;
        EXPECT_EQ(line.find(NSDataBase64::base64EncodedString(kSharedSecret)), std::string::npos) << line;
        EXPECT_EQ(line.find("query-secret"), std::string::npos) << line;
    }
}

TEST(PusherManagerStatusTest, ConvertsToItsTextAndBackExactly) {
    using Status = PusherManager::Status;
    for (auto [status, text] :
         {std::pair{Status::CONNECTED, "CONNECTED"}, std::pair{Status::DISCONNECTED, "DISCONNECTED"},
          std::pair{Status::UNSUBSCRIBED, "UNSUBSCRIBED"}}) {
        EXPECT_EQ(PusherManager::rawValue(status), text);
        EXPECT_EQ(PusherManager::statusWithRawValue(text), status);
    }
    // Parsing is exact: other case, a trailing space, empty text and an unlisted word all give no
    // status.
    for (const char* other : {"connected", "CONNECTED ", "", "SUBSCRIBED"}) {
        EXPECT_FALSE(PusherManager::statusWithRawValue(other)) << other;
    }
}
