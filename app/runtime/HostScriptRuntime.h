#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/runtime/ScriptContext.h"
#include "platform/jshost/JSRuntime.h"

// The new app's script engines: a JavaScriptCore context in a group of its own, made on and
// used only by the host's JS thread, or used from any thread by callers that take turns (a
// worklet runtime). It is handed to the host as its runtime factory at program load.
class HostScriptRuntime : public JSRuntime {
public:
    explicit HostScriptRuntime(Threading threading = Threading::OwningThread);
    ~HostScriptRuntime() override;

    bool evaluate(const std::string& source, const std::string& sourceURL, std::string* error) override;
    Value evaluateValue(const std::string& source, const std::string& sourceURL, std::string* error) override;
    Value global(const std::string& name) override;
    void setGlobal(const std::string& name, const Value& value) override;
    Value property(const Value& object, const std::string& name) override;
    void setProperty(const Value& object, const std::string& name, const Value& value) override;
    Value makeFunction(const std::string& name, unsigned parameterCount, HostFunction function) override;
    Value makeMethod(const std::string& name, unsigned parameterCount, MethodFunction function) override;
    Value undefinedValue() override;
    Value makeError(const std::string& message) override;
    Value makePromiseFunction(const std::string& name, unsigned parameterCount,
                              PromiseFunction function) override;
    void settlePromise(std::uint64_t promise, bool fulfilled, const Value& value) override;
    Value call(const Value& function, const std::vector<Value>& arguments, std::string* error) override;
    Value callAsMethod(const Value& function, const Value& thisValue, const std::vector<Value>& arguments,
                       std::string* error) override;
    Value construct(const Value& constructor, const std::vector<Value>& arguments,
                    std::string* error) override;
    bool isFunction(const Value& value) override;
    Value makeObject(std::shared_ptr<JSNativeState> state) override;
    Value makeObject(std::shared_ptr<JSNativeState> state, const Value& prototype) override;
    void reportExternalMemory(std::size_t bytes) override;
    std::shared_ptr<JSNativeState> nativeState(const Value& value) override;

    ScriptContext* context() const { return context_; }

private:
    ScriptValue toScript(const Value& value);
    Value makeHostFunction(const std::string& name, unsigned parameterCount,
                           std::function<Value(const ScriptArguments&)> body);
    std::vector<ScriptValue> toScript(const std::vector<Value>& values);
    Value answer(const ScriptValue& result, std::string* error, bool objectsCarried = false);
    bool installPromiseTable();
    std::uint32_t takePromiseSlot();
    void releasePromiseSlot(std::uint32_t slot);

    ScriptContext* context_;
    std::string lastError_;  // the text of the exception reported last
    // The scripts' table of pending promises: made at the first promise function.
    ScriptValue wrapPromiseFunction_;
    ScriptValue settlePromise_;
    double* promiseNumbers_ = nullptr;  // the numbers shared with the table
    // By slot, the number of the promise kept there (0 when free), and the free slots.
    std::vector<std::uint64_t> slotPromises_;
    std::vector<std::uint32_t> freePromiseSlots_;
    std::uint64_t promisesMade_ = 0;
};
