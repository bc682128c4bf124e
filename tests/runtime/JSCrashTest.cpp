/*
 * Follows a script exception from the throw to the stored record, the crash reporter and the log,
 * and then to the upload at the next start. A test writes an app/main.js that fails in a timer,
 * loads the runtime and moves the main run loop on; restart() then plays the next launch, which
 * sends the record to a local HTTP server. The server's reply decides whether the record is
 * deleted or kept. The crash manager and the crash reporter are shared objects, so the fixture
 * resets them before each test.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "app/runtime/DAVO.h"
#include "app/runtime/DAVOFileCache.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/JSCrashManager.h"
#include "app/runtime/JSException.h"
#include "app/runtime/LogSyncerManager.h"
#include "platform/analytics/CrashReporter.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/RunLoop.h"
#include "platform/storage/ObjectStore.h"
#include "tests/support/LogMark.h"
#include "tests/support/ScriptFixture.h"

namespace {
const char* const kReportPath = "/_utilities/mobile/";

// The web service on 127.0.0.1. It reads bodies as a stream, because a crash report carries
// the whole log and so is far larger than the parser's limit for form bodies.
class CrashReportServer {
public:
    // The reply stays in force for all later requests until another one is set.
    struct Reply {
        int status = 200;
        std::string body;
    };
    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        bool hasCookie = false;
        // One map holds both kinds of field, so a test cannot tell from it whether a field came in
        // the address or in the body.
        httplib::Params params;  // query and body fields

        // A field that was not sent gives nullopt and an empty one gives an empty string, so the
        // two can be told apart.
        std::optional<std::string> param(const std::string& name) const {
            auto it = params.find(name);
            return it == params.end() ? std::nullopt : std::optional<std::string>(it->second);
        }
    };

    CrashReportServer() {
        // Runs on a thread of the server's own. The body is read and parsed before the lock is
        // taken, so a long report does not hold up a test that is reading the list.
        server_.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& read) {
            // The parameters start out as those of the query; the fields of the body are added to
            // them further down.
            Request recorded{request.method, request.path, request.get_header_value("Content-Type"),
                             request.has_header("Cookie"), request.params};
            std::string body;
            read([&](const char* data, std::size_t length) {
                body.append(data, length);
                // Returning true asks for the next piece; false would break off the read.
                return true;
            });
            httplib::detail::parse_query_text(body, recorded.params);
            // The lock covers the list and the reply, as the test's thread touches both. The
            // request is stored before the response goes out, so a client that has its answer can
            // count on finding its request in the list.
            std::lock_guard lock(mutex_);
            requests_.push_back(std::move(recorded));
            response.status = reply_.status;
            response.set_content(reply_.body, "application/json");
        });
        // One request per connection: stopping never waits for an idle kept-alive one.
        server_.set_keep_alive_max_count(1);
        // Bound here rather than on the thread, so url() has the right port as soon as the
        // constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~CrashReportServer() {
        // The thread sits in listen_after_bind() until the server is stopped, so joining first
        // would wait forever.
        server_.stop();
        thread_.join();
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void reply(Reply reply) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
    }
    // Returns copies, so the caller can look through them without the lock while further requests
    // come in.
    std::vector<Request> requestsTo(const std::string& path) const {
        std::lock_guard lock(mutex_);
        std::vector<Request> found;
        for (const auto& request : requests_) {
            if (request.path == path) found.push_back(request);
        }
        return found;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    // Until a test sets a reply, a report is answered with 404, though it is still recorded.
    Reply reply_{404, ""};
    std::vector<Request> requests_;
};

// A script that files its account and then fails in a timer, on line 4 of app/main.js.
const char* const kFailingMain =
    "var main = function () {\n"
    "  davoCall('davoCrashlyticsSetUserIdentifier', 'account-7');\n"
    "  davoCall('davoSetTimeout', function failLater() {\n"
    "    null.boom();\n"
    "  }, 200);\n"
    "};\n";
}  // namespace

class JSCrashTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        JSCrashManager::reset();
        CrashReporter::shared().reset();
        // The build number is stored with a crash and compared at the next start, so a test that
        // changes it makes the record count as another build's.
        NSBundle::mainBundle().setInfoValue("CFBundleVersion", "4021");
        // The server is a member and is already listening when SetUp runs, so its port is known
        // here.
        NSBundle::mainBundle().setInfoValue("TallyvaneBaseURL", server.url());
    }
    void TearDown() override {
        ScriptFixture::TearDown();
        // Comes after the fixture's own teardown, so that nothing left in the manager by it
        // reaches the next test.
        JSCrashManager::reset();
    }

    // Reads from the object store itself and not from the manager's memory, so it shows what a
    // later start would find. A store that won't open is reported as a test failure and gives an
    // empty list.
    std::vector<JSCrash> storedCrashes() {
        std::string error;
        auto store = ObjectStore::defaultStore(&error);
        EXPECT_TRUE(store) << error;
        std::vector<JSCrash> crashes;
        if (store) {
            for (const auto& object : store->allObjects(JSCrash::className)) {
                crashes.push_back(JSCrash::fromStoredObject(object));
            }
        }
        return crashes;
    }

    // The process ends after a crash; the next start finds the record.
    void restart(const std::string& mainScript = "var main = function () {};") {
        // Only what is held in memory is dropped here. The record in the object store remains, and
        // that is what the new start picks up.
        JSCrashManager::reset();
        DAVOFileCache::sharedCache().reset();
        writeResource("app/main.js", mainScript);
        loadRuntime();
        // The upload happens while the loop runs, so the server's requests and the stored record
        // may be checked once this returns.
        RunLoop::main().runUntilIdle();
    }

    void crashOnce() {
        writeResource("app/main.js", kFailingMain);
        loadRuntime();
        // The timer in the script is set to 200 ms, so 0.2 s is just enough for it to fire and
        // throw.
        RunLoop::main().advance(0.2);
        ASSERT_EQ(storedCrashes().size(), 1u);
    }

    CrashReportServer server;
};

TEST_F(JSCrashTest, AThrowInATimerStoresOneRecordAndReportsTheParsedFrames) {
    writeResource("app/main.js", kFailingMain);
    loadRuntime();
    RunLoop::main().advance(0.2);

    auto crashes = storedCrashes();
    ASSERT_EQ(crashes.size(), 1u);
    const JSCrash& crash = crashes[0];
    EXPECT_EQ(crash.file, "failLater");
    EXPECT_EQ(crash.line, 4);
    EXPECT_EQ(crash.content.rfind("TypeError:", 0), 0u) << crash.content;
    EXPECT_EQ(crash.appVersion, "4021");
    EXPECT_EQ(crash.userIdentifier, "account-7");
    EXPECT_TRUE(crash.snapshotData.empty());
    // No touch has happened in this test, so position and interval keep their zeros.
    EXPECT_EQ(crash.lastTouchPositionX, 0);
    EXPECT_EQ(crash.timeIntervalBetweenCrashAndLastTouch, 0);
    // The log lines up to the crash travel with it, as JSON.
    auto logs = crash.logs();
    ASSERT_TRUE(logs && logs->isArray());
    ASSERT_FALSE(logs->asArray().empty());
    // The storing line is the last one in the record, so it has to be logged before the log is
    // gathered up for the record.
    EXPECT_NE(logs->asArray().back().asString().find("Storing crash '" + crash.content + "' at failLater:4"),
              std::string::npos);
    EXPECT_TRUE(logged("[info] Storing crash '" + crash.content + "' at failLater:4"));

    auto reports = CrashReporter::shared().exceptionReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].name, "JavascriptException");
    EXPECT_EQ(reports[0].reason, crash.content);
    ASSERT_FALSE(reports[0].stackTrace.empty());
    // The frame holds function, file and line from the top line of the stack; the column is left
    // out.
    EXPECT_EQ(reports[0].stackTrace[0], (StackFrame{"failLater", "app/main.js", 4}));
    EXPECT_EQ(CrashReporter::shared().userID(), "account-7");

    // Storing again replaces the record: the store holds one.
    JSCrashManager::instance().crashOccurredOnFile("g", 9, "second");
    crashes = storedCrashes();
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_EQ(crashes[0].content, "second");

    // Gives the exit time to take place. One status is expected although two crashes were stored,
    // so the one stored by hand adds no exit.
    RunLoop::main().advance(0.1);
    EXPECT_EQ(exits, std::vector<int>{DAVO::kExitStatusAfterScriptException});
}

// The exception's message, then its stack, each an info line of its own: in the log, in the
// record's logs and in the log packets alike. A syntax error has no stack to file it under.
TEST_F(JSCrashTest, AnExceptionIsLoggedAsItsMessageThenItsStackAndFiledUnderItsFunction) {
    struct Case {
        const char* script;
        const char* messageStart;
        const char* stackStart;
        const char* file;
        int line;
    } cases[] = {
        {kFailingMain, "TypeError: ", "[info] failLater@app/main.js:4", "failLater", 4},
        {"var main = function () {};\nvar x = {;\n", "SyntaxError: Unexpected token ';'", "[info] ",
         "unknown", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.messageStart);
        JSCrashManager::reset();
        // The log keeps growing over the cases, so its length now marks where this case's own
        // lines begin.
        std::size_t earlier = logLines().size();
        writeResource("app/main.js", c.script);
        loadRuntime();
        RunLoop::main().advance(0.2);

        // The first crash stored (the program a syntax error leaves without `main` then fails on
        // that, and its record replaces the first).
        auto lines = logLines();
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(earlier));
        const std::string storing = "[info] Storing crash '";
        auto firstStored = std::find_if(lines.begin(), lines.end(),
                                        [&](const std::string& line) { return line.rfind(storing, 0) == 0; });
        ASSERT_NE(firstStored, lines.end());
        const std::string place = "' at " + std::string(c.file) + ":" + std::to_string(c.line);
        // Also guards the subtraction below: once the line is known to end in the place, the
        // length cannot wrap below zero.
        ASSERT_TRUE(firstStored->ends_with(place)) << *firstStored;
        // The message is what remains between the fixed start and the place. For the first case
        // these are the 22 characters of "[info] Storing crash '" and the 16 of "' at
        // failLater:4".
        const std::string message =
            firstStored->substr(storing.size(), firstStored->size() - storing.size() - place.size());
        EXPECT_EQ(message.rfind(c.messageStart, 0), 0u) << message;
        EXPECT_EQ(message.find(" at line "), std::string::npos) << message;
        auto crashes = storedCrashes();
        // One record even in the syntax error case, where two crashes are stored one after the
        // other.
        ASSERT_EQ(crashes.size(), 1u);

        std::vector<std::string> recorded;
        // Held in a named value, because the loop below walks an array inside it and a temporary
        // would be gone by then. A record without logs gives an empty array, which the search then
        // reports as a failure.
        const Value stored = crashes[0].logs().value_or(Value(Value::Array{}));
        // A line in the record has 20 characters in front of the text that logLines() gives. They
        // are cut off so that both lists can be compared with the same strings; a shorter line
        // would make substr throw.
        for (const Value& line : stored.asArray()) recorded.push_back(line.asString().substr(20));
        for (const auto* kept : {&lines, &recorded}) {
            auto found = std::find(kept->begin(), kept->end(), "[info] " + message);
            ASSERT_NE(found, kept->end());
            // The stack must be on the very next line, so one has to exist before found + 1 is
            // read.
            ASSERT_NE(found + 1, kept->end());
            EXPECT_EQ((found + 1)->rfind(c.stackStart, 0), 0u) << *(found + 1);
        }
        // The packets hold message and level as separate fields, so the message is compared here
        // without "[info] " in front.
        bool synced = false;
        for (const Value& entry : LogSyncerManager::shared().logs()) {
            const Value* text = entry.find("message");
            if (!text || text->asString() != message) continue;
            synced = true;
            const Value* level = entry.find("level");
            EXPECT_EQ(level ? level->asString() : "(none)", "info");
        }
        EXPECT_TRUE(synced);
    }
}

TEST_F(JSCrashTest, AScriptErrorsMessageIsMaskedBeforeItIsLoggedStoredAndSent) {
    server.reply({200, R"({"code":200,"crashID":18})"});
    // Where a key and a value can be made out, only the value is masked, up to the next separator;
    // a card number goes as a whole, spaces included. "the password is hunter2" has no such pair,
    // so the entire message is replaced. In the last case the text is URL-encoded twice: %253D
    // stands for "=" and %2526 for "&", and the masking stops at the latter.
    struct Case {
        const char* thrown;
        const char* secret;
        const char* kept;
    } cases[] = {
        {"authToken=A1b2C3secret", "A1b2C3secret", "Error: authToken=<REDACTED>"},
        {"login failed, {\"token\": \"T0ken-77\"} cookie: \'c=99\' sso=x, ok", "T0ken-77",
         "Error: login failed, {\"token\": \"<REDACTED>\"} cookie: '<REDACTED>' sso=<REDACTED>, ok"},
        {"the password is hunter2", "hunter2",
         "Trying to log arguments containing sensitive info, not logging."},
        {"card declined: cardNumber=4111 1111 1111 1111", "1111",
         "Error: card declined: cardNumber=<REDACTED>"},
        {"pay?cardNumber%253D4111%25201111%25201111%25201111%2526x%253D1", "1111",
         "Error: pay?cardNumber%253D<REDACTED>%2526x%253D1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thrown);
        // Limits the search to lines logged from here on, so that a short secret such as "1111" is
        // not looked for in the lines of earlier cases.
        const LogMark mark;
        JSCrashManager::reset();
        CrashReporter::shared().reset();
        // The thrown text goes in as a JSON string, which is also a valid script literal. Pasted
        // in raw, the quotes in the second case would break the script.
        writeResource("app/main.js", std::string("var main = function () {\n"
                                                 "  davoCall('davoSetTimeout', function failLater() {\n"
                                                 "    throw new Error(") +
                                         Value(c.thrown).toJSON() + ");\n  }, 200);\n};\n");
        loadRuntime();
        RunLoop::main().advance(0.2);

        auto crashes = storedCrashes();
        ASSERT_EQ(crashes.size(), 1u);
        EXPECT_EQ(crashes[0].content, c.kept);
        std::optional<Value> crashLog = Value::parseJSON(crashes[0].logsJSONString);
        ASSERT_TRUE(crashLog && crashLog->isArray());
        std::vector<std::string> crashLines;
        for (const Value& line : crashLog->asArray()) crashLines.push_back(line.asString());
        // The record carries the log along, so a secret masked in the message could still leave
        // the device through these lines.
        for (const auto& line : mark.linesIn(crashLines))
            EXPECT_EQ(line.find(c.secret), std::string::npos) << line;
        for (const auto& line : mark.linesSince()) EXPECT_EQ(line.find(c.secret), std::string::npos) << line;
        auto reports = CrashReporter::shared().exceptionReports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].reason, c.kept);

        restart();
        auto requests = server.requestsTo(kReportPath);
        ASSERT_FALSE(requests.empty());
        // Requests pile up over the cases, so the last one belongs to this case. A missing content
        // field would count as empty here.
        EXPECT_EQ(requests.back().param("content").value_or("").find(c.secret), std::string::npos);
    }
}

TEST_F(JSCrashTest, TheNextStartOfTheSameBuildPostsTheRecordAndKeepsTheServersCrashID) {
    server.reply({200, R"({"code":200,"crashID":17})"});
    crashOnce();
    // A copy taken before the restart, because an accepted upload deletes the stored record.
    JSCrash crash = storedCrashes()[0];

    restart();
    auto requests = server.requestsTo(kReportPath);
    ASSERT_EQ(requests.size(), 1u);
    const auto& request = requests[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.param("action"), "report-js-crash");
    EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(request.param("file"), "failLater");
    EXPECT_EQ(request.param("line"), "4");
    EXPECT_EQ(request.param("content"), crash.content);
    EXPECT_EQ(request.param("app_version"), "4021");
    EXPECT_EQ(request.param("platform"), "iOS");
    EXPECT_EQ(request.param("accountID"), "account-7");
    // The log goes out exactly as the record holds it, unlike the message, whose line breaks and
    // pairs of spaces are taken out for the upload.
    EXPECT_EQ(request.param("logs_unsafe"), crash.logsJSONString);
    EXPECT_FALSE(request.hasCookie);
    // This field is a JSON text of its own with a second dictionary, nvp, inside it. A missing
    // field becomes an empty text and fails the check that follows.
    auto device = Value::parseJSON(request.param("nvp_unsafe").value_or(""));
    ASSERT_TRUE(device && device->isDictionary());
    for (const char* key : {"deviceName", "deviceModel", "systemName", "systemVersion", "nvp"}) {
        EXPECT_TRUE(device->find(key)) << key;
    }
    const Value* nvp = device->find("nvp");
    ASSERT_TRUE(nvp);
    for (const char* key :
         {"screenWidth", "screenHeight", "lastTouchPosition", "timeIntervalBetweenCrashAndLastTouch"}) {
        EXPECT_TRUE(nvp->find(key)) << key;
    }

    EXPECT_TRUE(
        logged("[info] Sending last JS Crash: Crash<file:failLater,line:4,content:'" + crash.content + "'>"));
    EXPECT_TRUE(logged("[info] JS Crash report has succeeded: "));
    // The record is gone from the store and from the manager, yet the ID the server gave can still
    // be asked for by the script.
    EXPECT_TRUE(storedCrashes().empty());
    EXPECT_FALSE(JSCrashManager::instance().lastCrash());
    EXPECT_EQ(evalString("davoCall('davoGetLastCrashID')"), "17");
}

TEST_F(JSCrashTest, RepliesDecideWhetherTheRecordIsKept) {
    struct Case {
        const char* name;
        CrashReportServer::Reply reply;
        bool kept;
        const char* line;
        const char* crashID;
    };
    // The record is deleted only for a success status with a JSON object whose code is 200 or
    // absent. A code of 500 keeps it although the HTTP status is 200, and a status of 503 keeps it
    // although the code is 200. A valid JSON array is treated just like an empty body.
    const Case cases[] = {
        {"code 500",
         {200, R"({"code":500})"},
         true,
         "JS Crash report has failed with error code:500, httpCode:200",
         "null"},
        {"no code", {200, R"({"crashID":"23"})"}, false, "JS Crash report has succeeded: ", "23"},
        {"no code, no id", {200, R"({})"}, false, "JS Crash report has succeeded: ", "null"},
        {"empty body", {200, ""}, true, "Couldn't parse JS Crash API response because it was nil", "null"},
        {"not an object",
         {200, "[1,2]"},
         true,
         "Couldn't parse JS Crash API response because it was nil",
         "null"},
        {"not JSON", {200, "<html>"}, true, "JS Crash report has failed with error:", "null"},
        {"status 503", {503, R"({"code":200})"}, true, "JS Crash report has failed with error:", "null"},
    };
    std::size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.reply(c.reply);
        JSCrashManager::reset();
        // Stores a new record directly, with no script failing. It replaces one kept by the case
        // before, so there is a single record to send each time.
        JSCrashManager::instance().crashOccurredOnFile("f", 3, "Error: x");
        // Several cases expect the same line, so only a rise in the count shows that this case
        // logged it.
        int before = countLogged(c.line);
        restart();
        EXPECT_EQ(countLogged(c.line), before + 1);
        // Each start sends the record once.
        EXPECT_EQ(server.requestsTo(kReportPath).size(), ++sent);
        EXPECT_EQ(storedCrashes().size(), c.kept ? 1u : 0u);
        // String() turns a number, a text and null alike into text, so one comparison serves all
        // the cases.
        EXPECT_EQ(evalString("String(davoCall('davoGetLastCrashID'))"), c.crashID);
    }
}

TEST_F(JSCrashTest, ARecordOfAnotherBuildIsNeverSentAndGoesWithTheNextCrash) {
    server.reply({200, R"({"code":200,"crashID":1})"});
    crashOnce();
    // Changed between the crash and the next start, so the stored 4021 no longer matches the
    // running build.
    NSBundle::mainBundle().setInfoValue("CFBundleVersion", "4022");
    restart();
    EXPECT_TRUE(logged("[info] No last crash to send"));
    EXPECT_TRUE(server.requestsTo(kReportPath).empty());
    EXPECT_EQ(evalString("davoCall('davoGetLastCrashID')"), "null");

    // The old record was passed over but not deleted; storing a new crash puts one with build 4022
    // in its place.
    JSCrashManager::instance().crashOccurredOnFile("g", 1, "Error: later");
    auto crashes = storedCrashes();
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_EQ(crashes[0].appVersion, "4022");
}

TEST_F(JSCrashTest, WithoutAUsableAddressTheUploadFailsAndTheRecordStays) {
    crashOnce();
    // No address at all, and plain http to a host that is not this machine.
    for (const char* base : {"", "http://example.com"}) {
        SCOPED_TRACE(base);
        NSBundle::mainBundle().setInfoValue("TallyvaneBaseURL", base);
        int before = countLogged("[info] JS Crash report has failed with error:");
        restart();
        EXPECT_EQ(countLogged("[info] JS Crash report has failed with error:"), before + 1);
        EXPECT_EQ(storedCrashes().size(), 1u);
    }
}

TEST_F(JSCrashTest, UploadFieldsCleanTheMessage) {
    JSCrash crash;
    // Pairs of spaces go wherever they are; a third space stays.
    crash.content = "Type\nError:  a   b    c d";
    crash.line = 12;
    Value params = JSCrashManager::instance().paramsFromCrash(crash);
    // The line break goes first and joins "Type" to "Error:". The two spaces before "a" vanish,
    // the three before "b" leave one, the four before "c" vanish as two pairs, and the single one
    // before "d" stays.
    EXPECT_EQ(params.find("content")->asString(), "TypeError:a bc d");
    EXPECT_EQ(params.find("line")->asInt64(), 12);
    std::vector<std::string> keys;
    for (const auto& [key, value] : params.asDictionary()) keys.push_back(key);
    // Compared as a list, so the order of the fields matters as well as their names.
    EXPECT_EQ(keys, (std::vector<std::string>{"file", "line", "content", "app_version", "platform",
                                              "nvp_unsafe", "accountID", "logs_unsafe"}));
}

TEST_F(JSCrashTest, StackLinesBecomeFramesAndNameTheLastFunction) {
    loadRuntime();
    struct Case {
        const char* stack;
        std::vector<StackFrame> frames;
        const char* lastFunction;
        int invalidLines;  // "Invalid javascript stackTrace" lines
    };
    // A line reads function@file:line:column. Without the function part it takes the name of the
    // line before, or "unknown" when there is none. A native line gives no frame, no log line and
    // no name. A line number that cannot be read becomes 0. With no colon the line is logged as
    // invalid, though its name still counts. An empty line is invalid too, so a trailing line
    // break or an empty stack costs one.
    const Case cases[] = {
        {"f@app/main.js:10:5\nglobal code@app/main.js:1:1",
         {{"f", "app/main.js", 10}, {"global code", "app/main.js", 1}},
         "global code",
         0},
        {"f@app/main.js:10:5\nforEach@[native code]", {{"f", "app/main.js", 10}}, "f", 0},
        {"app/main.js:7:2", {{"unknown", "app/main.js", 7}}, "unknown", 0},
        {"f@app/a.js:3\napp/b.js:9:1", {{"f", "app/a.js", 3}, {"f", "app/b.js", 9}}, "f", 0},
        {"g@app/a.js:x:1", {{"g", "app/a.js", 0}}, "g", 0},
        {"h@nocolon", {}, "h", 1},
        {"f@app/a.js:1:1\n", {{"f", "app/a.js", 1}}, "f", 1},
        {"", {}, "unknown", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stack);
        // The stack goes through toJSON so that its line breaks become escapes; a raw one would
        // end the script's string early.
        ScriptValue error = eval(std::string("({stack: ") + Value(c.stack).toJSON() + ", line: 3})");
        JSException exception(error);
        // The name is a by-product of parsing the stack, so it is "unknown" until
        // crashReportStackTrace() has been called. Callers that want the name must ask for the
        // frames first.
        EXPECT_EQ(exception.lastMeaningfulFunctionNameFromStackTrace(), "unknown");
        // Taken as a starting point, since the invalid lines of earlier cases are still in the
        // log.
        int before = countLogged("[info] Invalid javascript stackTrace");
        EXPECT_EQ(exception.crashReportStackTrace(), c.frames);
        EXPECT_EQ(exception.lastMeaningfulFunctionNameFromStackTrace(), c.lastFunction);
        EXPECT_EQ(countLogged("[info] Invalid javascript stackTrace") - before, c.invalidLines);
        // Parsed once; asking again logs nothing new.
        exception.crashReportStackTrace();
        EXPECT_EQ(countLogged("[info] Invalid javascript stackTrace") - before, c.invalidLines);
    }
    EXPECT_TRUE(logged("[info] Invalid javascript stackTrace: h@nocolon"));
}
