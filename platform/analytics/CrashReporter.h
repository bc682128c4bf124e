#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/analytics/ExceptionModel.h"

// The crash-reporting half of the analytics SDK, as a recorder: it keeps the user id, the
// non-fatal exception reports and the custom log lines it is given, so that they can be read
// back. Thread-safe: log lines arrive from any queue.
class CrashReporter {
public:
    static CrashReporter& shared();

    void setUserID(const std::string& userID);
    void recordExceptionModel(const ExceptionModel& exception);
    // A custom log line that goes with the next report.
    void log(const std::string& line);

    std::string userID() const;
    std::vector<ExceptionModel> exceptionReports() const;
    // The kept custom log lines, oldest first.
    std::vector<std::string> customLogs() const;

    // Forgets everything recorded (tests).
    void reset();

private:
    CrashReporter() = default;

    mutable std::mutex mutex_;
    std::string userID_;
    std::vector<ExceptionModel> reports_;
    std::deque<std::string> logs_;
};
