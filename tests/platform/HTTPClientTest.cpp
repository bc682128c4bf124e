/*
 * Drives HTTPClient against a local HTTP server whose answers each test scripts by path. A test
 * starts transfers, runs the main loop until it is idle, then checks both ends: the Outcome filled
 * in by the completion, and the requests the server recorded. Completions arrive through the main
 * queue, so an asynchronous result can be seen only after the loop has run. The main loop and the
 * activity indicator are shared by the whole process, so tests must leave them drained and
 * switched off.
 */
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/RunLoop.h"
#include "platform/network/HTTPClient.h"
#include "platform/network/NetworkActivityIndicatorManager.h"
#include "platform/network/TransportSecurity.h"
#include "tests/support/LocalHTTPServer.h"

namespace {
using Error = HTTPClient::Error;

// Sets only the method and URL. Fields, files, headers and encoding keep their defaults, so tests
// that need those fill in a Request themselves.
HTTPClient::Request request(HTTPClient::Method method, std::string url) {
    HTTPClient::Request made;
    made.method = method;
    made.url = std::move(url);
    return made;
}

// What a completion reported. The count stands beside the flag so that a second call would show,
// and stateSeen starts as Running so that a completion that never ran cannot pass for a completed
// one.
struct Outcome {
    bool called = false;
    int calls = 0;
    bool onMainThread = false;
    HTTPClient::Response response;
    std::optional<Error> error;
    HTTPClient::Task::State stateSeen = HTTPClient::Task::State::Running;
};

// The test framework builds a new fixture for each test, so replies and recorded requests do not
// carry over from one to the next.
class HTTPClientTest : public ::testing::Test {
protected:
    void SetUp() override { RunLoop::main().useVirtualClock(); }
    // Runs before the server member is destroyed, so work still queued on the main loop finishes
    // while the server exists.
    void TearDown() override { RunLoop::main().runUntilIdle(); }

    // The completion writes to the outcome by reference, so the outcome must live until the loop
    // has delivered it. The client is a parameter and is gone soon after this returns, so the
    // tests also rely on a transfer outliving the client that started it.
    std::shared_ptr<HTTPClient::Task> start(HTTPClient::Request request, Outcome& outcome,
                                            HTTPClient client = HTTPClient({"test-task", 60})) {
        return client.dataTask(std::move(request),
                               [&outcome](const auto& task, const auto& response, const auto& error) {
                                   outcome.called = true;
                                   ++outcome.calls;
                                   // The thread can be observed only from inside the callback, so
                                   // it is recorded here and checked later.
                                   outcome.onMainThread = RunLoop::main().isMainThread();
                                   outcome.response = response;
                                   outcome.error = error;
                                   // Read while the completion runs, which shows that the task is
                                   // already Completed by then and not only afterwards.
                                   outcome.stateSeen = task->state();
                               });
    }

    LocalHTTPServer server;
};
}  // namespace

TEST_F(HTTPClientTest, GetSendsFieldsAsQueryAndCompletesOnTheMainQueue) {
    server.reply("/items", {200, "hello", {{"X-Reply", "yes"}}});
    Outcome outcome;
    HTTPClient::Request request;
    request.url = server.url("/items?keep=1");
    // Brackets, a space, an ampersand, a slash and a non-ASCII letter all need escaping in a
    // query. The server's decoded values are compared with these, so the whole round trip is
    // covered.
    request.fields = {{"a[b]", "1"}, {"c[0]", "true"}, {"text", "two words & more/é"}};
    request.headers = {{"X-Mock-Request", "true"}};
    start(request, outcome);
    RunLoop::main().runUntilIdle();

    ASSERT_TRUE(outcome.called);
    EXPECT_TRUE(outcome.onMainThread);
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(outcome.response.statusCode, 200);
    EXPECT_EQ(outcome.response.body, "hello");
    // The server sent "X-Reply"; looking it up in lower case shows that header names are matched
    // without regard to case.
    EXPECT_EQ(outcome.response.header("x-reply"), "yes");
    EXPECT_EQ(outcome.stateSeen, HTTPClient::Task::State::Completed);

    auto received = server.requestsTo("/items");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].param("keep"), "1");
    EXPECT_EQ(received[0].param("a[b]"), "1");
    EXPECT_EQ(received[0].param("c[0]"), "true");
    EXPECT_EQ(received[0].param("text"), "two words & more/é");
    EXPECT_EQ(received[0].header("X-Mock-Request"), "true");
}

