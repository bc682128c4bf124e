// Cold start on examples/classic: the app as a child process, from the moment it is started to its
// first view tree (asked for with a "dump now" event, which does not wait for the first page's
// opening animations to end) and on to its exit once idle, against a child that only creates a bare
// engine context and evaluates the same three scripts. Both start the same way (spawned), so both
// pay for loading their program, and both are timed to a line: the app's first tree line, the bare
// host's after its last script, so that neither pays for the context's release, its exit and the
// wait for it. The gate is the processor time each child has run when its line comes, its threads
// together: what it waits for (a core on a busy machine, the disk) counts only on the wall clock,
// whose ratio stays beside it as a figure. A second benchmark compares their peak resident sizes
// and shows where the app's resident memory sits when its first page is up (libraries, the program,
// fonts, heap and engine caches) against the engine host's once it has evaluated the scripts. Peaks
// are each child's own, read by the small launcher that starts it
// (bench/coldstart/ResidentPeakLauncher.cpp): one spawned from here would count this process's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchGates.h"
#include "bench/PairedRounds.h"
#include "bench/ProcessorTime.h"
#include "bench/ResidentPeakLaunch.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/ChildProcess.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/FolderHandle.h"

namespace fs = std::filesystem;

namespace {
using Clock = std::chrono::steady_clock;

const std::string kExample = std::string(TALLYVANE_SOURCE_DIR) + "/examples/classic";
// The three scripts the runtime loads, in its order.
const char* const kScripts[] = {"app/vendor/underscore-min.js", "app/davo/Davo.js", "app/main.js"};
// What the bare host prints once it has evaluated them.
const std::string kScriptsEvaluated = "scripts evaluated";

struct ChildRun {
    bool started = false;
    bool exitedCleanly = false;
    double toExit = 0;                  // seconds
    std::optional<double> toFirstDump;  // seconds to the first line of the view tree
    std::optional<double> toEvaluated;  // seconds to the bare host's line after its scripts
    std::optional<double> ranToLine;    // processor seconds to either line, when started straight
    std::vector<std::string> dump;      // the view tree's lines
    std::string output;                 // everything it printed
    std::string mapsAtFirstDump;        // its /proc/PID/smaps when the view tree came
    std::optional<long> peakKilobytes;  // its own peak resident size, when run through the launcher
};

// Resident kilobytes of a process by what is mapped, from the text of its smaps.
struct ResidentBreakdown {
    std::map<std::string, double> kilobytes;  // "libraries", "program", "fonts", "heap", "other"
    std::set<std::string> libraries;          // shared objects mapped

    static ResidentBreakdown fromSmaps(const std::string& smaps, const std::string& program) {
        ResidentBreakdown breakdown;
        std::istringstream lines(smaps);
        std::string line, category;
        while (std::getline(lines, line)) {
            if (line.starts_with("Rss:")) {
                breakdown.kilobytes[category] += std::atof(line.c_str() + 4);
                continue;
            }
            // A mapping's line: "start-end perms offset dev inode [path]"; field lines have a key.
            std::istringstream fields(line);
            std::string range, perms, offset, device, inode, path;
            if (!(fields >> range >> perms >> offset >> device >> inode) ||
                range.find('-') == std::string::npos || range.back() == ':')
                continue;
            std::getline(fields >> std::ws, path);
            if (path == program) {
                category = "program";
            } else if (path.find("/fonts/") != std::string::npos ||
                       path.find("fontconfig") != std::string::npos) {
                category = "fonts";
            } else if (path.find(".so") != std::string::npos) {
                category = "libraries";
                breakdown.libraries.insert(path);
            } else if (path.empty() || path == "[heap]" || path.starts_with("[anon")) {
                category = "heap";  // malloc, the engine's heap and JIT code, caches
            } else {
                category = "other";
            }
        }
        return breakdown;
    }

