/*
 * Keeps one process-wide record of the markdown runtime and the registered parsers, and exposes it
 * to C++ callers and to JavaScript. A script passes its worklet runtime and parser worklets
 * through the functions that injectJSIBindings defines; registration returns a number, and that
 * number later finds the worklet again. The plain functions do the locking, so the JavaScript
 * functions only check and convert their arguments before calling them.
 */
#include "app/hybrid/markdown/MarkdownGlobal.h"

#include <cmath>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "platform/jshost/JSError.h"
#include "platform/jshost/JSRuntime.h"
#include "platform/jshost/Serializable.h"
#include "platform/jshost/WorkletRuntime.h"

namespace tallyvane::livemarkdown {

namespace {
// Each mutex guards the fields declared below it. No function here holds both at once, so the two
// need no locking order.
struct State {
    std::mutex runtimeMutex;  // the runtime reference is written on the JS thread, read anywhere
    std::shared_ptr<WorkletRuntime> runtime;

    std::mutex registryMutex;
    std::unordered_map<int, std::shared_ptr<Serializable>> worklets;
    int nextParserId = 1;
};

// Made at first use and kept to the end of the process: parsers may run while it exits.
State& state() {
    static auto* made = new State();
    return *made;
}

// A script may pass fewer arguments than expected. A missing one reads as an empty Value, which
// the callers then check as they would a wrong one.
Value argumentAt(const std::vector<Value>& arguments, std::size_t index) {
    return index < arguments.size() ? arguments[index] : Value();
}
}  // namespace

void setMarkdownRuntime(std::shared_ptr<WorkletRuntime> runtime) {
    std::lock_guard lock(state().runtimeMutex);
    state().runtime.swap(runtime);
    // The old runtime, if this was its last owner, goes after the lock is released.
}

std::shared_ptr<WorkletRuntime> getMarkdownRuntime() {
    std::lock_guard lock(state().runtimeMutex);
    return state().runtime;
}

int registerMarkdownWorklet(std::shared_ptr<Serializable> worklet) {
    std::lock_guard lock(state().registryMutex);
    int parserId = state().nextParserId++;
    state().worklets[parserId] = std::move(worklet);
    return parserId;
}

void unregisterMarkdownWorklet(int parserId) {
    std::lock_guard lock(state().registryMutex);
    state().worklets.erase(parserId);
}

// Returns a shared pointer, so a caller can go on using the worklet after another thread
// unregisters it. The lookup uses at(), which throws for an unknown id where operator[] would
// insert a null entry.
std::shared_ptr<Serializable> getMarkdownWorklet(int parserId) {
    std::lock_guard lock(state().registryMutex);
    return state().worklets.at(parserId);
}

void resetMarkdownState() {
    setMarkdownRuntime(nullptr);
    std::unordered_map<int, std::shared_ptr<Serializable>> worklets;
    {
        std::lock_guard lock(state().registryMutex);
        worklets.swap(state().worklets);
        state().nextParserId = 1;
    }
    // The parsers go after the lock is released.
}

void injectJSIBindings(JSRuntime& runtime) {
    // The functions capture the bare pointer and do not keep the runtime alive, so they must not
    // be called once it is gone.
    JSRuntime* owner = &runtime;
    runtime.setGlobal(
        "jsi_setMarkdownRuntime",
        runtime.makeFunction("jsi_setMarkdownRuntime", 1, [owner](const std::vector<Value>& arguments) {
            setMarkdownRuntime(WorkletRuntime::extract(*owner, argumentAt(arguments, 0)));
            return owner->undefinedValue();
        }));
    runtime.setGlobal(
        "jsi_registerMarkdownWorklet",
        runtime.makeFunction("jsi_registerMarkdownWorklet", 1, [owner](const std::vector<Value>& arguments) {
            auto worklet = Serializable::extract(*owner, argumentAt(arguments, 0));
            // Checked before registration, so a serializable of another kind never gets an id.
            if (!worklet->isWorklet())
                throw JSError("[Worklets] Provided serializable object is of an incompatible type.");
            return Value(registerMarkdownWorklet(std::move(worklet)));
        }));
    runtime.setGlobal("jsi_unregisterMarkdownWorklet",
                      runtime.makeFunction(
                          "jsi_unregisterMarkdownWorklet", 1, [owner](const std::vector<Value>& arguments) {
                              Value id = argumentAt(arguments, 0);
                              if (!id.isNumber()) throw JSError("Value is not a number");
                              // The fraction is dropped, so 3.7 unregisters parser 3. NaN,
                              // infinities and numbers outside 32 bits are ignored without an
                              // error, and so is an id that is not registered.
                              double number = std::trunc(id.asDouble());
                              // Only a 32-bit id can be registered; converting anything else is undefined.
                              if (std::isfinite(number) && number >= INT32_MIN && number <= INT32_MAX)
                                  unregisterMarkdownWorklet(static_cast<int>(number));
                              return owner->undefinedValue();
                          }));
}

}  // namespace tallyvane::livemarkdown