TEST_F(HTTPClientTest, QueryFieldsJoinTheURLsOwnQueryWithUpperCaseEscapes) {
    server.reply("/q", {200, "ok"});
    // The URL's own query is passed on untouched, so %2f stays in lower case while escapes made by
    // the client are upper case. A space becomes %20 and é its two UTF-8 bytes, %C3%A9. A bare "?"
    // gets no leading ampersand, "?keep=1&" does not get a second one, and "#part" is left out,
    // with the fields going into the query.
    struct Case {
        const char* suffix;
        const char* query;
    } cases[] = {
        {"", "a%5Bb%5D=1&text=two%20words%20%26%20more%2F%C3%A9"},
        {"?", "a%5Bb%5D=1&text=two%20words%20%26%20more%2F%C3%A9"},
        {"?keep=%2f", "keep=%2f&a%5Bb%5D=1&text=two%20words%20%26%20more%2F%C3%A9"},
        {"?keep=1&", "keep=1&a%5Bb%5D=1&text=two%20words%20%26%20more%2F%C3%A9"},
        {"#part", "a%5Bb%5D=1&text=two%20words%20%26%20more%2F%C3%A9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        Outcome outcome;
        HTTPClient::Request request;
        request.url = server.url(std::string("/q") + c.suffix);
        request.fields = {{"a[b]", "1"}, {"text", "two words & more/\xC3\xA9"}};
        start(request, outcome);
        RunLoop::main().runUntilIdle();
        // The server keeps the requests of earlier cases too, so the last one belongs to this
        // case.
        auto received = server.requestsTo("/q");
        ASSERT_FALSE(received.empty());
        EXPECT_EQ(received.back().query, c.query);
    }
}

TEST_F(HTTPClientTest, PostBodiesAreMultipartOrFormEncoded) {
    server.reply("/upload", {200, "ok"});
    Outcome withFile, empty, form;

    HTTPClient::Request multipart;
    multipart.method = HTTPClient::Method::POST;
    multipart.url = server.url("/upload");
    multipart.fields = {{"note", "héllo"}, {"n", "2"}};
    // The empty third value is the content type. The explicit length 10 keeps the bytes after the
    // zero byte, so the check below shows that file data is not cut off there.
    multipart.files = {{"receipt", "receipt", "", std::string("\x89PNG\0bytes", 10)}};
    start(multipart, withFile);

    // Has neither fields nor files, and must still go out as multipart, with no parts.
    HTTPClient::Request nothing;
    nothing.method = HTTPClient::Method::POST;
    nothing.url = server.url("/upload");
    start(nothing, empty);

    HTTPClient::Request encoded;
    encoded.method = HTTPClient::Method::POST;
    encoded.encoding = HTTPClient::BodyEncoding::FormURLEncoded;
    encoded.url = server.url("/upload");
    encoded.fields = {{"content", "a b&c"}, {"line", "10"}};
    start(encoded, form);
    RunLoop::main().runUntilIdle();

    EXPECT_FALSE(withFile.error);
    EXPECT_FALSE(empty.error);
    EXPECT_FALSE(form.error);
    auto received = server.requestsTo("/upload");
    ASSERT_EQ(received.size(), 3u);
    const LocalHTTPServer::RecordedRequest* file = nullptr;
    const LocalHTTPServer::RecordedRequest* bare = nullptr;
    const LocalHTTPServer::RecordedRequest* urlencoded = nullptr;
    // The three transfers run at the same time, so their arrival order is not fixed and each is
    // recognised by its content. The receipt part is tested first because that request is
    // multipart as well and would otherwise be taken for the bare one.
    for (const auto& request : received) {
        if (request.part("receipt"))
            file = &request;
        else if (request.multipart)
            bare = &request;
        else
            urlencoded = &request;
    }
    ASSERT_TRUE(file && bare && urlencoded);

    // Fields come before files and keep the order they were given in: note, n, receipt.
    ASSERT_EQ(file->parts.size(), 3u);
    EXPECT_EQ(file->parts[0].name, "note");
    EXPECT_EQ(file->parts[0].content, "héllo");
    EXPECT_EQ(file->parts[1].name, "n");
    const auto* part = file->part("receipt");
    EXPECT_EQ(part->fileName, "receipt");
    EXPECT_EQ(part->contentType, "");
    EXPECT_EQ(part->content, std::string("\x89PNG\0bytes", 10));

    // Only the beginning is compared, because a boundary parameter follows the type.
    EXPECT_EQ(bare->header("Content-Type")->rfind("multipart/form-data", 0), 0u);
    EXPECT_TRUE(bare->parts.empty());

    EXPECT_EQ(urlencoded->header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(urlencoded->param("content"), "a b&c");
    EXPECT_EQ(urlencoded->param("line"), "10");
}

TEST_F(HTTPClientTest, NoCookieIsEverSentBack) {
    // The path "/" covers /next too, so a client that stored cookies would send this one back
    // there.
    server.reply("/login", {200, "", {{"Set-Cookie", "session=secret; Path=/"}}});
    server.reply("/next", {200, "next"});
    Outcome first, second;
    start(request(HTTPClient::Method::GET, server.url("/login")), first);
    // The first answer must have arrived before the second request starts; otherwise there would
    // be no cookie yet and the test would prove nothing.
    RunLoop::main().runUntilIdle();
    start(request(HTTPClient::Method::GET, server.url("/next")), second);
    RunLoop::main().runUntilIdle();
    EXPECT_FALSE(second.error);
    for (const auto& request : server.requests()) EXPECT_FALSE(request.header("Cookie")) << request.path;
}

TEST_F(HTTPClientTest, EachTransferSendsItsOwnClientsUserAgentOrNone) {
    server.reply("/agent", {200, "ok"});
    Outcome named, unnamed, again;
    start(request(HTTPClient::Method::GET, server.url("/agent")), named,
          HTTPClient({"named", 60, "Agent/1"}));
    // Finishing each transfer before starting the next frees its handle for reuse and fixes the
    // order in which the server records them.
    RunLoop::main().runUntilIdle();
    // The next transfers reuse the first one's handle: its agent must not stay on it.
    start(request(HTTPClient::Method::GET, server.url("/agent")), unnamed);
    RunLoop::main().runUntilIdle();
    start(request(HTTPClient::Method::GET, server.url("/agent")), again,
          HTTPClient({"other", 60, "Other/2"}));
    RunLoop::main().runUntilIdle();

    auto received = server.requestsTo("/agent");
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].header("User-Agent"), "Agent/1");
    // The header must be absent, not just empty.
    EXPECT_FALSE(received[1].header("User-Agent"));
    EXPECT_EQ(received[2].header("User-Agent"), "Other/2");
}

