#include "app/runtime/HostScriptRuntime.h"

#include "app/runtime/ScriptArguments.h"

namespace {
[[maybe_unused]] const bool isHostRuntimeFactory =
    (JSRuntime::setFactory([] { return std::unique_ptr<JSRuntime>(new HostScriptRuntime()); }), true);
}  // namespace

HostScriptRuntime::HostScriptRuntime() : context_(ScriptContext::createInOwnGroup()) {
    context_->setExceptionHandler([this](const ScriptValue& exception) {
        lastError_ = exception.toString();
        if (lastError_.empty()) lastError_ = "exception";
    });
}

// Contexts are never deleted (handles may still point at them); releasing makes them inert.
HostScriptRuntime::~HostScriptRuntime() {
    context_->release();
}

ScriptValue HostScriptRuntime::toScript(const Value& value) {
    return context_->fromValue(value);
}

bool HostScriptRuntime::evaluate(const std::string& source, const std::string& sourceURL,
                                 std::string* error) {
    lastError_.clear();
    ScriptValue result = context_->evaluate(source, sourceURL);
    if (!result.isAbsent()) return true;
    if (error) *error = lastError_;
    return false;
}

Value HostScriptRuntime::global(const std::string& name) {
    return context_->globalObject().property(name).toValue();
}

void HostScriptRuntime::setGlobal(const std::string& name, const Value& value) {
    context_->globalObject().setProperty(name, toScript(value));
}

Value HostScriptRuntime::property(const Value& object, const std::string& name) {
    return ScriptValue::fromWrappedValue(object).property(name).toValue();
}

void HostScriptRuntime::setProperty(const Value& object, const std::string& name, const Value& value) {
    ScriptValue::fromWrappedValue(object).setProperty(name, toScript(value));
}

Value HostScriptRuntime::makeFunction(const std::string& name, unsigned, HostFunction function) {
    ScriptContext* context = context_;
    return context_
        ->makeFunction(name,
                       [context, function = std::move(function)](const ScriptArguments& arguments) {
                           std::vector<Value> converted;
                           converted.reserve(arguments.size());
                           for (std::size_t i = 0; i < arguments.size(); ++i)
                               converted.push_back(arguments[i].toValue());
                           return context->fromValue(function(converted));
                       })
        .toWrappedValue();
}

Value HostScriptRuntime::makeError(const std::string& message) {
    return context_->makeError(message).toWrappedValue();
}

Value HostScriptRuntime::makePromise(Value* resolve, Value* reject) {
    ScriptValue resolveFunction, rejectFunction;
    ScriptValue promise = context_->makePromise(&resolveFunction, &rejectFunction);
    if (resolve) *resolve = resolveFunction.toWrappedValue();
    if (reject) *reject = rejectFunction.toWrappedValue();
    return promise.toWrappedValue();
}

Value HostScriptRuntime::call(const Value& function, const std::vector<Value>& arguments,
                              std::string* error) {
    std::vector<ScriptValue> converted;
    converted.reserve(arguments.size());
    for (const Value& argument : arguments) converted.push_back(toScript(argument));
    lastError_.clear();
    ScriptValue result = ScriptValue::fromWrappedValue(function).call(converted);
    if (result.isAbsent()) {
        if (error) *error = lastError_;
        return Value();
    }
    return result.toValue();
}

bool HostScriptRuntime::isFunction(const Value& value) {
    return value.kind() == Value::Kind::Script && ScriptValue::fromWrappedValue(value).isCallable();
}
