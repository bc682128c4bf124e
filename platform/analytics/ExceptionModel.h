#pragma once

#include <string>
#include <vector>

#include "platform/analytics/StackFrame.h"

// A non-fatal exception report: what failed, why, and the stack it failed on.
struct ExceptionModel {
    std::string name;
    std::string reason;
    std::vector<StackFrame> stackTrace;
};
