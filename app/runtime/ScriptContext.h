#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app/runtime/ScriptValue.h"
#include "platform/foundation/Value.h"
#include "platform/jshost/JSNativeState.h"

struct OpaqueJSContext;
struct OpaqueJSContextGroup;
class ScriptArguments;

// A JavaScriptCore context, and the only place besides ScriptValue that speaks the engine's
// C interface: the classic scripts' context (create) and the new app's host contexts
// (createInOwnGroup). The engine has no context-wide exception handler: every evaluation and
// every call made from native code reports its exception here, and the handler decides what
// follows. A context is used only on its owning thread: the main thread for the classic one,
// the thread that made it for the others.
class ScriptContext {
public:
    using ExceptionHandler = std::function<void(const ScriptValue& exception)>;
    using HostFunction = std::function<ScriptValue(const ScriptArguments& arguments)>;

    // Contexts are never deleted: release() gives the engine context back, after which the
    // handles that still point here become inert instead of dangling.
    static ScriptContext* create();
    // A context in a context group of its own, owned by the calling thread, or usable from any
    // thread when its users take turns (the engine locks each call; they lock whole tasks).
    static ScriptContext* createInOwnGroup(bool anyThread = false);
    void release();
    bool isOwningThread() const;
    bool isAlive() const { return context_ != nullptr; }
    OpaqueJSContext* ref() const { return context_; }

    void setExceptionHandler(ExceptionHandler handler) { exceptionHandler_ = std::move(handler); }
    const ExceptionHandler& exceptionHandler() const { return exceptionHandler_; }
    void reportException(const OpaqueJSValue* exception);

    // Evaluates text with the source URL naming it in errors and stacks; absent when it
    // threw (the exception has then been reported).
    ScriptValue evaluate(std::string_view text, std::string_view sourceURL);

    // A global property holding a native function: not writable, not enumerable, not
    // configurable. A C++ exception thrown by the function never reaches the engine.
    void defineGlobalFunction(const std::string& name, HostFunction function);
    // A native function object. A JSError (platform/jshost/JSError.h) thrown by the function
    // becomes a script Error with its message, thrown at the caller.
    // Its "length" is the declared parameter count.
    ScriptValue makeFunction(const std::string& name, HostFunction function, unsigned parameterCount = 0);
    // A plain object owning the state until the collector takes the object.
    ScriptValue makeObject(std::shared_ptr<JSNativeState> state);
    // The same, inheriting from the prototype.
    ScriptValue makeObject(std::shared_ptr<JSNativeState> state, const ScriptValue& prototype);
    // Tells the collector that native memory of this size hangs from the context's objects,
    // so that it collects sooner.
    void reportExtraMemory(std::size_t bytes);
    // The state an object made by makeObject owns; nullptr for any other value.
    static std::shared_ptr<JSNativeState> nativeState(const ScriptValue& value);
    ScriptValue globalObject();
    // new Error(message).
    ScriptValue makeError(const std::string& message);

    // Handles of values the collector never takes: they ask the engine for no protection
    // (ScriptValue), and all but numbers are made without entering the engine.
    ScriptValue undefinedValue();
    ScriptValue nullValue();
    ScriptValue boolean(bool value);
    ScriptValue number(double value);
    ScriptValue string(std::string_view text);
    // The engine's standard conversion of a native value: dictionaries become objects,
    // arrays arrays, null null; a wrapped script value is itself; data becomes null.
    ScriptValue fromValue(const Value& value);
    // A Float64Array of `count` numbers over native memory, which native code reads and writes
    // through `*numbers` without entering the engine; the memory goes with the array, so use it
    // only while a handle keeps the array. Absent when the engine makes none.
    ScriptValue makeSharedNumbers(std::size_t count, double** numbers);
    // JSON.parse of the text; absent when it is not JSON.
    ScriptValue parseJSON(std::string_view text);

    // Number of owned handles alive for this context (debugging and tests).
    long liveHandles() const { return liveHandles_; }

private:
    friend class ScriptValue;
    ScriptContext() = default;
    void makeImmediates();

    OpaqueJSContext* context_ = nullptr;
    const OpaqueJSContextGroup* group_ = nullptr;  // owned when the context has a group of its own
    std::optional<std::thread::id> owner_;         // none: the main run loop's thread
    bool anyThread_ = false;
    ExceptionHandler exceptionHandler_;
    long liveHandles_ = 0;
    const OpaqueJSValue* undefined_ = nullptr;
    const OpaqueJSValue* null_ = nullptr;
    const OpaqueJSValue* true_ = nullptr;
    const OpaqueJSValue* false_ = nullptr;
};
