#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"
#include "platform/jshost/JSNativeState.h"

// The host's script engine: one context in a group of its own, used only on the thread that
// made it (the host's JS thread), or, made for any thread, from any thread one at a time (the
// caller serialises; worklet runtimes). The runtime layer implements it and makes them
// (JSRuntimeFactory), so the host never sees the engine itself.
//
// Values cross as `Value`: script objects become dictionaries, arrays arrays, undefined and
// null null; functions, promises and errors stay script values carried inside a Value (kind
// Script). Such a carried value belongs to this runtime and its thread: keep it there, and drop
// it before the runtime goes.
class JSRuntime {
public:
    // Arguments as converted above; the answer goes back the same way. Throwing JSError throws
    // a script Error at the caller; any other exception is logged and answers undefined.
    using HostFunction = std::function<Value(const std::vector<Value>& arguments)>;
    // The same, also given the object the function was called on, as a carried script value
    // (null when none).
    using MethodFunction = std::function<Value(const Value& thisValue, const std::vector<Value>& arguments)>;
    enum class Threading { OwningThread, AnyThread };

    virtual ~JSRuntime() = default;

    // A new runtime owned by the calling thread (or usable from any), or nullptr when nothing
    // makes them (JSRuntimeFactory unset, reported as a fault).
    static std::unique_ptr<JSRuntime> make(Threading threading = Threading::OwningThread);

    // Runs script text; false when it threw, with the error's text in `error`.
    virtual bool evaluate(const std::string& source, const std::string& sourceURL, std::string* error) = 0;
    // Runs script text and answers its completion value; null when it threw, with the error's
    // text in `error`.
    virtual Value evaluateValue(const std::string& source, const std::string& sourceURL,
                                std::string* error) = 0;

    virtual Value global(const std::string& name) = 0;
    // Dictionaries become new objects (carried values inside them are themselves).
    virtual void setGlobal(const std::string& name, const Value& value) = 0;
    virtual Value property(const Value& object, const std::string& name) = 0;
    virtual void setProperty(const Value& object, const std::string& name, const Value& value) = 0;

    // A native function with this name and declared parameter count.
    virtual Value makeFunction(const std::string& name, unsigned parameterCount, HostFunction function) = 0;
    virtual Value makeMethod(const std::string& name, unsigned parameterCount, MethodFunction function) = 0;
    // Script undefined, which a Value cannot hold (Value() is null): what a function answers
    // that returns nothing.
    virtual Value undefinedValue() = 0;
    // A script Error with the message.
    virtual Value makeError(const std::string& message) = 0;
    // A function answering, at every call, a new pending Promise made with the global "Promise"
    // (or, when `function` throws, the throw as for makeFunction). The call first runs
    // `function` with the arguments and the number the runtime keeps its promise under until
    // settlePromise settles it. When `function` answers a text instead of an empty one, there
    // is nothing to settle: the call answers a promise rejected with an Error of that text. The
    // pending promises are kept by the scripts themselves, so a call and its settling hold no
    // native handles.
    using PromiseFunction =
        std::function<std::string(std::uint64_t promise, const std::vector<Value>& arguments)>;
    virtual Value makePromiseFunction(const std::string& name, unsigned parameterCount,
                                      PromiseFunction function) = 0;
    // Fulfils the promise kept under the number with the value, or rejects it with the value,
    // and forgets it; one settled already, or not made yet, is left alone. The promise is made
    // once its function's `function` has returned: settle it from a later task.
    virtual void settlePromise(std::uint64_t promise, bool fulfilled, const Value& value) = 0;
    // Calls a function with no `this`; a throw answers null with the error's text in `error`.
    virtual Value call(const Value& function, const std::vector<Value>& arguments,
                       std::string* error = nullptr) = 0;
    // Calls a function with `this` bound to the object. An object it answers stays a carried
    // script value (a promise keeps its identity), as does what construct makes.
    virtual Value callAsMethod(const Value& function, const Value& thisValue,
                               const std::vector<Value>& arguments, std::string* error = nullptr) = 0;
    // `new constructor(arguments...)`; a throw answers null with the error's text in `error`.
    virtual Value construct(const Value& constructor, const std::vector<Value>& arguments,
                            std::string* error = nullptr) = 0;
    virtual bool isFunction(const Value& value) = 0;

    // A new plain object that owns the state; it converts to a carried script value, so it
    // keeps its identity when it crosses as an argument or a result.
    virtual Value makeObject(std::shared_ptr<JSNativeState> state) = 0;
    // The same, inheriting from the prototype (an object of this runtime).
    virtual Value makeObject(std::shared_ptr<JSNativeState> state, const Value& prototype) = 0;
    // Tells the engine's collector that native memory of this size hangs from its objects.
    virtual void reportExternalMemory(std::size_t bytes) = 0;
    // The state an object of this runtime owns, or nullptr for any other value.
    virtual std::shared_ptr<JSNativeState> nativeState(const Value& value) = 0;
};
