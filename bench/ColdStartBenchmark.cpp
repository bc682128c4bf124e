// Cold start on examples/classic: the app as a child process, from the moment it is started to
// its first view tree (asked for with a "dump" event) and on to its exit once idle, against a
// child that only creates a bare engine context and evaluates the same three scripts. Both
// start the same way (fork, then exec), so both pay for loading their program.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/FileSystem.h"

namespace fs = std::filesystem;

namespace {
using Clock = std::chrono::steady_clock;

const std::string kExample = std::string(TALLYVANE_SOURCE_DIR) + "/examples/classic";
// The three scripts the runtime loads, in its order.
const char* const kScripts[] = {"app/vendor/underscore-min.js", "app/davo/Davo.js", "app/main.js"};

struct ChildRun {
    bool started = false;
    int status = -1;
    double toExit = 0;                  // seconds
    std::optional<double> toFirstDump;  // seconds to the first line of the view tree
    std::vector<std::string> dump;      // the view tree's lines
    long maxRSSKilobytes = 0;
};

// Runs the program to its end, reading its standard output as it comes.
ChildRun runChild(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& each : arguments) argv.push_back(const_cast<char*>(each.c_str()));
    argv.push_back(nullptr);
    ChildRun run;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return run;
    auto start = Clock::now();
    pid_t pid = fork();
    if (pid < 0) {
        close(out[0]);
        close(out[1]);
        return run;
    }
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec: the parent has threads.
        int devnull = open("/dev/null", O_WRONLY);
        dup2(out[1], STDOUT_FILENO);
        if (devnull >= 0) dup2(devnull, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    run.started = true;
    std::string pending;
    bool inDump = false;
    char chunk[4096];
    for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        auto arrived = Clock::now();
        pending.append(chunk, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            std::string line = pending.substr(0, end);
            // A tree line names a view and its frame; the log's lines start with their date.
            bool treeLine = line.find(" frame=(") != std::string::npos && !line.starts_with("20");
            if (treeLine && !run.toFirstDump) {
                run.toFirstDump = std::chrono::duration<double>(arrived - start).count();
                inDump = true;
            } else if (!treeLine) {
                inDump = false;
            }
            if (treeLine && inDump) run.dump.push_back(line);
        }
    }
    close(out[0]);
    struct rusage usage {};
    while (wait4(pid, &run.status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.toExit = std::chrono::duration<double>(Clock::now() - start).count();
    run.maxRSSKilobytes = usage.ru_maxrss;
    return run;
}

// The root of the tree is the window and its view sits one level in; a page is anything deeper.
bool showsPage(const std::vector<std::string>& dump) {
    for (const std::string& line : dump) {
        if (line.starts_with("    ")) return true;
    }
    return false;
}

// Each app run lasts until the example's own timers have fired, some seconds, so the count of
// runs is fixed and small. The two children take turns.
void BM_ColdStartVsBareContext(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "tallyvane-coldstart.XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::string root = pattern;
    const std::string events = root + "/events";
    FileSystem::writeAtomically(events, "dump\n");
    std::vector<std::string> bare{TALLYVANE_BARE_SCRIPT_HOST};
    for (const char* script : kScripts) bare.push_back(kExample + "/" + script);

    double appToDump = 0, appToExit = 0, bareToExit = 0;
    long appRSS = 0, bareRSS = 0;
    bool pageShown = true;
    int runs = 0;
    std::string failure;
    for (auto _ : state) {
        // A fresh home every time: a cold start finds no saved state.
        std::string home = root + "/home" + std::to_string(runs++);
        ChildRun app = runChild({TALLYVANE_APP_BINARY, "--scripts", kExample, "--home", home, "--events",
                                 events, "--exit-when-idle"});
        ChildRun engine = runChild(bare);
        if (!app.started || !WIFEXITED(app.status) || WEXITSTATUS(app.status) != 0 || !app.toFirstDump) {
            failure = "the app did not start, exit cleanly and print its view tree";
            break;
        }
        if (!engine.started || !WIFEXITED(engine.status) || WEXITSTATUS(engine.status) != 0) {
            failure = "the bare engine host did not evaluate the three scripts";
            break;
        }
        appToDump += *app.toFirstDump;
        appToExit += app.toExit;
        bareToExit += engine.toExit;
        appRSS = std::max(appRSS, app.maxRSSKilobytes);
        bareRSS = std::max(bareRSS, engine.maxRSSKilobytes);
        pageShown = pageShown && showsPage(app.dump);
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    if (!failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    auto n = static_cast<double>(state.iterations());
    state.counters["app_first_tree_ms"] = appToDump * 1e3 / n;
    state.counters["app_exit_ms"] = appToExit * 1e3 / n;
    state.counters["bare_exit_ms"] = bareToExit * 1e3 / n;
    state.counters["app_maxrss_MB"] = static_cast<double>(appRSS) / 1024.0;
    state.counters["bare_maxrss_MB"] = static_cast<double>(bareRSS) / 1024.0;
    // 0 while the example's first tree holds no page beneath the root view.
    state.counters["page_in_tree"] = pageShown ? 1 : 0;
    state.counters["ratio"] = appToDump / bareToExit;
    state.counters["goal"] = 4.0;
}
}  // namespace

BENCHMARK(BM_ColdStartVsBareContext)->Iterations(3)->Unit(benchmark::kMillisecond);
