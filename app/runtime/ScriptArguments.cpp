/*
 * Views the vector's storage without copying it, so the vector must outlive this object;
 * toVector() makes the copies.
 */
#include "app/runtime/ScriptArguments.h"

#include "app/runtime/ScriptContext.h"

ScriptArguments::ScriptArguments(const std::vector<ScriptValue>& values, ScriptContext* context)
    : context_(context ? context : (values.empty() ? nullptr : values.front().context())),
      values_(values.data()),
      count_(values.size()) {}

const ScriptValue& ScriptArguments::undefinedValue() const {
    // Fetched at the first read past the end and then kept; without a context it stays absent.
    if (undefined_.isAbsent() && context_) undefined_ = context_->undefinedValue();
    return undefined_;
}

std::vector<ScriptValue> ScriptArguments::toVector() const {
    return std::vector<ScriptValue>(values_, values_ + count_);
}