TEST_F(HTTPClientTest, StatusesOutside200To299FailWithTheResponse) {
    server.reply("/created", {201, "made"});
    server.reply("/moved", {304, ""});
    server.reply("/broken", {500, "oops"});
    Outcome created, moved, missing, broken;
    start(request(HTTPClient::Method::GET, server.url("/created")), created);
    start(request(HTTPClient::Method::GET, server.url("/moved")), moved);
    // No reply is scripted for this path, so the server answers 404 by itself.
    start(request(HTTPClient::Method::GET, server.url("/missing")), missing);
    start(request(HTTPClient::Method::GET, server.url("/broken")), broken);
    RunLoop::main().runUntilIdle();

    EXPECT_FALSE(created.error);
    // 304 is no server fault, but it lies outside 200 to 299 and so counts as a failure.
    ASSERT_TRUE(moved.error);
    EXPECT_EQ(moved.error->code, Error::Code::BadStatus);
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->code, Error::Code::BadStatus);
    EXPECT_EQ(missing.error->description, "Request failed: not found (404)");
    EXPECT_EQ(missing.response.statusCode, 404);
    ASSERT_TRUE(broken.error);
    // The response is filled in even when an error is set, so a caller can still read the status
    // and body of a failed request.
    EXPECT_EQ(broken.response.statusCode, 500);
    EXPECT_EQ(broken.response.body, "oops");
}

TEST_F(HTTPClientTest, TransportSecurityAllowsHttpsAndLoopbackOnly) {
    using V = TransportSecurity::Verdict;
    struct Case {
        const char* url;
        V verdict;
    } cases[] = {
        {"https://example.com/a?b=c", V::Allowed}, {"http://127.0.0.1:8080/x", V::Allowed},
        {"http://127.9.9.9/x", V::Allowed},        {"http://localhost/x", V::Allowed},
        {"http://[::1]:80/x", V::Allowed},         {"HTTP://LOCALHOST/x", V::Allowed},
        {"http://example.com/x", V::Insecure},     {"http://127.0.0.1.example.com/x", V::Insecure},
        {"http://10.0.0.1/x", V::Insecure},        {"ftp://example.com/x", V::Insecure},
        {"file:///etc/passwd", V::Malformed},      {"not a url", V::Malformed},
        {"/relative/path", V::Malformed},          {"", V::Malformed},
    };
    for (const auto& c : cases) EXPECT_EQ(TransportSecurity::evaluate(c.url).verdict, c.verdict) << c.url;
    // The reason must not repeat the URL's query, which may carry a token.
    EXPECT_EQ(TransportSecurity::evaluate("http://example.com/x?token=secret").reason.find("secret"),
              std::string::npos);
}

