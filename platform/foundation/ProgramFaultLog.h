#pragma once

#include <string>

#include "platform/foundation/SharedImplementation.h"

// Where a program's faults are logged besides standard error: the app's log, which sets itself
// here when it loads (as an alert, masked and synced as every alert is). A program without one
// (the share extension, the platform's tests) has its faults on standard error alone.
class ProgramFaultLog : public SharedImplementation<ProgramFaultLog> {
public:
    virtual ~ProgramFaultLog() = default;
    virtual void logFault(const std::string& message) = 0;
};
