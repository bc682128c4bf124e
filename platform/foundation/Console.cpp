#include "platform/foundation/Console.h"

#include <cstdio>
#include <mutex>

namespace {
std::mutex consoleMutex;
std::vector<std::string>& recorded() {
    static auto* lines = new std::vector<std::string>();
    return *lines;
}
// Enough for any test; a long-running app must not grow without bound.
constexpr std::size_t kMaximumRecorded = 5000;

Console::Output& output() {
    static auto* installed = new Console::Output();
    return *installed;
}
}  // namespace

void Console::print(const std::string& line) {
    Output handOver;
    {
        std::lock_guard lock(consoleMutex);
        auto& lines = recorded();
        if (lines.size() >= kMaximumRecorded) lines.erase(lines.begin());
        lines.push_back(line);
        handOver = output();
        if (!handOver) {
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        }
    }
    // Outside the lock: the log it goes to has locks of its own.
    if (handOver) handOver(line);
}

void Console::setOutput(Output installed) {
    std::lock_guard lock(consoleMutex);
    output() = std::move(installed);
}

std::vector<std::string> Console::lines() {
    std::lock_guard lock(consoleMutex);
    return recorded();
}

void Console::reset() {
    std::lock_guard lock(consoleMutex);
    recorded().clear();
}
