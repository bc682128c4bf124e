/*
 * Writes a line numbered by process id and a running counter into the log, then finds it again in
 * a copy of the buffer and takes what follows it. Both linesSince and countSince go through
 * linesIn, so a mark that is gone fails the test either way.
 */
#include "tests/support/LogMark.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>

#include "app/runtime/DAVOLogManager.h"

namespace {
std::atomic<int> markCounter{0};
constexpr std::size_t kTimestampLength = 20;  // "yyyy-MM-dd HH:mm:ss "
}  // namespace

LogMark::LogMark()
    : line_("--- log mark " + std::to_string(getpid()) + "." + std::to_string(markCounter++) + " ---") {
    DAVOLogManager::logInfoWithoutSyncingWithServer(line_);
}

std::vector<std::string> LogMark::linesSince() const {
    return linesIn(DAVOLogManager::logs());
}

std::vector<std::string> LogMark::linesIn(const std::vector<std::string>& log) const {
    std::vector<std::string> lines;
    bool started = false;
    for (const auto& line : log) {
        std::string text = line.size() > kTimestampLength ? line.substr(kTimestampLength) : line;
        // Everything up to and including the mark's own line is dropped; collecting starts with
        // the line after it.
        if (!started) {
            started = text.find(line_) != std::string::npos;
            continue;
        }
        lines.push_back(std::move(text));
    }
    if (!started)
        ADD_FAILURE() << "the log holds no " << line_ << ": more lines were written since than it keeps";
    return lines;
}

int LogMark::countSince(const std::string& text) const {
    int count = 0;
    for (const auto& line : linesSince()) count += line.find(text) != std::string::npos;
    return count;
}
