// The built program's command line as a person (or a script) meets it: what each mistake is
// answered with, on one line of standard error, and the exit status that tells a failed run from
// a good one.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/foundation/ChildProcess.h"
#include "tests/support/TestTemporaryFolder.h"

namespace fs = std::filesystem;

namespace {
const std::string kExample = std::string(TALLYVANE_SOURCE_DIR) + "/examples/classic";

std::string write(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << text;
    return path;
}

// The example with a line added at the end of its app/main.js; the line's number.
int exampleEndingWith(const std::string& folder, const std::string& line) {
    fs::create_directories(folder);
    fs::copy(kExample + "/app", folder + "/app", fs::copy_options::recursive);
    std::ifstream main(folder + "/app/main.js");
    int lines = 0;
    for (std::string text; std::getline(main, text);) ++lines;
    std::ofstream(folder + "/app/main.js", std::ios::app) << line << "\n";
    return lines + 1;
}

// A run of the app: its status, its standard output and its standard error.
struct AppRun {
    int status;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

AppRun runApp(std::vector<std::string> arguments, std::vector<std::string> environment = {}) {
    arguments.insert(arguments.begin(), TALLYVANE_APP_BINARY);
    ChildProcess::Options options;
    options.extraEnvironment = std::move(environment);
    options.input = "";
    options.standardErrorPath = TestTemporaryFolder::make("errors") + "/stderr";
    ChildProcess::Result result = ChildProcess::run(arguments, options);
    AppRun run{result.status, result.lines, {}};
    std::ifstream errors(options.standardErrorPath);
    for (std::string line; std::getline(errors, line);) run.errors.push_back(line);
    return run;
}

bool starts(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}
}  // namespace

TEST(ProgramCommandLineTest, EachMistakeIsNamedOnOneLineAndEndsWithAStatusOfItsKind) {
    std::string work = TestTemporaryFolder::make("command-line");
    std::string empty = work + "/empty";
    fs::create_directories(empty);
    // The scripts fail while the first event's wait still holds the two after it back.
    std::string waiting = write(work + "/waiting.events", "wait 1\ndump\ndump\n");
    std::string syntax = work + "/syntax", throwing = work + "/throwing";
    std::string syntaxLine = std::to_string(exampleEndingWith(syntax, "var x = {;"));
    std::string throwLine = std::to_string(exampleEndingWith(throwing, "throw new Error('at the top');"));
    std::string typo = write(work + "/typo.events", "# a typo\ntap Expenzes\n");
    std::string nothingToPick = write(work + "/pick.events", "pick Nowhere 3\n");
    std::string ambiguous = write(work + "/ambiguous.events", "tap Reports\ntap Open\n");
    std::string away = write(work + "/away.events", "background\ntap Reports\nforeground\ntap Reports\n");
    std::string badLine = write(work + "/bad.events", "# waits\nwait 1\nwait soon\n");

    const struct {
        const char* what;
        std::vector<std::string> arguments;
        int status;
        std::string error;  // the line's start
        std::vector<std::string> environment = {};
    } cases[] = {
        {"an option it does not know",
         {"--bogus"},
         2,
         "NewTallyvane: unknown option --bogus (see NewTallyvane --help)"},
        {"a stray argument",
         {"scripts"},
         2,
         "NewTallyvane: unexpected argument scripts (see NewTallyvane --help)"},
        {"an option without its value",
         {"--scripts", kExample, "--events"},
         2,
         "NewTallyvane: --events needs a value"},
        {"no scripts at all", {"--events", typo}, 2, "NewTallyvane: no scripts to run (give --scripts DIR"},
        {"a scripts folder that is not there",
         {"--scripts", work + "/nope"},
         2,
         "NewTallyvane: --scripts " + work + "/nope: no such folder"},
        {"a scripts folder with no program",
         {"--scripts", empty},
         2,
         "NewTallyvane: --scripts " + empty + " holds no app/main.js"},
        {"no temporary folder for a fresh home",
         {"--scripts", kExample},
         2,
         "NewTallyvane: cannot make a home: no temporary folder (",
         {"TMPDIR=" + work + "/nope"}},
        {"a home whose bundle holds no program",
         {"--home", work + "/home"},
         2,
         "NewTallyvane: the home's bundle " + work +
             "/home/Bundle holds no app/main.js (give --scripts DIR)"},
        {"a folder as the events",
         {"--scripts", kExample, "--events", work},
         2,
         "NewTallyvane: --events " + work + " is a folder, not a file"},
        {"events that are not there",
         {"--scripts", kExample, "--events", work + "/none.events"},
         2,
         "NewTallyvane: cannot read events from " + work + "/none.events: No such file or directory"},
        {"a line that is no event",
         {"--scripts", kExample, "--events", badLine},
         2,
         "NewTallyvane: " + badLine +
             " line 3: \"wait soon\": expected wait <seconds> (a finite number, 0 or more)"},
        {"a syntax error",
         {"--scripts", syntax, "--events", waiting, "--exit-when-idle"},
         3,
         "NewTallyvane: the scripts failed: SyntaxError: Unexpected token ';'. Expected a property name. at "
         "line " +
             syntaxLine + " in app/main.js; 2 events not played"},
        // Here the first event still waits for the first page's cards to come to rest.
        {"an exception at the top",
         {"--scripts", throwing, "--events", waiting, "--exit-when-idle"},
         3,
         "NewTallyvane: the scripts failed: Error: at the top at line " + throwLine +
             " in app/main.js; 3 events not played"},
        {"a tap on nothing",
         {"--scripts", kExample, "--events", typo, "--exit-when-idle"},
         1,
         "line 2: tap: nothing shown is named Expenzes"},
        {"a pick of nothing",
         {"--scripts", kExample, "--events", nothingToPick, "--exit-when-idle"},
         1,
         "line 1: pick: nothing shown is named Nowhere 3"},
        {"a name several rows show",
         {"--scripts", kExample, "--events", ambiguous, "--exit-when-idle"},
         1,
         "line 2: tap: Open names 3 views: UILabel in SectionHeaderViewCell \"Open\"; UILabel in "
         "ReportViewCell \"Office supplies, $70.18, Open, Field team, 2 expenses\"; UILabel in "
         "ReportViewCell "
         "\"April conference, $478.00, Open, Field team, 2 expenses\""},
        {"a tap while the app is in the background",
         {"--scripts", kExample, "--events", away, "--exit-when-idle"},
         1,
         "line 2: tap: Reports cannot be touched while the app is in the background"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        AppRun run = runApp(bad.arguments, bad.environment);
        EXPECT_EQ(run.status, bad.status);
        ASSERT_EQ(run.errors.size(), 1u) << (run.errors.empty() ? "" : run.errors.back());
        EXPECT_TRUE(starts(run.errors[0], bad.error)) << run.errors[0];
    }
}

TEST(ProgramCommandLineTest, HelpListsEveryOptionAndEventAndNoArgumentsShowTheUsage) {
    AppRun help = runApp({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.errors.empty());
    std::string text;
    for (const auto& line : help.lines) text += line + "\n";
    for (const char* listed : {"--scripts DIR",
                               "--home DIR",
                               "--events FILE|-",
                               "--exit-when-idle",
                               "--quiet",
                               "--help",
                               "--version",
                               "  tap <identifier or label>",
                               "  type <text>",
                               "  key return",
                               "  keys <input> <modifier flags>",
                               "  background",
                               "  foreground",
                               "  open-url <url>",
                               "  activity <url>",
                               "  shortcut <type>",
                               "  swipe-delete <row>",
                               "  toggle <switch>",
                               "  pick <picker> <row>",
                               "  scroll <view> <dy>",
                               "  push <json>",
                               "  open-push <json>",
                               "  wait <seconds>",
                               "  dump ",
                               "  dump page",
                               "  dump now",
                               "exit status"})
        EXPECT_NE(text.find(listed), std::string::npos) << listed;

    // Nothing to run: the usage, and a status that says nothing ran.
    AppRun bare = runApp({});
    EXPECT_EQ(bare.status, 2);
    EXPECT_EQ(bare.lines, help.lines);
    EXPECT_TRUE(bare.errors.empty());

    AppRun version = runApp({"--version"});
    EXPECT_EQ(version.status, 0);
    ASSERT_EQ(version.lines.size(), 1u);
    EXPECT_TRUE(starts(version.lines[0], "NewTallyvane ")) << version.lines[0];
}

TEST(ProgramCommandLineTest, QuietLeavesOnlyTheDumpsOnStandardOutput) {
    std::string events = write(TestTemporaryFolder::make("quiet") + "/page.events", "dump page\n");
    AppRun run = runApp({"--scripts", kExample, "--events", events, "--exit-when-idle", "--quiet"});
    EXPECT_EQ(run.status, 0);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_TRUE(starts(run.lines[0], "UINavigationBar \"Inbox\"")) << run.lines[0];
    for (const auto& line : run.lines) EXPECT_FALSE(starts(line, "20")) << "a log line: " << line;
    EXPECT_TRUE(run.errors.empty());
}

// A shown text holding every control character and line terminator, as a person meets it in an
// alert's message and on the pasteboard after a copy: each dump writes it whole with the
// characters as escapes, on its one line, and goes on with what follows it.
TEST(ProgramCommandLineTest, DumpsWriteEveryCharacterOfATextAndWhatFollowsIt) {
    std::string scripts = TestTemporaryFolder::make("controls") + "/scripts";
    exampleEndingWith(scripts, R"(var exampleMain = main;
main = function () {
    exampleMain();
    var text = 'a';
    for (var c = 0; c < 32; ++c) text += String.fromCharCode(c);
    text += '\x7F\x85\x9F\u2028\u2029z';
    davo.later(300, function () {
        davoCall('davoShowPrompt', 'Controls', text, function () {
            davoCall('davoLaunchShareActivity', JSON.stringify({shareMessage: text, shareLink: 'https://ex.test/'}),
                     function () {}, function () {});
        }, null, null, null);
    });
};)");
    std::string events =
        write(scripts + "/controls.events", "wait 1\ndump page\ndump\ntap Yes\ntap Copy\ndump pasteboard\n");
    AppRun run = runApp({"--scripts", scripts, "--events", events, "--exit-when-idle", "--quiet"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.errors.empty()) << run.errors.front();
    const std::string escaped =
        "\"a\\u0000\\u0001\\u0002\\u0003\\u0004\\u0005\\u0006\\u0007\\u0008\\t\\n\\v\\f\\r\\u000E\\u000F"
        "\\u0010\\u0011\\u0012\\u0013\\u0014\\u0015\\u0016\\u0017\\u0018\\u0019\\u001A\\u001B\\u001C\\u001D"
        "\\u001E\\u001F\\u007F\\u0085\\u009F\\u2028\\u2029z\"";
    // The message's line in the page dump and in the whole tree, each followed by the first
    // button's, then the copied text followed by the copied link.
    std::vector<std::string> followers;
    for (std::size_t i = 0; i + 1 < run.lines.size(); ++i) {
        std::string line = run.lines[i];
        line.erase(0, line.find_first_not_of(' '));
        if (starts(line, "UILabel " + escaped + " frame=(") || line == "UIPasteboard " + escaped)
            followers.push_back(run.lines[i + 1].substr(run.lines[i + 1].find_first_not_of(' ')));
    }
    ASSERT_EQ(followers.size(), 3u);
    EXPECT_TRUE(starts(followers[0], "UIButton \"No\" frame=(")) << followers[0];
    EXPECT_TRUE(starts(followers[1], "UIButton \"No\" frame=(")) << followers[1];
    EXPECT_EQ(followers[2], "UIPasteboard \"https://ex.test/\"");
}

// A console line, as the help page writes one for a topic it cannot show, goes to standard
// output as it stands and stays out of the log the scripts read back (and so out of the crash
// records and log packets); quiet leaves it out with the log.
TEST(ProgramCommandLineTest, ConsoleLinesGoToStandardOutputAndNeverIntoTheLog) {
    const std::string consoleLine = "Could not retrieve information for help page";
    std::string scripts = TestTemporaryFolder::make("console") + "/scripts";
    exampleEndingWith(scripts, R"(var exampleMain = main;
main = function () {
    exampleMain();
    davo.later(300, function () {
        davo.nav('pushView', {viewName: 'HelpListView', name: 'Help'}, {onCreate: function (id) {
            davo.model(id, {listContent: [{title: 'A topic without its description'}]});
            davoCall('davoGetLogs', function (text) {
                davo.log('info', 'help line kept in the log: ' + (text.indexOf('help page') >= 0));
            });
        }});
    });
};)");
    AppRun run = runApp({"--scripts", scripts, "--exit-when-idle"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(std::count(run.lines.begin(), run.lines.end(), consoleLine), 1);
    bool answered = false;
    for (const auto& line : run.lines) {
        if (line.find(consoleLine) != std::string::npos) {
            EXPECT_EQ(line, consoleLine);
        }
        answered = answered || line.find("help line kept in the log: false") != std::string::npos;
    }
    EXPECT_TRUE(answered);

    AppRun quiet = runApp({"--scripts", scripts, "--exit-when-idle", "--quiet"});
    EXPECT_EQ(quiet.status, 0);
    EXPECT_TRUE(quiet.lines.empty()) << quiet.lines.front();
}

// A run stopped from outside leaves no home behind in the temporary folder, a closed terminal's
// hang-up too.
TEST(ProgramCommandLineTest, AFreshHomeIsRemovedWhenTheRunIsStoppedBySignal) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        std::string temporary = TestTemporaryFolder::make("tmp");
        std::string events = write(TestTemporaryFolder::make("events") + "/long.events", "wait 20\n");
        ChildProcess::Options options;
        options.extraEnvironment = {"TMPDIR=" + temporary};
        options.input = "";
        // Its first line is written once the home is made; a second signal waits for the removal
        // the first began.
        int sent = 0;
        options.onLine = [signal, &sent](const std::string&, pid_t child) {
            if (sent++ < 2) ::kill(child, signal);
            return true;
        };
        ChildProcess::Result run = ChildProcess::run(
            {TALLYVANE_APP_BINARY, "--scripts", kExample, "--events", events, "--exit-when-idle"}, options);
        EXPECT_EQ(run.signal, signal);
        std::string left;
        for (const auto& entry : fs::recursive_directory_iterator(temporary))
            left += entry.path().string() + "\n";
        EXPECT_TRUE(left.empty()) << left;
    }

    // A reader that goes away after the first line (`| head -1`). The run writes more than the
    // pipe holds and the reader takes in one read, so it still writes once the reader is gone,
    // however the two are scheduled. The pipeline runs with SIGPIPE at its default, as a shell
    // gives it: this test program ignores it once an HTTP server of its tests was made, and a
    // child would inherit that.
    std::string temporary = TestTemporaryFolder::make("tmp");
    std::string dumps;
    for (int i = 0; i < 100; ++i) dumps += "dump page\n";
    std::string events = write(TestTemporaryFolder::make("events") + "/dumps.events", dumps);
    ChildProcess::Options options;
    options.extraEnvironment = {"TMPDIR=" + temporary};
    options.input = "";
    ChildProcess::Result piped =
        ChildProcess::run({"/usr/bin/env", "--default-signal=PIPE", "/bin/bash", "-c",
                           "\"$0\" --scripts \"$1\" --events \"$2\" --exit-when-idle | "
                           "head -1 >/dev/null; echo \"${PIPESTATUS[0]}\"",
                           TALLYVANE_APP_BINARY, kExample, events},
                          options);
    EXPECT_EQ(piped.lines, std::vector<std::string>{std::to_string(128 + SIGPIPE)});
    EXPECT_TRUE(fs::is_empty(temporary));

    // Under a parent that ignores SIGPIPE the writes fail instead: the run says so and ends as a
    // closed pipe ends it all the same.
    options.standardErrorPath = TestTemporaryFolder::make("errors") + "/stderr";
    ChildProcess::Result ignoring =
        ChildProcess::run({"/usr/bin/env", "--ignore-signal=PIPE", "/bin/bash", "-c",
                           "\"$0\" --scripts \"$1\" --events \"$2\" --exit-when-idle --quiet | "
                           "head -1 >/dev/null; echo \"${PIPESTATUS[0]}\"",
                           TALLYVANE_APP_BINARY, kExample, events},
                          options);
    EXPECT_EQ(ignoring.lines, std::vector<std::string>{std::to_string(128 + SIGPIPE)});
    EXPECT_TRUE(fs::is_empty(temporary));
    std::ifstream errors(options.standardErrorPath);
    std::string said((std::istreambuf_iterator<char>(errors)), std::istreambuf_iterator<char>());
    EXPECT_NE(said.find("NewTallyvane: standard output could not be written (its reader has gone)"),
              std::string::npos)
        << said;
}
