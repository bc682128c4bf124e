#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/runtime/ScriptValue.h"
#include "platform/foundation/Value.h"

// Conversions between script values and native ones, the four constants, kind tests,
// calls into script functions and evaluation of script text. Every value is made in the
// runtime's one context (DAVO::instance().ctx()). Main thread only.
class VAVIVE {
public:
    static ScriptValue jsUndefined();
    static ScriptValue jsNull();
    static ScriptValue jsTrue();
    static ScriptValue jsFalse();

    static ScriptValue callFunction(const ScriptValue& function);
    // Arguments are native values; a script value travels wrapped (ScriptValue::toWrappedValue).
    static ScriptValue callFunction(const ScriptValue& function, const std::vector<Value>& arguments);

    static std::uint64_t unsignedIntegerWithJSValue(const ScriptValue& value);
    static double doubleWithJSValue(const ScriptValue& value);
    static std::string NSStringWithJSValue(const ScriptValue& value);
    static bool boolWithJSValue(const ScriptValue& value);
    static std::optional<Value> dictionaryWithJSValue(const ScriptValue& value);

    static ScriptValue jsValueWithNSString(const Value& value);
    static ScriptValue jsValueWithDouble(double value);
    static ScriptValue jsValueWithUnsignedInteger(std::uint64_t value);
    static ScriptValue jsValueWithBool(bool value);
    static ScriptValue jsValueWithDictionary(const Value& dictionary);

    static bool jsValueIsNull(const ScriptValue& value);
    static bool jsValueIsUndefined(const ScriptValue& value);
    static bool jsValueIsNumber(const ScriptValue& value);
    static bool jsValueIsString(const ScriptValue& value);
    static bool jsValueIsObject(const ScriptValue& value);
    static bool jsValueIsFunction(const ScriptValue& value);

    static ScriptValue evaluateScript(const std::string& script, const std::string& scriptName);
};
