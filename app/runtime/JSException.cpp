#include "app/runtime/JSException.h"

JSException::JSException(ScriptValue jsValue) : jsValue_(std::move(jsValue)) {}

std::string JSException::sourceName() const { return jsValue_.stringProperty("sourceURL").value_or("unknown"); }

int JSException::lineNumber() const {
    ScriptValue line = jsValue_.property("line");
    if (line.isAbsent() || line.isUndefined()) return -1;
    return line.toInt32();
}

std::string JSException::message() const { return jsValue_.toString(); }

std::optional<std::string> JSException::stackTrace() const { return jsValue_.stringProperty("stack"); }

std::string JSException::description() const {
    return message() + " at line " + std::to_string(lineNumber()) + " in " + sourceName();
}
