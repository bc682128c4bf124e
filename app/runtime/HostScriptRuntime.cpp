#include "app/runtime/HostScriptRuntime.h"

#include "app/runtime/ScriptArguments.h"

namespace {
[[maybe_unused]] const bool isHostRuntimeFactory =
    (JSRuntime::setFactory([](JSRuntime::Threading threading) {
         return std::unique_ptr<JSRuntime>(new HostScriptRuntime(threading));
     }),
     true);
}  // namespace

HostScriptRuntime::HostScriptRuntime(Threading threading)
    : context_(ScriptContext::createInOwnGroup(threading == Threading::AnyThread)) {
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

Value HostScriptRuntime::evaluateValue(const std::string& source, const std::string& sourceURL,
                                       std::string* error) {
    lastError_.clear();
    ScriptValue result = context_->evaluate(source, sourceURL);
    if (result.isAbsent() && error) *error = lastError_;
    return result.toValue();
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

Value HostScriptRuntime::makeFunction(const std::string& name, unsigned parameterCount,
                                      HostFunction function) {
    ScriptContext* context = context_;
    return context_
        ->makeFunction(
            name,
            [context, function = std::move(function)](const ScriptArguments& arguments) {
                std::vector<Value> converted;
                converted.reserve(arguments.size());
                for (std::size_t i = 0; i < arguments.size(); ++i)
                    converted.push_back(arguments[i].toValue());
                return context->fromValue(function(converted));
            },
            parameterCount)
        .toWrappedValue();
}

Value HostScriptRuntime::undefinedValue() {
    return context_->undefinedValue().toWrappedValue();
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

Value HostScriptRuntime::makeObject(std::shared_ptr<JSNativeState> state) {
    return context_->makeObject(std::move(state)).toWrappedValue();
}

std::shared_ptr<JSNativeState> HostScriptRuntime::nativeState(const Value& value) {
    if (value.kind() != Value::Kind::Script) return nullptr;
    ScriptValue script = ScriptValue::fromWrappedValue(value);
    return script.context() == context_ ? ScriptContext::nativeState(script) : nullptr;
}
