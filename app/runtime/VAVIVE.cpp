/*
 * Carries values between native code and scripts. New script values are made in the context that
 * context() fetches from DAVO on each call; while there is none, the constants, the makers and
 * evaluateScript return a default-constructed ScriptValue instead. Conversions out of script and
 * the kind tests ask the value itself, so they do not go through context().
 */
#include "app/runtime/VAVIVE.h"

#include "app/runtime/DAVO.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/JSONText.h"

namespace {
ScriptContext* context() {
    return DAVO::instance().ctx();
}
}  // namespace

ScriptValue VAVIVE::jsUndefined() {
    return context() ? context()->undefinedValue() : ScriptValue();
}
ScriptValue VAVIVE::jsNull() {
    return context() ? context()->nullValue() : ScriptValue();
}
ScriptValue VAVIVE::jsTrue() {
    return context() ? context()->boolean(true) : ScriptValue();
}
ScriptValue VAVIVE::jsFalse() {
    return context() ? context()->boolean(false) : ScriptValue();
}

ScriptValue VAVIVE::callFunction(const ScriptValue& function) {
    return callFunction(function, {});
}

ScriptValue VAVIVE::callFunction(const ScriptValue& function, const std::vector<Value>& arguments) {
    // An absent, null or undefined function is skipped without a log line, so handlers can pass on
    // an optional callback unchecked; only other values that cannot be called are logged.
    if (jsValueIsNull(function) || jsValueIsUndefined(function)) return jsNull();
    if (!function.isCallable()) {
        DAVOLogManager::logInfo(
            "[VAVIVE] callFunction was given a value that is not a function, nothing called");
        return jsNull();
    }
    // The arguments are converted in the function's own context rather than the one from
    // context(), so they belong together with the function that receives them.
    ScriptContext* ctx = function.context();
    std::vector<ScriptValue> converted;
    converted.reserve(arguments.size());
    for (const Value& argument : arguments) converted.push_back(ctx->fromValue(argument));
    return function.call(converted);
}

// The result is 64 bits wide but comes from a 32-bit conversion, so it is at most 4294967295.
std::uint64_t VAVIVE::unsignedIntegerWithJSValue(const ScriptValue& value) {
    return value.toUInt32();
}
double VAVIVE::doubleWithJSValue(const ScriptValue& value) {
    return value.toDouble();
}
std::string VAVIVE::NSStringWithJSValue(const ScriptValue& value) {
    return value.toString();
}
bool VAVIVE::boolWithJSValue(const ScriptValue& value) {
    return value.toBool();
}

// Goes through the value's text, which is parsed as JSON, so a script has to pass JSON text here
// rather than a plain object.
std::optional<Value> VAVIVE::dictionaryWithJSValue(const ScriptValue& value) {
    return JSONText::kg_JSONObject(value.toString());
}

ScriptValue VAVIVE::jsValueWithNSString(const Value& value) {
    return context() ? context()->fromValue(value) : ScriptValue();
}
ScriptValue VAVIVE::jsValueWithDouble(double value) {
    return context() ? context()->number(value) : ScriptValue();
}

// Keeps only the low 32 bits, in step with unsignedIntegerWithJSValue: 4294967301 becomes 5.
ScriptValue VAVIVE::jsValueWithUnsignedInteger(std::uint64_t value) {
    return jsValueWithDouble(static_cast<double>(static_cast<std::uint32_t>(value)));
}

ScriptValue VAVIVE::jsValueWithBool(bool value) {
    return context() ? context()->boolean(value) : ScriptValue();
}

ScriptValue VAVIVE::jsValueWithDictionary(const Value& dictionary) {
    return context() ? context()->fromValue(dictionary) : ScriptValue();
}

// An absent value counts as null here and is ruled out in jsValueIsUndefined, so the undefined
// test is true only for a value that is really there.
bool VAVIVE::jsValueIsNull(const ScriptValue& value) {
    return value.isAbsent() || value.isNull();
}
bool VAVIVE::jsValueIsUndefined(const ScriptValue& value) {
    return !value.isAbsent() && value.isUndefined();
}
bool VAVIVE::jsValueIsNumber(const ScriptValue& value) {
    return value.isNumber();
}
bool VAVIVE::jsValueIsString(const ScriptValue& value) {
    return value.isString();
}
bool VAVIVE::jsValueIsObject(const ScriptValue& value) {
    return value.isObject();
}

// Searching backwards from position 0 can match only at the very start, so this asks whether the
// object's text begins with "function".
bool VAVIVE::jsValueIsFunction(const ScriptValue& value) {
    return value.isObject() && value.toString().rfind("function", 0) == 0;
}

ScriptValue VAVIVE::evaluateScript(const std::string& script, const std::string& scriptName) {
    return context() ? context()->evaluate(script, scriptName) : ScriptValue();
}
