#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/foundation/ProgramFaultLog.h"

// Takes the program's fault log for the life of the object and keeps what is reported to it,
// then puts back the log it replaced (or none).
class ProgramFaultRecorder final : public ProgramFaultLog {
public:
    ProgramFaultRecorder() : previous_(setShared(this)) {}
    ~ProgramFaultRecorder() override { setShared(previous_); }
    ProgramFaultRecorder(const ProgramFaultRecorder&) = delete;
    ProgramFaultRecorder& operator=(const ProgramFaultRecorder&) = delete;

    void logFault(const std::string& message) override {
        std::lock_guard lock(mutex_);
        faults_.push_back(message);
    }
    std::vector<std::string> faults() const {
        std::lock_guard lock(mutex_);
        return faults_;
    }

private:
    ProgramFaultLog* previous_;
    mutable std::mutex mutex_;
    std::vector<std::string> faults_;
};
