// The share of one 200 MB file through the extension (a child process, as the system starts
// it) against std::filesystem::copy_file of the same file in a small child of its own
// (bench/coldstart/CopyFile.cpp), which syncs the copy's data and its folder before it ends as
// the share does before it answers: time and peak memory. The extension streams the file; its peak
// memory stays far below the file's size. Both are started through the resident-peak launcher
// for their own peaks; its start, under a millisecond, weighs on both sides alike against the
// hundreds that the file takes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchGates.h"
#include "bench/PairedRounds.h"
#include "bench/ResidentPeakLaunch.h"
#include "platform/foundation/ChildProcess.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/FolderHandle.h"

namespace fs = std::filesystem;

namespace {
using Clock = std::chrono::steady_clock;
constexpr std::size_t kFileSize = 200u << 20;

struct ChildResult {
    bool ok = false;
    double seconds = 0;
    double peakKilobytes = 0;
};

// Runs the program to its end, its output read and dropped, and measures it.
ChildResult measureChild(const ResidentPeakLaunch& launch, std::vector<std::string> program) {
    ChildProcess::Options options;
    options.standardErrorPath = "/dev/null";
    auto start = Clock::now();
    ChildProcess::Result run = ChildProcess::run(launch.command(std::move(program)), options);
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::optional<long> peak = launch.peakKilobytes();
    return {run.status == 0 && peak, seconds, static_cast<double>(peak.value_or(0))};
}

bool writeLargeFile(const std::string& path) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::string chunk(1 << 20, '\0');
    for (std::size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>(i * 31);
    bool ok = true;
    for (std::size_t written = 0; ok && written < kFileSize; written += chunk.size()) {
        ok = write(fd, chunk.data(), chunk.size()) == static_cast<ssize_t>(chunk.size());
    }
    return close(fd) == 0 && ok;
}

void BM_ShareLargeFileVsCopyFile(benchmark::State& state) {
    auto made = FolderHandle::makeUniqueFolderIn(fs::temp_directory_path().string(), "tallyvane-share.");
    if (!made) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::string root = *made;
    const std::string source = root + "/large.bin";
    const std::string items = root + "/items.json";
    bool ready =
        writeLargeFile(source) &&
        FileSystem::writeAtomically(
            items, R"({"items": [{"attachments": [{"types": ["public.file-url"], "load": {"fileURL": ")" +
                       source + R"("}}]}]})");
    const ResidentPeakLaunch launch(root + "/peak");
    PairedRounds rounds;
    std::vector<double> shareSeconds, copySeconds, sharePeak, copyPeak;
    std::string failure = ready ? "" : "cannot write the large file";
    int runs = 0;
    for (auto _ : state) {
        if (!failure.empty()) break;
        std::string home = root + "/home" + std::to_string(runs);
        std::string copy = root + "/copy" + std::to_string(runs++);
        ChildResult shared =
            measureChild(launch, {TALLYVANE_EXTENSION_BINARY, "--home", home, "--share", items});
        ChildResult copied = measureChild(launch, {TALLYVANE_COPY_FILE, source, copy});
        if (!shared.ok || !copied.ok) {
            failure = "the share or the copy failed, or the launcher did not report its peak";
            break;
        }
        rounds.add(shared.seconds, copied.seconds);
        shareSeconds.push_back(shared.seconds);
        copySeconds.push_back(copied.seconds);
        sharePeak.push_back(shared.peakKilobytes);
        copyPeak.push_back(copied.peakKilobytes);
        std::error_code ec;
        fs::remove_all(home, ec);
        fs::remove(copy, ec);
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    if (!failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    state.counters["share_ms"] = PairedRounds::medianOf(shareSeconds) * 1e3;
    state.counters["copy_file_ms"] = PairedRounds::medianOf(copySeconds) * 1e3;
    state.counters["share_maxrss_MB"] = PairedRounds::medianOf(sharePeak) / 1024.0;
    state.counters["copy_file_maxrss_MB"] = PairedRounds::medianOf(copyPeak) / 1024.0;
    rounds.report(state, BenchGates::shareLargeFile);
}
}  // namespace

BENCHMARK(BM_ShareLargeFileVsCopyFile)->Iterations(PairedRounds::kFewest)->Unit(benchmark::kMillisecond);
