/*
 * Keeps a script runtime behind a mutex and turns worklet source text into functions of it. Two
 * global functions serve the calling script: one makes a handle that owns a new runtime, the other
 * captures a function's source text in a serializable. Native code gets the runtime back from the
 * handle with extract, enters it through runGuarded and calls materialise inside that task, since
 * the lock also protects the function cache.
 */
#include "platform/jshost/WorkletRuntime.h"

#include "platform/jshost/JSError.h"
#include "platform/jshost/Serializable.h"

WorkletRuntime::WorkletRuntime(std::string name)
    : name_(std::move(name)), runtime_(JSRuntime::make(JSRuntime::Threading::AnyThread)) {}

WorkletRuntime::~WorkletRuntime() {
    std::lock_guard lock(mutex_);
    functions_.clear();  // values of the runtime go before it
    runtime_.reset();
}

bool WorkletRuntime::runGuarded(const std::function<void(JSRuntime& runtime)>& task) {
    // The mutex is not recursive: a task must not call runGuarded on the same runtime again.
    std::lock_guard lock(mutex_);
    if (!runtime_) return false;
    task(*runtime_);
    return true;
}

Value WorkletRuntime::materialise(JSRuntime& runtime, const Serializable& worklet, std::string* error) {
    if (auto it = functions_.find(worklet.identifier()); it != functions_.end()) return it->second;
    std::string failure;
    // The parentheses make the source an expression that yields the function, and the newline
    // keeps a trailing line comment from swallowing the closing one.
    Value function = runtime.evaluateValue("(" + worklet.source() + "\n)", "worklet:" + name_, &failure);
    if (!runtime.isFunction(function)) {
        if (error) *error = failure.empty() ? "[Worklets] The worklet's source is not a function." : failure;
        return Value();
    }
    // Reached only on success, so a source that failed is evaluated again next time.
    functions_.emplace(worklet.identifier(), function);
    return function;
}

std::shared_ptr<WorkletRuntime> WorkletRuntime::extract(JSRuntime& runtime, const Value& value) {
    auto workletRuntime = std::dynamic_pointer_cast<WorkletRuntime>(runtime.nativeState(value));
    if (!workletRuntime) throw JSError("[Worklets] Expecting the object to be of type WorkletRuntime.");
    return workletRuntime;
}

void WorkletRuntime::installHostFunctions(JSRuntime& runtime) {
    JSRuntime* owner = &runtime;
    runtime.setGlobal(
        "__workletsCreateRuntime",
        runtime.makeFunction("__workletsCreateRuntime", 1, [owner](const std::vector<Value>& arguments) {
            std::string name = arguments.empty() ? "" : arguments[0].description();
            if (!arguments.empty() && arguments[0].isNull()) name.clear();
            return owner->makeObject(std::make_shared<WorkletRuntime>(name));
        }));
    runtime.setGlobal(
        "__workletsMakeSerializable",
        runtime.makeFunction("__workletsMakeSerializable", 1, [owner](const std::vector<Value>& arguments) {
            Value value = arguments.empty() ? Value() : arguments[0];
            if (!owner->isFunction(value)) return owner->makeObject(Serializable::other());
            std::string error;
            // Calling the prototype's toString directly ignores a toString property set on the
            // function itself.
            Value toString = owner->evaluateValue(
                "(function (f) { return Function.prototype.toString.call(f); })", "worklets", &error);
            Value source = owner->call(toString, {value}, &error);
            return owner->makeObject(Serializable::worklet(source.asString()));
        }));
}
