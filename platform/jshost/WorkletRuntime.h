#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/jshost/JSNativeState.h"
#include "platform/jshost/JSRuntime.h"

class Serializable;

// A separate script runtime in which worklets run: a context of its own, called synchronously
// on whichever thread asks, one caller at a time. The bundle makes one with the global function
// "__workletsCreateRuntime" and holds it as a handle (an object owning this state).
class WorkletRuntime : public JSNativeState {
public:
    explicit WorkletRuntime(std::string name);
    ~WorkletRuntime() override;

    const std::string& name() const { return name_; }

    // Runs the task with the runtime on the calling thread, holding the runtime's lock, so that
    // tasks from several threads never run in it at the same time. Every value of the runtime
    // the task makes must be dropped before it returns. False when no engine could be made.
    bool runGuarded(const std::function<void(JSRuntime& runtime)>& task);

    // Inside runGuarded: the worklet as a function of this runtime, made from its source the
    // first time and kept. Null, with the reason in `error`, when the source gives no function.
    Value materialise(JSRuntime& runtime, const Serializable& worklet, std::string* error);

    // The worklet runtime a handle of `runtime` carries; throws JSError for any other value.
    static std::shared_ptr<WorkletRuntime> extract(JSRuntime& runtime, const Value& value);

    // Defines "__workletsCreateRuntime(name)" and "__workletsMakeSerializable(value)" on the
    // runtime's global object.
    static void installHostFunctions(JSRuntime& runtime);

private:
    std::string name_;
    std::mutex mutex_;
    std::unique_ptr<JSRuntime> runtime_;
    std::map<std::uint64_t, Value> functions_;  // materialised worklets by serializable
};
