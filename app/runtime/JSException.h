#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/runtime/ScriptValue.h"
#include "platform/analytics/StackFrame.h"

// A script exception as the crash records read it. Main thread only.
class JSException {
public:
    explicit JSException(ScriptValue jsValue);

    const ScriptValue& jsValue() const { return jsValue_; }
    const std::string& method() const { return method_; }
    void setMethod(std::string method) { method_ = std::move(method); }

    // "sourceURL" of the value; "unknown" when it has none.
    std::string sourceName() const;
    // "line" of the value as a 32-bit integer; -1 when there is none.
    int lineNumber() const;
    // The value's own text ("TypeError: x is not a function").
    std::string message() const;
    // "stack" of the value, when there is one.
    std::optional<std::string> stackTrace() const;
    // Where it was thrown: "line 72 in app/main.js".
    std::string place() const;
    // The message at its place.
    std::string description() const;

    // The stack as crash-report frames, parsed on first use and kept. Parsing also sets
    // `method` to the function name of the last stack line that names one.
    const std::vector<StackFrame>& crashReportStackTrace();
    const std::string& lastMeaningfulFunctionNameFromStackTrace() const { return method_; }

private:
    void parseStackLine(const std::string& line);

    ScriptValue jsValue_;
    std::string method_ = "unknown";
    std::optional<std::vector<StackFrame>> frames_;
};
