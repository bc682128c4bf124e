/*
 * Reads the place, message and stack of a script exception from the properties of the thrown
 * value, and turns the stack text into crash-report frames. The simple accessors ask the value at
 * each call, while the frames are parsed once and kept. Parsing also updates method_, so the
 * function name is meaningful only after crashReportStackTrace() has run.
 */
#include "app/runtime/JSException.h"

#include <cctype>
#include <cstdint>

#include "app/runtime/DAVOLogManager.h"

namespace {
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        // At the last part `end` is npos, and the oversized length makes substr take all that is
        // left. Empty parts are kept: "a::b" gives "a", "" and "b".
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Leading decimal digits after optional blanks and sign, as a text's integer value reads
// them; 0 when there are none.
std::int64_t integerValue(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        if (value > (INT64_MAX - 9) / 10) break;  // stays in range; a stack line is never this long
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}
}  // namespace

JSException::JSException(ScriptValue jsValue) : jsValue_(std::move(jsValue)) {}

std::string JSException::sourceName() const {
    return jsValue_.stringProperty("sourceURL").value_or("unknown");
}

int JSException::lineNumber() const {
    ScriptValue line = jsValue_.property("line");
    if (line.isAbsent() || line.isUndefined()) return -1;
    return line.toInt32();
}

std::string JSException::message() const {
    return jsValue_.toString();
}

std::optional<std::string> JSException::stackTrace() const {
    return jsValue_.stringProperty("stack");
}

std::string JSException::place() const {
    return "line " + std::to_string(lineNumber()) + " in " + sourceName();
}

std::string JSException::description() const {
    return message() + " at " + place();
}

const std::vector<StackFrame>& JSException::crashReportStackTrace() {
    if (frames_) return *frames_;
    // Created before parsing because parseStackLine() appends to it; it also makes an empty stack
    // count as parsed, so its log line is not repeated.
    frames_.emplace();
    std::string stack = stackTrace().value_or("");
    if (stack.empty()) {
        DAVOLogManager::logInfo("Invalid javascript stackTrace");
        return *frames_;
    }
    for (const auto& line : split(stack, '\n')) parseStackLine(line);
    return *frames_;
}

void JSException::parseStackLine(const std::string& line) {
    if (line.empty()) {
        DAVOLogManager::logInfo("Invalid javascript stackTrace");
        return;
    }
    // "[native code]" entries carry no place in the scripts.
    if (line.size() >= 5 && line.compare(line.size() - 5, 5, "code]") == 0) return;
    std::string place = line;
    // For "render@app/main.js:72:15" the name is "render" and the frame gets "app/main.js" and 72;
    // the column is dropped. A line without "@" takes the name of the line before it, or the
    // initial "unknown". Native entries have returned by now, so their names never reach method_.
    if (auto at = line.find('@'); at != std::string::npos) {
        method_ = line.substr(0, at);
        place = line.substr(at + 1);
    }
    auto parts = split(place, ':');
    if (parts.size() < 2) {
        DAVOLogManager::logInfo("Invalid javascript stackTrace: " + line);
        return;
    }
    frames_->push_back(StackFrame{method_, parts[0], integerValue(parts[1])});
}