TEST_F(HTTPClientTest, RefusedAndMalformedURLsFailThroughTheCompletion) {
    Outcome insecure, malformed;
    // Both URLs are turned down before any transfer, yet the error still comes through the main
    // queue, so a caller holds its task before its completion runs.
    start(request(HTTPClient::Method::GET, "http://example.com/data?token=abc"), insecure);
    start(request(HTTPClient::Method::POST, "nonsense"), malformed);
    EXPECT_FALSE(insecure.called);  // never synchronously
    RunLoop::main().runUntilIdle();
    ASSERT_TRUE(insecure.error);
    EXPECT_EQ(insecure.error->code, Error::Code::InsecureURL);
    EXPECT_TRUE(insecure.onMainThread);
    ASSERT_TRUE(malformed.error);
    EXPECT_EQ(malformed.error->code, Error::Code::BadURL);
}

TEST_F(HTTPClientTest, CancelEndsAHangingTransferWithCancelledOnce) {
    server.hang("/slow");
    Outcome outcome;
    auto task = start(request(HTTPClient::Method::GET, server.url("/slow")), outcome);
    // Cancelling only asks for the end: the task stays in Canceling until the loop delivers the
    // completion. The second call changes nothing, and the completion still runs just once.
    task->cancel();
    EXPECT_EQ(task->state(), HTTPClient::Task::State::Canceling);
    task->cancel();
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(outcome.calls, 1);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, Error::Code::Cancelled);
    EXPECT_EQ(task->state(), HTTPClient::Task::State::Completed);
}

TEST_F(HTTPClientTest, CancelOnTheMainQueueWinsOverAResultNotYetDelivered) {
    server.reply("/fast", {200, "done"});
    Outcome outcome;
    auto task = start(request(HTTPClient::Method::GET, server.url("/fast")), outcome);
    // The transfer finishes in the background and its result waits on the main queue.
    while (NetworkActivityIndicatorManager::sharedManager().activityCount() > 0) std::this_thread::yield();
    // This is the main thread and it has not run the loop, so the finished result cannot have been
    // delivered. The activity count drops when the transfer ends, before delivery, which is why it
    // can be waited on. It covers the whole process, so no other transfer may be running here.
    ASSERT_FALSE(outcome.called);
    task->cancel();
    RunLoop::main().runUntilIdle();
    // The 200 answer has already arrived but is discarded in favour of Cancelled, so a caller that
    // cancels on the main queue never sees a late success.
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, Error::Code::Cancelled);
}

TEST_F(HTTPClientTest, ATransferWithoutProgressTimesOut) {
    server.hang("/never");
    Outcome outcome;
    // The server never answers this path, so only the client's limit can end the transfer. A limit
    // of 0.2 instead of the usual 60 keeps the test short.
    start(request(HTTPClient::Method::GET, server.url("/never")), outcome, HTTPClient({"short", 0.2}));
    RunLoop::main().runUntilIdle();
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, Error::Code::TimedOut);
}

TEST_F(HTTPClientTest, SynchronousRequestFromABackgroundQueue) {
    server.reply("/file", {200, "contents"});
    server.reply("/gone", {410, ""});
    HTTPClient::Result found, gone;
    // The call holds this thread until the block is done, so the results can be captured by
    // reference. The test does not run the main loop before its checks, so they must come back
    // without its help.
    DispatchQueue::global().sync([&] {
        HTTPClient client({"download", 60});
        found = client.sendSynchronousRequest(request(HTTPClient::Method::GET, server.url("/file")));
        gone = client.sendSynchronousRequest(request(HTTPClient::Method::GET, server.url("/gone")));
    });
    EXPECT_FALSE(found.error);
    EXPECT_EQ(found.response.body, "contents");
    // The rule for statuses is the same as for tasks: 410 gives an error together with the
    // response.
    ASSERT_TRUE(gone.error);
    EXPECT_EQ(gone.response.statusCode, 410);
}

TEST_F(HTTPClientTest, ActivityIndicatorShowsOnlyWhileEnabledAndBusy) {
    auto& indicator = NetworkActivityIndicatorManager::sharedManager();
    indicator.setEnabled(true);
    server.hang("/busy");
    Outcome outcome;
    auto task = start(request(HTTPClient::Method::GET, server.url("/busy")), outcome);
    EXPECT_TRUE(indicator.isNetworkActivityIndicatorVisible());
    // Disabling hides the indicator but does not forget the running transfer.
    indicator.setEnabled(false);
    EXPECT_FALSE(indicator.isNetworkActivityIndicatorVisible());
    indicator.setEnabled(true);
    // The hanging request would not end by itself, so it is cancelled to bring the activity down.
    task->cancel();
    RunLoop::main().runUntilIdle();
    // The indicator is still enabled here, so being hidden shows that no activity is left over.
    EXPECT_FALSE(indicator.isNetworkActivityIndicatorVisible());
    // The manager is shared, so it is switched off again for the tests that follow.
    indicator.setEnabled(false);
}
