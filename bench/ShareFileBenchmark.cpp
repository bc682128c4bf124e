// The share of one 200 MB file through the extension (a child process, as the system starts
// it) against std::filesystem::copy_file of the same file in a child of its own (this program,
// started with its copy step): time and peak memory. The extension streams the file; its peak memory stays
// far below the file's size.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchSteps.h"
#include "platform/foundation/ChildProcess.h"
#include "platform/foundation/FileSystem.h"

namespace fs = std::filesystem;

namespace {
using Clock = std::chrono::steady_clock;
constexpr std::size_t kFileSize = 200u << 20;

struct ChildResult {
    bool ok = false;
    double seconds = 0;
    long maxRSSKilobytes = 0;
};

// Runs the program to its end, its output read and dropped, and measures it.
ChildResult measureChild(std::vector<std::string> arguments) {
    ChildProcess::Options options;
    options.standardErrorPath = "/dev/null";
    auto start = Clock::now();
    ChildProcess::Result run = ChildProcess::run(std::move(arguments), options);
    return {run.status == 0, std::chrono::duration<double>(Clock::now() - start).count(),
            run.maxResidentKilobytes};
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
    std::string pattern = (fs::temp_directory_path() / "tallyvane-share.XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::string root = pattern;
    const std::string source = root + "/large.bin";
    const std::string items = root + "/items.json";
    bool ready =
        writeLargeFile(source) &&
        FileSystem::writeAtomically(
            items, R"({"items": [{"attachments": [{"types": ["public.file-url"], "load": {"fileURL": ")" +
                       source + R"("}}]}]})");
    double shareSeconds = 0, copySeconds = 0;
    long shareRSS = 0, copyRSS = 0;
    std::string failure = ready ? "" : "cannot write the large file";
    int runs = 0;
    for (auto _ : state) {
        if (!failure.empty()) break;
        std::string home = root + "/home" + std::to_string(runs);
        std::string copy = root + "/copy" + std::to_string(runs++);
        ChildResult shared = measureChild({TALLYVANE_EXTENSION_BINARY, "--home", home, "--share", items});
        ChildResult copied = measureChild({"/proc/self/exe", kCopyFileStep, source, copy});
        if (!shared.ok || !copied.ok) {
            failure = "the share or the copy failed";
            break;
        }
        shareSeconds += shared.seconds;
        copySeconds += copied.seconds;
        shareRSS = std::max(shareRSS, shared.maxRSSKilobytes);
        copyRSS = std::max(copyRSS, copied.maxRSSKilobytes);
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
    auto n = static_cast<double>(state.iterations());
    state.counters["share_ms"] = shareSeconds * 1e3 / n;
    state.counters["copy_file_ms"] = copySeconds * 1e3 / n;
    state.counters["share_maxrss_MB"] = static_cast<double>(shareRSS) / 1024.0;
    state.counters["copy_file_maxrss_MB"] = static_cast<double>(copyRSS) / 1024.0;
    state.counters["ratio"] = shareSeconds / copySeconds;
    state.counters["goal"] = 3.0;
}
}  // namespace

BENCHMARK(BM_ShareLargeFileVsCopyFile)->Iterations(3)->Unit(benchmark::kMillisecond);