    void report(benchmark::State& state, const std::string& prefix) const {
        for (const char* each : {"libraries", "program", "fonts", "heap", "other"}) {
            auto found = kilobytes.find(each);
            state.counters[prefix + each + "_MB"] = found == kilobytes.end() ? 0 : found->second / 1024.0;
        }
        state.counters[prefix + "libraries_mapped"] = static_cast<double>(libraries.size());
    }
};

enum class Until { Exit, FirstTree };

struct RunOptions {
    Until until = Until::Exit;
    // Started through the launcher, for its own peak resident size; null to start it straight
    // away, as the timed starts are (the launcher's start is no part of the program's).
    const ResidentPeakLaunch* launch = nullptr;
    bool readMaps = false;  // keeps its smaps at the first view tree
};

// Runs the program to its end, reading its standard output as it comes, or until its first view
// tree has been printed: it is killed when the first line after the tree arrives.
ChildRun runChild(std::vector<std::string> arguments, const RunOptions& run = {}) {
    ChildRun result;
    bool inDump = false;
    if (run.launch) arguments = run.launch->command(std::move(arguments));
    ChildProcess::Options options;
    options.standardErrorPath = "/dev/null";
    auto start = Clock::now();
    // Read as the line arrives, as the wall clock is; through the launcher, the child is the
    // launcher, whose own time is not the program's.
    auto ranSoFar = [&](pid_t child) {
        if (!run.launch) result.ranToLine = ProcessorTime::ofProcess(child);
    };
    options.onLine = [&](const std::string& line, pid_t child) {
        auto arrived = Clock::now();
        if (line == kScriptsEvaluated && !result.toEvaluated) {
            ranSoFar(child);
            result.toEvaluated = std::chrono::duration<double>(arrived - start).count();
        }
        result.output += line + "\n";
        bool treeLine = AppDriver::isDumpLine(line);
        if (treeLine && !result.toFirstDump) {
            ranSoFar(child);
            result.toFirstDump = std::chrono::duration<double>(arrived - start).count();
            inDump = true;
            // The child waits for its timers after the tree, so it is still there to read; through
            // the launcher, the program is the launcher's child, whose id the report holds.
            if (run.readMaps) {
                long program = run.launch ? run.launch->processID().value_or(0) : child;
                std::ifstream maps("/proc/" + std::to_string(program) + "/smaps");
                std::ostringstream text;
                text << maps.rdbuf();
                result.mapsAtFirstDump = text.str();
            }
        } else if (!treeLine) {
            // Killing the launcher would leave its child running: a killed run is started straight.
            bool stop = inDump && run.until == Until::FirstTree && !run.launch;
            inDump = false;
            if (stop) return false;
        }
        if (treeLine && inDump) result.dump.push_back(line);
        return true;
    };
    ChildProcess::Result ended = ChildProcess::run(arguments, options);
    result.toExit = std::chrono::duration<double>(Clock::now() - start).count();
    result.started = ended.started;
    result.exitedCleanly = ended.status == 0;
    if (run.launch) result.peakKilobytes = run.launch->peakKilobytes();
    return result;
}

// The root of the tree is the window and its view sits one level in; a page is anything deeper.
bool showsPage(const std::vector<std::string>& dump) {
    for (const std::string& line : dump) {
        if (line.starts_with("    ")) return true;
    }
    return false;
}

enum class Measure { StartTime, ResidentMemory };

// Each app run to its end lasts until the example's own timers have fired, so the count of
// iterations is fixed and small. In each, both children run to their ends once through the
// launcher (the exits, that both end cleanly, their peak resident sizes), which also finds both
// programs, their libraries and the scripts in the system's cache, and for the start time they
// then take turns in rounds of starts to the first tree and to the bare host's line: eight
// rounds each, forty in all, where fifteen moved the median of their wall-clock ratios by a
// fifth from run to run.
constexpr int kStartRoundsPerIteration = 8;

void measureAgainstBareContext(benchmark::State& state, Measure measure) {
    auto made = FolderHandle::makeUniqueFolderIn(fs::temp_directory_path().string(), "tallyvane-coldstart.");
    if (!made) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::string root = *made;
    const std::string events = root + "/events";
    const ResidentPeakLaunch launch(root + "/peak");
    // Memory is taken after `make run`'s scenario: the first page, a second, then its tree.
    FileSystem::writeAtomically(events, measure == Measure::StartTime ? "dump now\n" : "wait 1\ndump\n");
    std::vector<std::string> bare{TALLYVANE_BARE_SCRIPT_HOST};
    if (measure == Measure::ResidentMemory) bare.push_back("--print-smaps");
    for (const char* script : kScripts) bare.push_back(kExample + "/" + script);

    PairedRounds startRounds, wallRounds, peakRounds;
    std::vector<double> appToDump, bareToLine, appRan, bareRan, appToExit, bareToExit, appPeak, barePeak;
    bool pageShown = true;
    int runs = 0;
    std::string failure, appMaps, bareMaps;
    // One app start and one bare host run after it; false, with the failure, when either failed.
    // A run to its end must also have exited cleanly and, through the launcher, have its peak; a
    // timed start, its processor time.
    auto runPair = [&](RunOptions options, ChildRun& app, ChildRun& engine) {
        // A fresh home every time: a cold start finds no saved state.
        std::string home = root + "/home" + std::to_string(runs++);
        options.readMaps = measure == Measure::ResidentMemory;
        app = runChild({TALLYVANE_APP_BINARY, "--scripts", kExample, "--home", home, "--events", events,
                        "--exit-when-idle"},
                       options);
        bool toEnd = options.until == Until::FirstTree || app.exitedCleanly;
        if (!app.started || !toEnd || !app.toFirstDump) {
            failure = "the app did not start, exit cleanly and print its view tree";
            return false;
        }
        engine = runChild(bare, {Until::Exit, options.launch});
        if (!engine.started || !engine.exitedCleanly || !engine.toEvaluated) {
            failure = "the bare engine host did not evaluate the three scripts";
            return false;
        }
        if (!options.launch && (!app.ranToLine || !engine.ranToLine)) {
            failure = "a child's processor time could not be read";
            return false;
        }
        if (options.launch && (!app.peakKilobytes || !engine.peakKilobytes)) {
            failure = "the launcher did not report a peak resident size";
            return false;
        }
        pageShown = pageShown && showsPage(app.dump);
        return true;
    };
    for (auto _ : state) {
        ChildRun app, engine;
        if (!runPair({Until::Exit, &launch}, app, engine)) break;
        appToExit.push_back(app.toExit);
        bareToExit.push_back(engine.toExit);
        appPeak.push_back(static_cast<double>(*app.peakKilobytes));
        barePeak.push_back(static_cast<double>(*engine.peakKilobytes));
        peakRounds.add(appPeak.back(), barePeak.back());
        appMaps = app.mapsAtFirstDump;
        bareMaps = engine.output;
        for (int round = 0; measure == Measure::StartTime && round < kStartRoundsPerIteration; ++round) {
            if (!runPair({Until::FirstTree}, app, engine)) break;
            appToDump.push_back(*app.toFirstDump);
            bareToLine.push_back(*engine.toEvaluated);
            appRan.push_back(*app.ranToLine);
            bareRan.push_back(*engine.ranToLine);
            startRounds.add(appRan.back(), bareRan.back());
            wallRounds.add(appToDump.back(), bareToLine.back());
        }
        if (!failure.empty()) break;
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    if (!failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    state.counters["app_maxrss_MB"] = PairedRounds::medianOf(appPeak) / 1024.0;
    state.counters["bare_maxrss_MB"] = PairedRounds::medianOf(barePeak) / 1024.0;
    if (measure == Measure::StartTime) {
        state.counters["app_first_tree_ms"] = PairedRounds::medianOf(appToDump) * 1e3;
        state.counters["app_first_tree_cpu_ms"] = PairedRounds::medianOf(appRan) * 1e3;
        state.counters["app_exit_ms"] = PairedRounds::medianOf(appToExit) * 1e3;
        state.counters["bare_line_ms"] = PairedRounds::medianOf(bareToLine) * 1e3;
        state.counters["bare_line_cpu_ms"] = PairedRounds::medianOf(bareRan) * 1e3;
        state.counters["bare_exit_ms"] = PairedRounds::medianOf(bareToExit) * 1e3;
        // 0 while the example's first tree holds no page beneath the root view.
        state.counters["page_in_tree"] = pageShown ? 1 : 0;
        startRounds.report(state, BenchGates::coldStart);
        wallRounds.reportFigure(state, "wall_");
        return;
    }
    // Where the difference sits: the app when its tree is printed, the host after the scripts.
    ResidentBreakdown::fromSmaps(appMaps, fs::canonical(TALLYVANE_APP_BINARY, ec).string())
        .report(state, "app_");
    ResidentBreakdown::fromSmaps(bareMaps, fs::canonical(TALLYVANE_BARE_SCRIPT_HOST, ec).string())
        .report(state, "bare_");
    peakRounds.report(state, BenchGates::residentMemory);
}

void BM_ColdStartVsBareContext(benchmark::State& state) {
    measureAgainstBareContext(state, Measure::StartTime);
}

void BM_ResidentMemoryVsBareContext(benchmark::State& state) {
    measureAgainstBareContext(state, Measure::ResidentMemory);
}
}  // namespace

BENCHMARK(BM_ColdStartVsBareContext)->Iterations(5)->Unit(benchmark::kMillisecond);
// Resident sizes hardly vary between runs: the fewest rounds a median is taken on.
BENCHMARK(BM_ResidentMemoryVsBareContext)->Iterations(PairedRounds::kFewest)->Unit(benchmark::kMillisecond);
