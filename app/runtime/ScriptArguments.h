#pragma once

#include <cstddef>
#include <vector>

#include "app/runtime/ScriptValue.h"

// The argument list of one davoCall, as the engine handed it over. Positions past the end
// read as undefined, as they do in the scripts. Valid for the duration of the call; keep a
// value by copying it (the copy is protected).
class ScriptArguments {
public:
    ScriptArguments(ScriptContext* context, const ScriptValue* values, std::size_t count)
        : context_(context), values_(values), count_(count) {}
    explicit ScriptArguments(const std::vector<ScriptValue>& values, ScriptContext* context = nullptr);

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const ScriptValue& operator[](std::size_t index) const {
        return index < count_ ? values_[index] : undefinedValue();
    }
    ScriptContext* context() const { return context_; }
    std::vector<ScriptValue> toVector() const;
    // The object the function was called on; absent for a call without one.
    const ScriptValue& thisValue() const { return this_; }
    void setThisBorrowed(ScriptContext* context, const OpaqueJSValue* value) {
        this_.setBorrowed(context, value);
    }

private:
    const ScriptValue& undefinedValue() const;

    ScriptContext* context_;
    const ScriptValue* values_;
    std::size_t count_;
    mutable ScriptValue undefined_;
    ScriptValue this_;
};
