#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/runtime/DAVOLogManager.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/RunLoop.h"
#include "tests/support/LocalHTTPServer.h"
#include "tests/support/ScriptFixture.h"
#include "tests/support/TestStep.h"

namespace fs = std::filesystem;

namespace {
const char* const kRefused = "[alrt] Refusing a file path outside the app's containers: ";

// Every file below the folder, with its content, to tell that nothing changed.
std::set<std::pair<std::string, std::string>> snapshot(const std::string& folder) {
    std::set<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.emplace(entry.path().string(), *FileSystem::readFile(entry.path()));
    }
    return files;
}
}  // namespace

// What a random or hostile script can hand the native side: paths that escape the containers
// or reach into the bundle, sparse arrays, secrets nested in request parameters.
// The variable that hands the killed writer the file it saves.
constexpr const char* kWriterTarget = "TALLYVANE_HOSTILE_INPUT_WRITER_TARGET";

class HostileInputTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        loadRuntime();
        eval("var calls = []; function record() { calls.push(Array.prototype.slice.call(arguments)); }");
        scratch = fs::path(home).parent_path().string();
    }

    // A JavaScript string literal of the text; a NUL is written as an escape.
    static std::string js(const std::string& text) {
        std::string out = "'";
        for (char c : text) {
            if (c == '\0') {
                out += "\\u0000";
                continue;
            }
            if (c == '\'' || c == '\\') out += '\\';
            out += c;
        }
        return out + "'";
    }
    std::string call(const std::string& arguments) {
        return evalString("String(davoCall(" + arguments + "))");
    }

    std::string scratch;
    LocalHTTPServer server;
};

