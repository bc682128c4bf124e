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
}  // namespace

void Console::print(const std::string& line) {
    std::lock_guard lock(consoleMutex);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    auto& lines = recorded();
    if (lines.size() >= kMaximumRecorded) lines.erase(lines.begin());
    lines.push_back(line);
}

std::vector<std::string> Console::lines() {
    std::lock_guard lock(consoleMutex);
    return recorded();
}

void Console::reset() {
    std::lock_guard lock(consoleMutex);
    recorded().clear();
}
