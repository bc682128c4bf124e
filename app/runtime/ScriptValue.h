#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Value.h"

struct OpaqueJSValue;
class ScriptContext;

// A handle to a value of the classic scripts' context. An owned handle protects the value
// from the collector while it is held; a borrowed handle (the arguments of a call into
// native code, which the engine keeps alive for the call) does not, and every copy or move
// of one makes an owned handle. A default handle holds nothing ("absent"), which converts
// like undefined. An owned handle of undefined, null, a boolean or a number, which the
// collector never takes, counts as any other but asks the engine for no protection (immediate),
// nor does any copy of it. Used only on its context's owning thread (ScriptContext).
class ScriptValue {
public:
    ScriptValue() = default;
    ScriptValue(ScriptContext* context, const OpaqueJSValue* value);  // owned
    static ScriptValue borrow(ScriptContext* context, const OpaqueJSValue* value);
    // An owned handle of undefined, null, a boolean or a number (never anything else).
    static ScriptValue immediate(ScriptContext* context, const OpaqueJSValue* value);
    // Makes this (absent) handle borrow a value in place: the argument slots of a call.
    void setBorrowed(ScriptContext* context, const OpaqueJSValue* value) {
        context_ = context;
        value_ = value;
    }

    ScriptValue(const ScriptValue& other);
    ScriptValue(ScriptValue&& other) noexcept;
    ScriptValue& operator=(const ScriptValue& other);
    ScriptValue& operator=(ScriptValue&& other) noexcept;
    ~ScriptValue() {
        if (owned_) unprotect();  // inline: argument handles own nothing
    }

    bool isAbsent() const { return value_ == nullptr; }
    ScriptContext* context() const { return context_; }
    const OpaqueJSValue* ref() const { return value_; }
    bool isSameValue(const ScriptValue& other) const { return value_ == other.value_; }

    // The engine's kind tests; all false for an absent value.
    bool isUndefined() const;
    bool isNull() const;
    bool isBoolean() const;
    bool isNumber() const;
    bool isString() const;
    bool isObject() const;
    bool isArray() const;
    bool isCallable() const;

    // The engine's conversions (ToNumber, ToBoolean, ToString); an absent value converts as
    // undefined. A conversion that throws gives NaN, false or "" and is not reported.
    double toDouble() const;
    bool toBool() const;
    std::string toString() const;
    std::int32_t toInt32() const;    // ECMAScript ToInt32
    std::uint32_t toUInt32() const;  // ECMAScript ToUint32

    // A property of an object value; absent when it is not an object or reading threw.
    ScriptValue property(const std::string& name) const;
    // The property's text, when the property exists and is not undefined.
    std::optional<std::string> stringProperty(const std::string& name) const;
    // The elements an array holds, in index order; holes are skipped. Never walks the length
    // the array claims, which a script can set to 2^32-1 at no cost. Empty for a non-array.
    std::vector<ScriptValue> arrayElements() const;

    // Sets a property of an object value; false when it is not an object or the set threw.
    bool setProperty(const std::string& name, const ScriptValue& value) const;

    // The whole value as a native one: objects become dictionaries (own enumerable
    // properties), arrays arrays, undefined and null null; functions stay script values,
    // carried (toWrappedValue). Cycles and depth past 512 become null.
    Value toValue() const;

    // Calls the value as a function with no `this`. An exception goes to the context's
    // exception handler and the answer is absent; so is calling a non-function.
    ScriptValue call(const std::vector<ScriptValue>& arguments) const;
    // The same with `this` bound to an object (an absent or non-object one binds none).
    ScriptValue callAsMethod(const ScriptValue& thisValue, const std::vector<ScriptValue>& arguments) const;
    // `new` with the value as the constructor; absent, reported like a call, when it threw
    // or is no constructor.
    ScriptValue construct(const std::vector<ScriptValue>& arguments) const;
    // Calls the value, which must be a function, with no `this`, keeping no handle of what it
    // answers; false when it threw (reported as by call).
    bool callDiscardingResult(const std::vector<ScriptValue>& arguments) const;

    // The script value carried inside a dynamic Value, and back.
    Value toWrappedValue() const&;
    // The same, handing this handle's protection to the carrier instead of protecting anew.
    Value toWrappedValue() &&;
    static ScriptValue fromWrappedValue(const Value& value);
    // The handle carried inside the Value, held for as long as the Value holds it; nullptr
    // when it carries none. Lets a call use the value without a handle of its own.
    static const ScriptValue* wrappedIn(const Value& value);

private:
    void protect();
    void unprotect();

    ScriptContext* context_ = nullptr;
    const OpaqueJSValue* value_ = nullptr;
    bool owned_ = false;
    bool immediate_ = false;
};