TEST_F(HostileInputTest, EveryCommandThatTakesAPathRefusesEscapesAndChangesToTheBundle) {
    using namespace std::string_literals;
    server.reply("/file", {200, "downloaded"});
    writeResource("images/logo.png", "not really a picture");
    writeDocument("source.txt", "source");
    const auto documentsBefore = snapshot(home + "/Documents");
    const auto bundleBefore = snapshot(bundle);

    struct Case {
        const char* name;
        std::string path;
        bool inBundle;  // reads are allowed there, changes are not
    } cases[] = {
        // Resolved whole, these land back inside Documents; opened up to the NUL, beside the home.
        {"NUL, then back into the home", "../../outside.txt\0/../home/Documents/inside.txt"s, false},
        {"absolute NUL, then back", scratch + "/outside.txt\0/../home/Documents/inside.txt"s, false},
        {"NUL inside Documents", "inside.txt\0.json"s, false},
        {"absolute path into the bundle", bundle + "/app/main.js", true},
        {"relative path up into the bundle", "../../bundle/app/main.js", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = js(c.path);
        int refusals = countLogged(kRefused);
        auto refusedOnce = [&](const char* command) {
            EXPECT_EQ(countLogged(kRefused), ++refusals) << command;
            refusals = countLogged(kRefused);
        };

        // Changes: refused everywhere.
        EXPECT_EQ(call("'davoWriteFile', " + path + ", 'x'"), "false");
        refusedOnce("davoWriteFile");
        EXPECT_EQ(call("'davoAppendStringToFile', " + path + ", 'x'"), "false");
        refusedOnce("davoAppendStringToFile");
        EXPECT_EQ(call("'davoDeleteFile', " + path), "false");
        refusedOnce("davoDeleteFile");
        EXPECT_EQ(call("'davoFileRename', 'source.txt', " + path), "false");
        refusedOnce("davoFileRename into");
        EXPECT_EQ(call("'davoFileRename', " + path + ", 'moved.txt'"), "false");
        refusedOnce("davoFileRename from");
        evalString("calls = []");
        EXPECT_EQ(call("'davoDownload', " + js(server.url("/file")) + ", record, " + path), "true");
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(evalString("JSON.stringify(calls)"), "[[null]]");
        refusedOnce("davoDownload");

        // Reads: refused for an escape, allowed in the bundle.
        if (c.inBundle) {
            EXPECT_EQ(call("'davoReadFile', " + path), "var main = function () {};");
            EXPECT_EQ(call("'davoFileExists', " + path), "true");
            continue;
        }
        EXPECT_EQ(call("'davoReadFile', " + path), "null");
        refusedOnce("davoReadFile");
        EXPECT_EQ(call("'davoFileExists', " + path), "false");
        refusedOnce("davoFileExists");
        EXPECT_EQ(call("'davoIncludeFile', " + path), "null");
        refusedOnce("davoIncludeFile");
        evalString("calls = []");
        EXPECT_EQ(call("'davoImageResize', " + path + ", 10, 10, record"), "true");
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(evalString("JSON.stringify(calls)"), "[[\"\"]]");
        refusedOnce("davoImageResize");
        evalString("calls = []");
        EXPECT_EQ(call("'davoImageCombine', " + path + ", " + path + ", record"), "true");
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(evalString("JSON.stringify(calls)"), "[[null]]");
        EXPECT_EQ(countLogged(kRefused), refusals + 2) << "davoImageCombine";
        refusals = countLogged(kRefused);
        EXPECT_EQ(call("'davoHttpRequest', 'POST', " + js(server.url("/upload")) +
                       ", '{}', JSON.stringify([{path: " + path + ", paramName: 'f'}]), false, record"),
                  "0");
        refusedOnce("davoHttpRequest");
        EXPECT_EQ(
            call("'davoLaunchShareActivity', JSON.stringify({shareImage: " + path + "}), record, record"),
            "true");
        refusedOnce("davoLaunchShareActivity");
    }
    // The log shows a NUL rather than ending the line at it.
    EXPECT_TRUE(logged(std::string(kRefused) + home + "/Documents/inside.txt\\0.json"));

    // Nothing was created, changed or removed: not beside the home, not in it, not in the bundle.
    EXPECT_FALSE(fs::exists(scratch + "/outside.txt"));
    EXPECT_EQ(snapshot(home + "/Documents"), documentsBefore);
    EXPECT_EQ(snapshot(bundle), bundleBefore);
    EXPECT_TRUE(server.requestsTo("/upload").empty());
}

TEST_F(HostileInputTest, ASparseArrayOfSensitiveKeysIsWalkedByItsElements) {
    // A length of 2^32 - 1 costs the script nothing; walking it would take minutes.
    EXPECT_EQ(evalString("var keys = ['password']; keys.length = 4294967295; keys[70000] = 'pin';"
                         "keys.note = 'not an element';"
                         "String(davoCall('davoLogSyncerManagerBridge', 'setSensitiveKeys', keys))"),
              "true");
    std::string masked =
        DAVOLogManager::getSecureParamString(Value(Value::Dictionary{{"password", Value("value-a")},
                                                                     {"pin", Value("value-b")},
                                                                     {"note", Value("value-c")},
                                                                     {"undefined", Value("value-d")}}));
    EXPECT_EQ(masked.find("value-a"), std::string::npos) << masked;
    EXPECT_EQ(masked.find("value-b"), std::string::npos) << masked;
    EXPECT_NE(masked.find("value-c"), std::string::npos) << masked;
    EXPECT_NE(masked.find("value-d"), std::string::npos) << masked;  // holes are no keys
}

TEST_F(HostileInputTest, TheTemporaryFileOfAnInterruptedWriteIsGoneAfterTheNextLaunch) {
    // A writer killed between writing its temporary file and renaming it over the target.
    std::string target = documentPath("state.json");
    TestStep::Result writer = TestStep::run("HostileInputWriter", "WritesHalfAndIsKilled",
                                            {std::string(kWriterTarget) + "=" + target});
    ASSERT_TRUE(writer.ran);
    ASSERT_EQ(writer.signal, SIGKILL);
    // And one of a save still running in this process.
    std::string ours = FileSystem::temporaryPathForAtomicWrite(documentPath("folder/live.json"));
    fs::create_directories(documentPath("folder"));
    ASSERT_TRUE(FileSystem::appendToFile(ours, "in progress"));
    writeDocument("kept.json", "{}");

    auto temporaries = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(home)) {
            if (FileSystem::atomicWriteOwner(entry.path().filename().string())) names.push_back(entry.path());
        }
        return names;
    };
    ASSERT_EQ(temporaries().size(), 2u);

    // Listings never show either.
    EXPECT_EQ(call("'davoListFilesInDirectory', record"), "true");
    EXPECT_EQ(evalString("JSON.stringify(calls.map(function (c) { return c[0]; }))"), "[\"kept.json\",\"\"]");

    AppContainer::configure(home);  // what every launch does first
    EXPECT_EQ(temporaries(), std::vector<std::string>{ours});
    EXPECT_EQ(FileSystem::readFile(documentPath("kept.json")), "{}");
}

// The writer's side, run by the test above alone: killed between writing its temporary file and
// renaming it over the target.
TEST(HostileInputWriter, DISABLED_WritesHalfAndIsKilled) {
    const char* target = ::getenv(kWriterTarget);
    ASSERT_TRUE(target);
    FileSystem::appendToFile(FileSystem::temporaryPathForAtomicWrite(target), "half of the new conte");
    ::raise(SIGKILL);
}
