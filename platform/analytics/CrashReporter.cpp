#include "platform/analytics/CrashReporter.h"

namespace {
// Only the lines just before a report are useful; every log line of the app comes here.
constexpr std::size_t kMaximumCustomLogs = 1000;
}  // namespace

CrashReporter& CrashReporter::shared() {
    static auto* reporter = new CrashReporter();  // logged to from background threads until exit
    return *reporter;
}

void CrashReporter::setUserID(const std::string& userID) {
    std::lock_guard lock(mutex_);
    userID_ = userID;
}

void CrashReporter::recordExceptionModel(const ExceptionModel& exception) {
    std::lock_guard lock(mutex_);
    reports_.push_back(exception);
}

void CrashReporter::log(const std::string& line) {
    std::lock_guard lock(mutex_);
    logs_.push_back(line);
    if (logs_.size() > kMaximumCustomLogs) logs_.pop_front();
}

std::string CrashReporter::userID() const {
    std::lock_guard lock(mutex_);
    return userID_;
}

std::vector<ExceptionModel> CrashReporter::exceptionReports() const {
    std::lock_guard lock(mutex_);
    return reports_;
}

std::vector<std::string> CrashReporter::customLogs() const {
    std::lock_guard lock(mutex_);
    return {logs_.begin(), logs_.end()};
}

void CrashReporter::reset() {
    std::lock_guard lock(mutex_);
    userID_.clear();
    reports_.clear();
    logs_.clear();
}
