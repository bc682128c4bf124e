/*
 * Starts HTTP requests from script and checks them from three sides: what the local server
 * received, what the script callback was given, and what was logged. Starting a request answers
 * its number at once, while the exchange and the callback happen as the main run loop is drained.
 * Tests therefore drain the loop before checking results, and between two requests when the second
 * depends on the reply to the first. Callbacks append their arguments to the script array calls,
 * which is read back as JSON or by index.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "app/runtime/DAVONetworkRequestManager.h"
#include "platform/foundation/RunLoop.h"
#include "tests/support/LocalHTTPServer.h"
#include "tests/support/ScriptFixture.h"

namespace {
// The load-test expiry format, "yyyy-MM-dd'T'HH:mm:ss" in UTC, offset from now.
std::string utcTimeFromNow(long seconds) {
    // A negative offset gives a time in the past, which is how an already expired directive is
    // made.
    std::time_t when = std::time(nullptr) + seconds;
    std::tm utc{};
    gmtime_r(&when, &utc);
    // The text takes 19 characters and a terminating null, so 32 bytes are enough.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    return text;
}

// Nothing is escaped, so the text must not contain a single quote, a backslash or a line break, or
// the script built from it would break.
std::string quoted(const std::string& text) {
    return "'" + text + "'";
}
}  // namespace

class NetworkRequestTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        loadRuntime();
        // Copying arguments into a real array keeps the number of arguments passed, so a callback
        // given only true can be told from one given a value and undefined.
        eval("var calls = []; function record() { calls.push(Array.prototype.slice.call(arguments)); }");
    }

    // Starts a request from the scripts and answers the number they received, as text.
    std::string request(const std::string& method, const std::string& url, const std::string& params = "'{}'",
                        const std::string& files = "'[]'", const std::string& secureParams = "undefined",
                        const std::string& callback = "record") {
        // Only the method and URL are quoted here. The other values are pasted in as script
        // source, so a caller can pass a string literal such as "'{}'", an expression such as
        // JSON.stringify(...), or a bare undefined or null.
        return evalString("davoCall('davoHttpRequest', " + quoted(method) + ", " + quoted(url) + ", " +
                          params + ", " + files + ", false, " + callback + ", " + secureParams + ")");
    }
    std::string calls() { return evalString("JSON.stringify(calls)"); }
    // The last "Starting network call" line of that method.
    std::string callLogLine(const std::string& method) {
        // Stays empty when no line matches, so callers assert that it isn't empty first; otherwise
        // their checks that a secret is absent would pass on nothing.
        std::string line;
        for (const auto& each : logLines()) {
            if (each.find("Starting network call with method: " + method) != std::string::npos) line = each;
        }
        return line;
    }

    LocalHTTPServer server;
};

TEST_F(NetworkRequestTest, GetSendsFlattenedParamsAndCallsBackWithTheBody) {
    server.reply("/items", {200, "body \xC3\xA9", {{"Set-Cookie", "session=abc"}}});
    std::string number = request("GET", server.url("/items"), "JSON.stringify({a: {b: 1}, c: [true, 'x']})");
    // The number comes back as text and is pasted into the script as a literal, where it must be a
    // positive integer that a script number holds exactly.
    EXPECT_EQ(evalString("Number.isSafeInteger(" + number + ") && " + number + " > 0"), "true");
    // The first reply, with its Set-Cookie header, has to arrive before the second request starts;
    // otherwise the missing Cookie header below would prove nothing.
    RunLoop::main().runUntilIdle();
    request("GET", server.url("/items"));
    RunLoop::main().runUntilIdle();

    auto received = server.requestsTo("/items");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "GET");
    // Flattening gives one parameter per leaf: {b: 1} under a becomes a[b], and the two items of c
    // become c[0] and c[1].
    EXPECT_EQ(received[0].params.size(), 3u);
    EXPECT_EQ(received[0].param("a[b]"), "1");
    EXPECT_EQ(received[0].param("c[0]"), "true");
    EXPECT_EQ(received[0].param("c[1]"), "x");
    // Escapes in upper-case hex, as servers that sign or compare query strings expect.
    EXPECT_EQ(received[0].query, "a%5Bb%5D=1&c%5B0%5D=true&c%5B1%5D=x");
    for (const auto& each : received) {
        EXPECT_FALSE(each.header("Cookie"));
        EXPECT_FALSE(each.header("X-Mock-Request"));
        EXPECT_EQ(each.header("User-Agent"), "NewTallyvane");
    }
    // The first callback argument is false on success and the second is the body; the two bytes of
    // the accented letter come through as UTF-8.
    EXPECT_EQ(calls(), "[[false,\"body \xC3\xA9\"],[false,\"body \xC3\xA9\"]]");
    EXPECT_TRUE(logged("[info] Starting network call with method: GET"));
    EXPECT_TRUE(logged("[info] Executing 0 duplicate requests"));
}

TEST_F(NetworkRequestTest, OnlyAnExactPostSendsABody) {
    server.reply("/any", {200, "ok"});
    // The file exists, so the empty body below comes from the method and not from a failed file
    // lookup.
    writeDocument("receipt.jpg", "JPEG");
    // The method is compared with case: even "post" goes out as a GET, with its parameters but
    // without the file.
    for (const char* method : {"post", "PUT", "DELETE"}) {
        request(method, server.url("/any"), "'{\"n\":\"1\"}'",
                "'[{\"path\":\"receipt.jpg\",\"paramName\":\"file\"}]'");
    }
    RunLoop::main().runUntilIdle();
    auto received = server.requestsTo("/any");
    ASSERT_EQ(received.size(), 3u);
    for (const auto& each : received) {
        EXPECT_EQ(each.method, "GET");
        EXPECT_EQ(each.param("n"), "1");
        EXPECT_TRUE(each.body.empty());
        EXPECT_FALSE(each.multipart);
    }
    EXPECT_EQ(evalString("calls.length"), "3");
}

TEST_F(NetworkRequestTest, PostIsMultipartWithFilePartsNamedByTheirField) {
    server.reply("/upload", {200, "stored"});
    // The explicit length of 9 keeps the embedded null and the four characters after it, so the
    // test also shows that file content isn't cut at a null byte.
    writeDocument("receipt.jpg", std::string("JPEG\0DATA", 9));
    // One file is written as a document and the other as a resource, and the request names both by
    // relative path, so the lookup has to cover both places.
    writeResource("app/blank.png", "PNG");
    request("POST", server.url("/upload"), "JSON.stringify({note: 'lunch'})",
            "JSON.stringify([{path: 'receipt.jpg', paramName: 'receipt'}, {path: 'app/blank.png', paramName: "
            "'img'}])");
    request("POST", server.url("/upload"));
    RunLoop::main().runUntilIdle();

    auto received = server.requestsTo("/upload");
    ASSERT_EQ(received.size(), 2u);
    // Both requests are started before the loop runs, so the order in which they arrive isn't
    // assumed; the one with a "receipt" part is the one with files.
    const auto& withFiles = received[0].part("receipt") ? received[0] : received[1];
    const auto& bare = received[0].part("receipt") ? received[1] : received[0];
    ASSERT_TRUE(withFiles.multipart);
    // One parameter and two files make three parts, with the parameter first.
    ASSERT_EQ(withFiles.parts.size(), 3u);
    EXPECT_EQ(withFiles.parts[0].name, "note");
    EXPECT_EQ(withFiles.parts[0].content, "lunch");
    const auto* receipt = withFiles.part("receipt");
    // The file name sent is the field name, "receipt", not "receipt.jpg", and the part has no
    // content type.
    EXPECT_EQ(receipt->fileName, "receipt");
    EXPECT_EQ(receipt->contentType, "");
    EXPECT_EQ(receipt->content, std::string("JPEG\0DATA", 9));
    EXPECT_EQ(withFiles.part("img")->content, "PNG");
    // A POST without parameters or files is still multipart, just with no parts.
    EXPECT_TRUE(bare.multipart);
    EXPECT_TRUE(bare.parts.empty());
    EXPECT_EQ(calls(), "[[false,\"stored\"],[false,\"stored\"]]");
}

TEST_F(NetworkRequestTest, FailuresCallBackWithTrueAlone) {
    server.reply("/empty", {200, ""});
    // These bytes aren't valid UTF-8, so the body can't be turned into text; the length of 3 keeps
    // the trailing null.
    server.reply("/binary", {200, std::string("\xFF\xFE\x00", 3)});
    request("GET", server.url("/missing"));
    // Draining after each request keeps calls in the order of the requests, which the index checks
    // below rely on.
    RunLoop::main().runUntilIdle();
    request("GET", server.url("/empty"));
    RunLoop::main().runUntilIdle();
    request("GET", server.url("/binary"));
    RunLoop::main().runUntilIdle();
    request("GET", "http://example.com/api?authToken=secret");
    RunLoop::main().runUntilIdle();
    request("GET", server.url("/missing"), "'{}'", "'[]'", "undefined", "null");
    RunLoop::main().runUntilIdle();

    // In order: the 404 gives (true), the empty body (false, ''), the undecodable body (false,
    // undefined) and the refused insecure URL (true). The fifth request has a null callback and
    // adds no entry.
    EXPECT_EQ(evalString("calls.map(function (c) { return c.length; }).join()"), "1,2,2,1");
    EXPECT_EQ(evalString("calls[0][0] === true && calls[3][0] === true"), "true");
    EXPECT_EQ(evalString("calls[1][0] === false && calls[1][1] === ''"), "true");
    EXPECT_EQ(evalString("calls[2][0] === false && calls[2][1] === undefined"), "true");
    // Two, because the request without a callback fails with a 404 as well and is logged all the
    // same.
    EXPECT_EQ(countLogged("[info] Network request failed with error: Request failed: not found (404)"), 2);
    EXPECT_TRUE(logged(
        "Network request failed with error: The transport security policy requires a secure connection"));
    // The refused URL carried this value in its query, so the failure must be logged without it.
    EXPECT_FALSE(logged("secret"));
}

TEST_F(NetworkRequestTest, AMissingUploadFileAnswersZeroAndNeverCallsBack) {
    server.reply("/upload", {200, "ok"});
    // Zero can't be mistaken for a request number, as those are above zero. The server has a reply
    // ready, so a request sent in spite of the missing file would show up in the checks below.
    EXPECT_EQ(
        request("POST", server.url("/upload"), "'{}'", "'[{\"path\":\"nope.jpg\",\"paramName\":\"file\"}]'"),
        "0");
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(logged("[info] Couldn't get contents of file at path 'nope.jpg'. Aborting."));
    EXPECT_FALSE(logged("Starting network call"));
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(calls(), "[]");
}

TEST_F(NetworkRequestTest, TooFewArgumentsAreLoggedAndAnswered) {
    // The counts in the log include the function name passed to davoCall: the name, method and URL
    // make 3, and the name alone makes 1. The answer on failure differs too, null here and false
    // for the cancel call.
    EXPECT_EQ(evalString("davoCall('davoHttpRequest', 'GET', 'https://example.com') === null"), "true");
    EXPECT_TRUE(logged("[info] [davoHttpRequest] Not enough arguments (4 required, 3 provided)"));
    EXPECT_EQ(evalString("davoCall('davoNetworkCancelRequest')"), "false");
    EXPECT_TRUE(logged("[info] [davoNetworkCancelRequest] Not enough arguments (2 required, 1 provided)"));
}

TEST_F(NetworkRequestTest, TheAnsweredNumberCancelsThatRequestSilently) {
    // A path that never answers keeps the request in flight, so the cancel meets a live request
    // and not a finished one.
    server.hang("/slow");
    server.reply("/fast", {200, "fast"});
    eval("var slow = " + request("GET", server.url("/slow")));
    request("GET", server.url("/fast"));
    EXPECT_EQ(evalString("davoCall('davoNetworkCancelRequest', slow)"), "true");
    RunLoop::main().runUntilIdle();

    EXPECT_EQ(calls(), "[[false,\"fast\"]]");
    EXPECT_FALSE(logged("Network request failed"));
    // Cancelling the same number again still answers true; only the log tells that there was
    // nothing left to cancel.
    EXPECT_EQ(evalString("davoCall('davoNetworkCancelRequest', slow)"), "true");
    EXPECT_TRUE(logged("[info] Tried to cancel request #" + evalString("slow") +
                       " but it doesn't exist or is already complete"));
    EXPECT_EQ(DAVONetworkRequestManager::instance().pendingRequestCount(), 0u);
}

TEST_F(NetworkRequestTest, CancelAllCancelsEveryRequestInFlight) {
    server.hang("/slow");
    // C++ doesn't fix which of these two calls runs first, so the test only asks that the numbers
    // differ.
    eval("var numbers = [" + request("GET", server.url("/slow")) + ", " +
         request("POST", server.url("/slow")) + "]");
    // Checked before the loop runs: a request counts as pending from the moment it is started.
    EXPECT_EQ(DAVONetworkRequestManager::instance().pendingRequestCount(), 2u);
    EXPECT_EQ(evalString("numbers[0] !== numbers[1]"), "true");
    EXPECT_EQ(evalString("davoCall('davoNetworkCancelAllRequests')"), "true");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(calls(), "[]");
    EXPECT_EQ(DAVONetworkRequestManager::instance().pendingRequestCount(), 0u);
    EXPECT_FALSE(logged("Network request failed"));
}

TEST_F(NetworkRequestTest, ALoadTestDirectiveAddsMockCopiesUntilItEnds) {
    // A multiplier of 3 means three requests in all, the original and two copies.
    std::string directive = "{\"multiplier\":3,\"expire\":\"" + utcTimeFromNow(3600) + "\"}";
    server.reply("/directive", {200, "directed", {{"X-Load-Test", directive}}});
    server.reply("/plain", {200, "plain"});

    request("GET", server.url("/directive"));  // sets the directive; no copies yet
    RunLoop::main().runUntilIdle();
    request("GET", server.url("/directive"));  // two copies; the reply sets it again
    RunLoop::main().runUntilIdle();
    request("POST", server.url("/plain"), "'{\"k\":\"v\"}'");  // two copies; the reply clears it
    RunLoop::main().runUntilIdle();
    request("GET", server.url("/plain"));  // none
    RunLoop::main().runUntilIdle();

    auto directed = server.requestsTo("/directive");
    auto plain = server.requestsTo("/plain");
    // One request before the directive applies and three under it make four; /plain gets three and
    // then one.
    ASSERT_EQ(directed.size(), 4u);
    ASSERT_EQ(plain.size(), 4u);
    // A missing header is an empty optional, which doesn't equal "true" and so adds 0.
    auto mocks = [](const std::vector<LocalHTTPServer::RecordedRequest>& list) {
        int count = 0;
        for (const auto& each : list)
            count += each.header("X-Mock-Request") == std::optional<std::string>("true");
        return count;
    };
    EXPECT_EQ(mocks(directed), 2);
    EXPECT_EQ(mocks(plain), 2);
    for (const auto& each : plain) {
        if (each.header("X-Mock-Request")) {
            EXPECT_EQ(each.method, "POST");  // the copies repeat the request as it was
            EXPECT_TRUE(each.part("k"));
        }
    }
    // The last request started only after the loop had drained the earlier ones, so it is the last
    // one recorded.
    EXPECT_FALSE(plain.back().header("X-Mock-Request"));
    EXPECT_EQ(evalString("calls.length"), "4");  // the copies never reach the scripts
    EXPECT_EQ(countLogged("[info] Executing 2 duplicate requests"), 2);
    EXPECT_EQ(countLogged("[info] Executing 0 duplicate requests"), 2);
    // All four replies from /directive carried the header, but only the two to the original
    // requests were parsed; replies to copies are not read for directives.
    EXPECT_EQ(countLogged("[alrt] Successfully parsed the X-Load-Test header: "), 2);
}

TEST_F(NetworkRequestTest, AnExpiredOrBrokenDirectiveMakesNoCopies) {
    // Pairs a header with the log line it must cause. A past expiry parses without complaint and
    // simply makes no copies. The others fail at different stages: text that isn't JSON or isn't
    // an object, a multiplier of zero or a missing expiry, and an expiry that names no real day
    // (30 February) or has a space in place of the T.
    struct Case {
        std::string header;
        std::string line;
    } cases[] = {
        {"{\"multiplier\":3,\"expire\":\"" + utcTimeFromNow(-3600) + "\"}",
         "[alrt] Successfully parsed the X-Load-Test header: "},
        {"[1,2]", "[alrt] Error when parsing the X-Load-Test header: [1,2]"},
        {"not json", "[alrt] Error when parsing the X-Load-Test header: (null)"},
        {"{\"multiplier\":0,\"expire\":\"2099-01-01T00:00:00\"}",
         "[alrt] Error when accessing the X-Load-Test header: "
         "{\"multiplier\":0,\"expire\":\"2099-01-01T00:00:00\"}"},
        {"{\"multiplier\":3}", "[alrt] Error when accessing the X-Load-Test header: {\"multiplier\":3}"},
        {"{\"multiplier\":3,\"expire\":\"2099-02-30T00:00:00\"}",
         "[alrt] Error when parsing the expiration header value: 2099-02-30T00:00:00"},
        {"{\"multiplier\":3,\"expire\":\"2099-01-01 00:00:00\"}",
         "[alrt] Error when parsing the expiration header value: 2099-01-01 00:00:00"},
    };
    server.reply("/plain", {200, "plain"});
    for (const auto& c : cases) {
        server.reply("/directive", {200, "", {{"X-Load-Test", c.header}}});
        request("GET", server.url("/directive"));
        RunLoop::main().runUntilIdle();
        EXPECT_TRUE(logged(c.line)) << c.header;
        // A follow-up request after every header is what would reveal a directive wrongly taken
        // up, since copies are made for the requests that come after it.
        request("GET", server.url("/plain"));
        RunLoop::main().runUntilIdle();
    }
    for (const auto& each : server.requests()) EXPECT_FALSE(each.header("X-Mock-Request")) << each.path;
    EXPECT_FALSE(logged("Executing 2 duplicate requests"));
}

TEST_F(NetworkRequestTest, SecureParamsMaskTheCallLogButNeverTheRequest) {
    server.reply("/secure", {200, "ok"});
    request(
        "GET", server.url("/secure"),
        "JSON.stringify({pin: '1234', note: 'abcdefghijklmnopqrstuvwxyz0123', tag: 'abcde', plain: 'seen',"
        " data: {pin: '9999', password: 'hunter2', deep: {token: 'tok'}}})",
        "'[]'", "JSON.stringify({pin: 'hide', note: 'trim', tag: 'trim'})");
    RunLoop::main().runUntilIdle();

    std::string line = callLogLine("GET");
    ASSERT_FALSE(line.empty());
    // The mask has a fixed length: the four characters of the pin become five x's.
    EXPECT_NE(line.find("pin = xxxxx;"), std::string::npos) << line;
    // Trimming keeps the first 20 characters, here a to t, and adds "...". The five-character tag
    // below is kept whole but gets the dots as well.
    EXPECT_NE(line.find("note = abcdefghijklmnopqrst...;"), std::string::npos) << line;
    EXPECT_NE(line.find("tag = abcde...;"), std::string::npos) << line;
    EXPECT_NE(line.find("plain = seen;"), std::string::npos) << line;
    // Nested fields are masked by their own name, by the table and by the log's key list.
    EXPECT_NE(line.find("\"data[pin]\" = xxxxx;"), std::string::npos) << line;
    EXPECT_NE(line.find("\"data[password]\" = \"<REDACTED>\";"), std::string::npos) << line;
    EXPECT_NE(line.find("\"data[deep][token]\" = \"<REDACTED>\";"), std::string::npos) << line;
    // The semicolon in "tok;" matters, as "tok" alone would match the field name token, which the
    // line does show.
    for (const char* secret : {"1234", "9999", "hunter2", "tok;", "uvwxyz"}) {
        EXPECT_EQ(line.find(secret), std::string::npos) << secret;
    }

    auto received = server.requestsTo("/secure");
    ASSERT_EQ(received.size(), 1u);
    // Masking works on the log text alone; the server still gets the full values.
    EXPECT_EQ(received[0].param("pin"), "1234");
    EXPECT_EQ(received[0].param("note"), "abcdefghijklmnopqrstuvwxyz0123");
    EXPECT_EQ(received[0].param("data[password]"), "hunter2");
}

TEST_F(NetworkRequestTest, ASecretNestedBelowASensitiveNameNeverReachesTheCallLog) {
    server.reply("/secure", {200, "ok"});
    // No secure params are passed, so the masking here comes from the field names alone. Neither
    // "new" nor an array index is a sensitive name: the name above them decides.
    request("GET", server.url("/secure"),
            "JSON.stringify({password: {new: 'S3CR3T-1'}, authToken: ['S3CR3T-2', {deep: 'S3CR3T-3'}],"
            " plain: 'shown'})");
    RunLoop::main().runUntilIdle();
    std::string line = callLogLine("GET");
    ASSERT_FALSE(line.empty());
    // All three values share this prefix, so one search also covers the deepest one, which has no
    // check of its own below.
    EXPECT_EQ(line.find("S3CR3T"), std::string::npos) << line;
    EXPECT_NE(line.find("\"password[new]\" = \"<REDACTED>\";"), std::string::npos) << line;
    EXPECT_NE(line.find("\"authToken[0]\" = \"<REDACTED>\";"), std::string::npos) << line;
    EXPECT_NE(line.find("plain = shown;"), std::string::npos) << line;
    auto received = server.requestsTo("/secure");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].param("password[new]"), "S3CR3T-1");
}

TEST_F(NetworkRequestTest, CallsToURLsContainingLogAreNotLogged) {
    // The two paths differ only in the case of one letter, and only the one with the capital keeps
    // the call out of the log.
    server.reply("/api/Log", {200, "ok"});
    server.reply("/api/log", {200, "ok"});
    request("POST", server.url("/api/Log"), "'{\"line\":\"x\"}'");
    RunLoop::main().runUntilIdle();
    // Has to be checked before the second request, which does log such a line. The line about
    // duplicates appears even here, so only the call line is held back.
    EXPECT_FALSE(logged("Starting network call"));
    EXPECT_TRUE(logged("[info] Executing 0 duplicate requests"));
    request("POST", server.url("/api/log"));  // the test is case-sensitive
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(logged("Starting network call with method: POST"));
}
