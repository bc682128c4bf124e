// The built program, run as a user runs it: launched, driven by an events file and left to end
// once idle. Under the sanitizer build the whole run, exit handlers included, is checked too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/runtime/DAVO.h"
#include "platform/foundation/ChildProcess.h"
#include "platform/foundation/FileSystem.h"
#include "platform/realtime/TLSLibrary.h"
#include "tests/support/TestTemporaryFolder.h"

namespace {
// Runs the built binary as a child process in each test, with a fresh home path and a scripts
// folder, and judges it by its exit status and the lines it printed. Two tests also read what lies
// on disk afterwards: the files under the home folder, or the redirected error stream. The scripts
// are the classic example as it stands, the example with one page edited, or its libraries with a
// main.js written by the test. Every run is given --exit-when-idle, so the call that starts it can
// return without the test stopping the program.
std::string example(const std::string& name) {
    // The name is appended as it is, so it is either empty, for the whole example, or starts with
    // a slash: "/app/davo" ends up as ".../examples/classic/app/davo".
    return std::string(TALLYVANE_TEST_FIXTURES) + "/../../examples/classic" + name;
}

// Each line is searched by itself, so a text that the program spreads over two lines is not found.
bool holds(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// A scripts folder with the example's libraries and this main.js.
std::string scriptsWithMain(const std::string& mainScript) {
    namespace fs = std::filesystem;
    // The example's own pages are left out, so the given main.js decides what the run does.
    std::string scripts = TestTemporaryFolder::make("scripts");
    // The parent folder has to exist first: a recursive copy creates the last folder of its target
    // path, not the ones above it.
    fs::create_directories(scripts + "/app");
    for (const char* library : {"/app/vendor", "/app/davo"})
        fs::copy(example(library), scripts + library, fs::copy_options::recursive);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns a string.
    EXPECT_TRUE(FileSystem::writeAtomically(scripts + "/app/main.js", mainScript));
    return scripts;
}
}  // namespace

TEST(AppProgramTest, OpeningTheNewAppAndExitingWhenIdleEndsCleanly) {
    // The objects the new app's host holds are released while the process ends.
    ChildProcess::Result run =
        ChildProcess::run({TALLYVANE_APP_BINARY, "--home", TestTemporaryFolder::make("home"), "--scripts",
                           example(""), "--events", example("/open-new-app.events"), "--exit-when-idle"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(holds(run.lines, "NewTallyvane bundle loaded"));
    // The loaded bundle alone would not show that the new app got as far as a root view, so both
    // lines are looked for.
    EXPECT_TRUE(holds(run.lines, "RCTRootView #NewTallyvane"));
}

TEST(AppProgramTest, SecretsInMessagesAndScriptErrorsReachNeitherTheOutputNorTheStores) {
    // Each message has a shape that a simple mask would miss. In the first, the script's string
    // holds a backslash and a quote inside the JSON value, so a mask that stops at the first quote
    // would leave LEAK1 readable; in the second, a tab separates the name from its equals sign.
    // The errors are thrown from timers, after main has returned, while the log message is written
    // by main itself.
    std::string scripts = scriptsWithMain(R"(var main = function () {
  var T = function (f) { davoCall('davoSetTimeout', f, 500); };
  T(function () { throw new Error('{"authToken":"ab\\"LEAK1-escaped-quote"}'); });
  T(function () { throw new Error('authToken\t=LEAK2-tab-before-equals'); });
  T(function () { throw new Error('Authorization: Bearer LEAK5'); });
  davoCall('davoLog', 'info', 'request failed authToken=LEAK6-in-a-log-message');
  T(function () { throw new Error('authToken=masked-as-expected'); });
};
)");
    std::string home = TestTemporaryFolder::make("home");
    ChildProcess::Result run =
        ChildProcess::run({TALLYVANE_APP_BINARY, "--home", home, "--scripts", scripts, "--exit-when-idle"});
    EXPECT_EQ(run.status, DAVO::kExitStatusAfterScriptException);
    // The words around the mask show that the message really was written. Without this, a run that
    // logged nothing would pass the search below.
    EXPECT_TRUE(holds(run.lines, "request failed authToken=<REDACTED>"));
    EXPECT_TRUE(holds(run.lines, "Authorization: Bearer <REDACTED>"));
    // The store has to be there, or the walk over the home folder would prove nothing about it.
    EXPECT_TRUE(std::filesystem::exists(home + "/Library/default.sqlite")) << "the crash store";
    // "LEAK" covers the four tagged values in one search; the last error's value has no tag and
    // needs a search of its own.
    for (const char* secret : {"LEAK", "masked-as-expected"}) {
        SCOPED_TRACE(secret);
        for (const auto& line : run.lines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        // The crash store, the log packets and every other file the run left.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
            // The walk also yields folders, which have no content to read.
            if (!entry.is_regular_file()) continue;
            // The raw bytes are searched, so the database is checked as a file, whatever table or
            // column a text might sit in.
            EXPECT_EQ(FileSystem::readFile(entry.path()).value_or("").find(secret), std::string::npos)
                << entry.path();
        }
    }
}

TEST(AppProgramTest, WithoutTheTLSLibraryTheRealtimeClientIsToldSoAndTheRunGoesOn) {
    // A file of the library's name that is no library comes first on the loader's path.
    std::string libraries = TestTemporaryFolder::make("libraries");
    // Fatal, because without the decoy the real library could load and the rest would test
    // something else.
    ASSERT_TRUE(FileSystem::writeAtomically(libraries + "/" + TLSLibrary::fileName(), "not a library"));
    // The timer fires after the connect call has been made, so its log line shows that the scripts
    // outlive the failed connection. Host and port point back at this machine, which keeps the
    // test off the network.
    std::string scripts = scriptsWithMain(R"(var main = function () {
  davoCall('davoPusherManagerBridge', 'connect', function () {}, function () {}, 'https://127.0.0.1:9/auth');
  davoCall('davoSetTimeout', function () { davoCall('davoLog', 'info', 'still running'); }, 100);
};
)");
    ChildProcess::Options options;
    // The dynamic loader looks in LD_LIBRARY_PATH before the system's default folders, so it meets
    // the decoy first.
    options.extraEnvironment = {"LD_LIBRARY_PATH=" + libraries, "PUSHER_HOST=127.0.0.1", "PUSHER_PORT=9",
                                "PUSHER_APP_KEY=key"};
    // The error stream gets a file of its own, which is read back after the run.
    options.standardErrorPath = libraries + "/errors.txt";
    ChildProcess::Result run =
        ChildProcess::run({TALLYVANE_APP_BINARY, "--home", TestTemporaryFolder::make("home"), "--scripts",
                           scripts, "--exit-when-idle"},
                          options);
    // A missing library is reported but does not turn into a failing exit status.
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(holds(run.lines, "still running"));
    std::string errors = FileSystem::readFile(options.standardErrorPath).value_or("");
    EXPECT_NE(errors.find(std::string("Realtime: cannot connect: The TLS library ") + TLSLibrary::fileName() +
                          " could not be loaded."),
              std::string::npos)
        << errors;
}

// The first event meets what the launch set going: the prompt the scripts asked for while
// launching is in front, and its button answers them.
TEST(AppProgramTest, TheFirstEventMeetsThePromptTheScriptsAskedForWhileLaunching) {
    std::string scripts = scriptsWithMain(R"(var main = function () {
  davoCall('davoAskReadContactPermission', function (granted) {
    davoCall('davoLog', 'info', 'contacts allowed: ' + granted);
  });
};
)");
    std::string events = scripts + "/prompt.events";
    // The dump comes before the tap, while the prompt is still up. The tap then has to reach the
    // prompt's button for the callback to log "true".
    ASSERT_TRUE(FileSystem::writeAtomically(events, "dump page\ntap OK\n"));
    ChildProcess::Result run =
        ChildProcess::run({TALLYVANE_APP_BINARY, "--home", TestTemporaryFolder::make("home"), "--scripts",
                           scripts, "--events", events, "--exit-when-idle"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(holds(run.lines, "UIView #privacyPrompt.dimming frame="));
    EXPECT_TRUE(holds(run.lines, "Would Like to Access Your Contacts\""));
    EXPECT_TRUE(holds(run.lines, "UIButton \"OK\""));
    EXPECT_TRUE(holds(run.lines, "contacts allowed: true"));
}

TEST(AppProgramTest, ARunThatExitsWhenIdleEndsWhileOnlyASpinnerTurns) {
    // The example's report page with a loading row, whose spinner turns for good.
    namespace fs = std::filesystem;
    // The whole example is copied here, since the test walks through its report list to a report.
    std::string scripts = TestTemporaryFolder::make("spinner");
    fs::copy(example(""), scripts, fs::copy_options::recursive);
    std::string reports = scripts + "/app/pages/reports.js";
    std::string text = FileSystem::readFile(reports).value_or("");
    // The text to find includes the line's indentation, so the new row can be inserted as a whole
    // line in front of it.
    std::string total = "        list.push(davo.row('report_total'";
    // Inserting at npos would throw, so a change to the example that removes this line ends the
    // test here with a plain failure.
    ASSERT_NE(text.find(total), std::string::npos);
    text.insert(text.find(total),
                "        list.push(davo.row('report_loading', {title: 'Loading expenses'}));\n");
    ASSERT_TRUE(FileSystem::writeAtomically(reports, text));
    std::string events = scripts + "/spinner.events";
    ASSERT_TRUE(FileSystem::writeAtomically(events, "tap Reports\ntap March travel\ndump page\n"));
    // `timeout` ends a run that would never end.
    ChildProcess::Result run = ChildProcess::run({"/usr/bin/timeout", "30", TALLYVANE_APP_BINARY, "--home",
                                                  TestTemporaryFolder::make("home"), "--scripts", scripts,
                                                  "--events", events, "--exit-when-idle"});
    // `timeout` gives status 124 when it has to stop the program after 30 seconds, so 0 means the
    // run ended by itself.
    EXPECT_EQ(run.status, 0);
    // Without this, a run that never reached the edited page would pass as well.
    EXPECT_TRUE(holds(run.lines, "UILabel \"Loading expenses\""));
}
