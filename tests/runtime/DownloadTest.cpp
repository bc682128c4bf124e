/*
 * Exercises script-driven downloads end to end: a script asks through davoCall, a local HTTP
 * server answers, and the main run loop runs until idle before results are read. The script
 * function record pushes its argument onto the array landed, so landed shows in order which paths,
 * or null for a failure, were reported. The bridge test goes the other way: native code asks for a
 * URL and a script message reports it complete. The registered callback and the timeout interval
 * outlive a single test, so SetUp clears the first and the timeout test puts the second back.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/runtime/DAVODownloadManager.h"
#include "app/runtime/DownloadManager.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/RunLoop.h"
#include "tests/support/LocalHTTPServer.h"
#include "tests/support/ScriptFixture.h"

namespace {
// Nothing is escaped, so the text must not hold a single quote, a backslash or a line break.
std::string quoted(const std::string& text) {
    return "'" + text + "'";
}
}  // namespace

class DownloadTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        loadRuntime();
        eval("var landed = []; function record(path) { landed.push(path); }");
        // An empty value removes a callback left in the shared manager by an earlier test. The
        // bridge test needs this, because its first request has to find none registered.
        DownloadManager::shared().setDownloadCallback(ScriptValue());
    }

    // The callback is pasted in as script source, so "record" passes the function and "null"
    // passes null. The text returned is the call's immediate answer: "true" comes back even for
    // downloads that fail later, and the outcome is known only after the run loop has run.
    std::string download(const std::string& url, const std::string& fileName,
                         const std::string& callback = "record") {
        return evalString("davoCall('davoDownload', " + quoted(url) + ", " + callback + ", " +
                          quoted(fileName) + ")");
    }

    LocalHTTPServer server;
};

TEST_F(DownloadTest, DownloadsRunOneAfterAnotherAndReportAbsolutePaths) {
    server.reply("/first", {200, "one"});
    server.reply("/second", {200, "two"});
    EXPECT_EQ(download(server.url("/first"), "first.txt"), "true");
    // This name is already absolute, while the one before is relative to the documents folder.
    // Both must be reported as full paths.
    EXPECT_EQ(download(server.url("/second"), documentPath("second.txt")), "true");
    RunLoop::main().runUntilIdle();

    EXPECT_EQ(evalString("JSON.stringify(landed)"),
              "[\"" + documentPath("first.txt") + "\",\"" + documentPath("second.txt") + "\"]");
    EXPECT_EQ(FileSystem::readFile(documentPath("first.txt")), "one");
    EXPECT_EQ(FileSystem::readFile(documentPath("second.txt")), "two");
    auto received = server.requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].path, "/first");
    EXPECT_EQ(received[1].path, "/second");
}

TEST_F(DownloadTest, ANullCallbackStillWritesTheFile) {
    server.reply("/file", {200, "data"});
    EXPECT_EQ(download(server.url("/file"), "quiet.txt", "null"), "true");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(FileSystem::readFile(documentPath("quiet.txt")), "data");
    // An empty list shows that no callback from elsewhere, such as record, stood in for the null
    // one.
    EXPECT_EQ(evalString("landed.length"), "0");
}

TEST_F(DownloadTest, EveryFailureCallsBackWithNull) {
    server.reply("/file", {200, "data"});
    // The line field is a part of the expected log line, so a case can leave out text that varies,
    // such as the system's own reason.
    struct Case {
        std::string url;
        std::string fileName;
        std::string line;
    } cases[] = {
        {"not a url", "a.txt", "[info] [DAVODownloadManager] Download of not a url failed: "},
        {server.url("/missing"), "b.txt", "failed: Request failed: not found (404)"},
        {"http://example.com/file?token=secret", "c.txt",
         "[info] [DAVODownloadManager] Download of http://example.com/file failed: The transport security "
         "policy"},
        {server.url("/file"), "/tmp/outside-the-app.txt",
         "Refusing a file path outside the app's containers"},
        {server.url("/file"), "../../outside.txt", "Refusing a file path outside the app's containers"},
        {server.url("/file"), "no-such-folder/d.txt",
         "[DAVODownloadManager] Couldn't write the download to "},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so "[null]" below means exactly one callback, with null. No
        // callback at all would give "[]".
        eval("landed = []");
        EXPECT_EQ(download(c.url, c.fileName), "true");
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(evalString("JSON.stringify(landed)"), "[null]") << c.url << " " << c.fileName;
        EXPECT_TRUE(logged(c.line)) << c.line;
    }
    // The query is cut from an address before it is logged: the third case asks for
    // /file?token=secret and the log shows only /file.
    EXPECT_FALSE(logged("secret"));
    // A null callback alone would not prove that the refused paths were left unwritten, so the
    // disk is checked too.
    EXPECT_FALSE(FileSystem::exists("/tmp/outside-the-app.txt"));
    EXPECT_FALSE(FileSystem::exists(home + "/../outside.txt"));
}

// The download timeout runs on the transfer library's real clock: long enough for the download
// after it to finish within it, which the thread sanitizer's build makes several times slower.
// A download runs first, on its own: without it, the thread sanitizer held the test server's
// thread for about 1.3 s while it read the system libraries' debug files (to match a report
// from the server's library against the suppressions) just as it took the second download,
// which then ran close to the timeout.
#if defined(__SANITIZE_THREAD__)
constexpr const char* kHangingTimeout = "1.5";
#else
// Kept as text because it is used twice: std::stod turns it into the interval, and the expected
// log line repeats it character for character.
constexpr const char* kHangingTimeout = "0.3";
#endif

TEST_F(DownloadTest, AHangingDownloadTimesOutAndTheQueueMovesOn) {
    server.reply("/warm", {200, "warm"});
    download(server.url("/warm"), "warm.txt", "null");
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(FileSystem::readFile(documentPath("warm.txt")), "warm");
    server.hang("/stuck");
    server.reply("/file", {200, "data"});
    DAVODownloadManager::setTimeoutInterval(std::stod(kHangingTimeout));
    // Asked for first, so its null must come before the second download's path in landed. A queue
    // stuck on this one would never report after.txt.
    download(server.url("/stuck"), "stuck.txt");
    download(server.url("/file"), "after.txt");
    RunLoop::main().runUntilIdle();
    // The interval is set through a static call and would carry over into later tests, so it goes
    // back to 60 before the checks.
    DAVODownloadManager::setTimeoutInterval(60);
    // Released only once the loop is idle, so /stuck cannot answer in time and hide the timeout.
    server.releaseHanging();

    EXPECT_EQ(evalString("JSON.stringify(landed)"), "[null,\"" + documentPath("after.txt") + "\"]");
    EXPECT_TRUE(logged("[info] [DAVODownloadManager] Download of " + server.url("/stuck") +
                       " timed out after " + kHangingTimeout + " seconds"));
    EXPECT_FALSE(FileSystem::exists(documentPath("stuck.txt")));
}

TEST_F(DownloadTest, TooFewArgumentsDownloadNothing) {
    // The command name counts as an argument: name, address and callback make 3, and the missing
    // file name would be the fourth.
    EXPECT_EQ(evalString("davoCall('davoDownload', 'https://example.com/x', record)"), "false");
    EXPECT_TRUE(logged("[info] [davoDownload] Not enough arguments (4 required, 3 provided)"));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(evalString("landed.length"), "0");
}

TEST_F(DownloadTest, TheBridgeRunsEveryWaitingHandlerOnce) {
    struct Run {
        int handler;
        std::string fileName;
        bool success;
        std::string url;
    };
    std::vector<Run> runs;
    // Each handler carries its own number, so the order of the runs can be checked. The handlers
    // hold a reference to runs and must therefore have run before this test returns.
    auto handler = [&runs](int which) {
        return [&runs, which](const std::string& fileName, bool success, const std::string& url) {
            runs.push_back({which, fileName, success, url});
        };
    };
    const std::string url = "https://images.example.com/a.png";

    // Asked before the scripts registered their callback: it waits.
    DownloadManager::shared().requestDownload(url, handler(1));
    eval("var asked = [];");
    EXPECT_EQ(evalString("davoCall('davoDownloadManagerBridge', 'setDownloadCallback', "
                         "function (u) { asked.push(u); })"),
              "true");
    DownloadManager::shared().requestDownload(url, handler(2));
    // Two requests for one URL ask the script once, while both handlers stay in the waiting count.
    EXPECT_EQ(evalString("JSON.stringify(asked)"), "[\"" + url + "\"]");
    EXPECT_EQ(DownloadManager::shared().waitingHandlerCount(url), 2u);

    // Sent twice on purpose: the first message uses up both handlers, so the second finds none and
    // runs stays at 2.
    std::string message = "JSON.stringify({url: '" + url + "', success: true, filename: 'images/a.png'})";
    EXPECT_EQ(evalString("davoCall('davoDownloadManagerBridge', 'onDownloadComplete', " + message + ")"),
              "true");
    EXPECT_EQ(evalString("davoCall('davoDownloadManagerBridge', 'onDownloadComplete', " + message + ")"),
              "true");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].handler, 1);
    EXPECT_EQ(runs[1].handler, 2);
    for (const auto& run : runs) {
        EXPECT_EQ(run.fileName, "images/a.png");
        EXPECT_TRUE(run.success);
        EXPECT_EQ(run.url, url);
    }

    // A message for a URL nobody waits for, and one that is not JSON, change nothing.
    EXPECT_EQ(evalString("davoCall('davoDownloadManagerBridge', 'onDownloadComplete', "
                         "JSON.stringify({url: 'https://other', success: false, filename: ''}))"),
              "true");
    // A message that cannot be parsed is still answered with "true"; the trouble shows only in the
    // log.
    EXPECT_EQ(evalString("davoCall('davoDownloadManagerBridge', 'onDownloadComplete', '{oops')"), "true");
    EXPECT_TRUE(logged("`convertJsonStringToDictionary` unable to convert the JSON to NSDictionary: "));
    EXPECT_EQ(runs.size(), 2u);
}

TEST_F(DownloadTest, AnUnknownBridgeCommandIsRefused) {
    // These names differ from real commands by the case of one letter or by an added "s", so a
    // command must match exactly.
    for (const char* command : {"setdownloadCallback", "onDownloadCompletes", "OnDownloadComplete"}) {
        EXPECT_EQ(evalString(std::string("davoCall('davoDownloadManagerBridge', '") + command + "', 1)"),
                  "false");
        EXPECT_TRUE(logged(std::string("[info] Invalid command [davoDownloadManagerBridge] ") + command));
    }
}
