#include "app/runtime/HostScriptRuntime.h"

#include "app/runtime/ScriptArguments.h"
#include "platform/jshost/JSRuntimeFactory.h"

namespace {
// The host's runtimes run on the runtime's engine.
class HostScriptRuntimeFactory final : public JSRuntimeFactory {
public:
    std::unique_ptr<JSRuntime> makeRuntime(JSRuntime::Threading threading) override {
        return std::make_unique<HostScriptRuntime>(threading);
    }
};

[[maybe_unused]] const bool kJSRuntimeFactorySet =
    JSRuntimeFactory::setSharedAtLoad<HostScriptRuntimeFactory>();

std::vector<Value> convertArguments(const ScriptArguments& arguments) {
    std::vector<Value> converted;
    converted.reserve(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) converted.push_back(arguments[i].toValue());
    return converted;
}

// The pending promises of the promise functions, kept on the script side in slots that native
// code hands out and takes back. `wrap` makes the function a script calls out of the native
// one; `settle` settles a promise and empties its slot. Numbers cross in `shared`, which native
// code writes without entering the engine: [0] the slot of the promise a native call has just
// made or that is being settled (-1 when a call threw and made none), [1] 1 to fulfil and 0 to
// reject, [2] 1 when the value is the number in [3] (else the argument). A native call that
// answers a text made no promise: the call answers one rejected with an Error of that text. The
// global "Promise" is read at every call, as a script's own `new Promise` reads it; while it is
// the engine's own, its promise and settling functions come from the engine's withResolvers
// taken at setup, which calls no executor.
constexpr const char* kPromiseTableScript = R"((function (shared) {
    var settling = [], making = 0, original = Promise;
    var resolvers = typeof Promise.withResolvers === 'function' ? Promise.withResolvers.bind(Promise) : undefined;
    function keep(resolve, reject) {
        settling[making] = {resolve: resolve, reject: reject};
    }
    function wrap(native, name, length) {
        var promising = function () {
            var failure = native.apply(this, arguments);
            if (failure !== undefined) return new Promise(function (resolve, reject) { reject(new Error(failure)); });
            var slot = shared[0];
            if (slot < 0) return undefined;
            if (Promise !== original || resolvers === undefined) {
                making = slot;
                return new Promise(keep);
            }
            var made = resolvers();
            settling[slot] = made;
            return made.promise;
        };
        Object.defineProperty(promising, 'name', {value: name});
        Object.defineProperty(promising, 'length', {value: length});
        return promising;
    }
    function settle(argument) {
        var slot = shared[0], made = settling[slot];
        if (made === undefined) return;
        settling[slot] = undefined;
        var value = shared[2] === 1 ? shared[3] : argument;
        if (shared[1] === 1) made.resolve(value); else made.reject(value);
    }
    return [wrap, settle];
}))";
constexpr std::size_t kPromiseNumbers = 4;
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
    wrapPromiseFunction_ = ScriptValue();
    settlePromise_ = ScriptValue();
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

Value HostScriptRuntime::makeHostFunction(const std::string& name, unsigned parameterCount,
                                          std::function<Value(const ScriptArguments&)> body) {
    ScriptContext* context = context_;
    return context_
        ->makeFunction(
            name,
            [context, body = std::move(body)](const ScriptArguments& arguments) {
                Value answer = body(arguments);
                // A carried value of this context goes back without a handle of its own: the
                // engine takes it from the native stack, which its collector scans.
                const ScriptValue* carried = ScriptValue::wrappedIn(answer);
                if (carried && !carried->isAbsent() && carried->context() == context)
                    return ScriptValue::borrow(context, carried->ref());
                return context->fromValue(answer);
            },
            parameterCount)
        .toWrappedValue();
}

Value HostScriptRuntime::makeFunction(const std::string& name, unsigned parameterCount,
                                      HostFunction function) {
    return makeHostFunction(name, parameterCount,
                            [function = std::move(function)](const ScriptArguments& arguments) {
                                return function(convertArguments(arguments));
                            });
}

Value HostScriptRuntime::makeMethod(const std::string& name, unsigned parameterCount,
                                    MethodFunction function) {
    return makeHostFunction(
        name, parameterCount, [function = std::move(function)](const ScriptArguments& arguments) {
            // `this` stays a carried value: it may be the whole global object.
            Value self = arguments.thisValue().isAbsent() ? Value() : arguments.thisValue().toWrappedValue();
            return function(self, convertArguments(arguments));
        });
}

Value HostScriptRuntime::undefinedValue() {
    return context_->undefinedValue().toWrappedValue();
}

Value HostScriptRuntime::makeError(const std::string& message) {
    return context_->makeError(message).toWrappedValue();
}

bool HostScriptRuntime::installPromiseTable() {
    if (!settlePromise_.isAbsent()) return true;
    double* numbers = nullptr;
    ScriptValue shared = context_->makeSharedNumbers(kPromiseNumbers, &numbers);
    if (shared.isAbsent()) return false;
    lastError_.clear();
    std::vector<ScriptValue> table =
        context_->evaluate(kPromiseTableScript, "promises.js").call({shared}).arrayElements();
    if (table.size() != 2 || !table[0].isCallable() || !table[1].isCallable()) return false;
    wrapPromiseFunction_ = std::move(table[0]);
    settlePromise_ = std::move(table[1]);
    promiseNumbers_ = numbers;  // the scripts' functions keep the array
    return true;
}

Value HostScriptRuntime::makePromiseFunction(const std::string& name, unsigned parameterCount,
                                             PromiseFunction function) {
    if (!installPromiseTable()) return Value();
    // Called only while the context is alive, which this runtime outlives. The promise's slot
    // is handed back last: converting the arguments may run scripts that make promises too.
    ScriptValue native = context_->makeFunction(
        name, [this, function = std::move(function)](const ScriptArguments& arguments) {
            std::uint32_t slot = takePromiseSlot();
            std::uint64_t promise = (++promisesMade_ << 32) | slot;
            std::string failure;
            try {
                failure = function(promise, convertArguments(arguments));
            } catch (...) {
                // The call answers as a native function's that threw, with no promise: the
                // number left in `shared` is an earlier call's, not this one's.
                releasePromiseSlot(slot);
                promiseNumbers_[0] = -1;
                throw;
            }
            if (!failure.empty()) {
                releasePromiseSlot(slot);
                return context_->string(failure);
            }
            slotPromises_[slot] = promise;  // settling it before now leaves it alone
            promiseNumbers_[0] = static_cast<double>(slot);
            return ScriptValue();
        });
    lastError_.clear();
    ScriptValue wrapped = wrapPromiseFunction_.call(
        {native, context_->string(name), context_->number(static_cast<double>(parameterCount))});
    return wrapped.isAbsent() ? Value() : std::move(wrapped).toWrappedValue();
}

// A promise's number is its slot in the low half and, above it, how many promises were made
// up to it: a number settled already, or whose slot went on to another promise, matches no
// slot's number any more.
std::uint32_t HostScriptRuntime::takePromiseSlot() {
    if (freePromiseSlots_.empty()) {
        slotPromises_.push_back(0);
        return static_cast<std::uint32_t>(slotPromises_.size() - 1);
    }
    std::uint32_t slot = freePromiseSlots_.back();
    freePromiseSlots_.pop_back();
    return slot;
}

void HostScriptRuntime::releasePromiseSlot(std::uint32_t slot) {
    slotPromises_[slot] = 0;
    freePromiseSlots_.push_back(slot);
}

void HostScriptRuntime::settlePromise(std::uint64_t promise, bool fulfilled, const Value& value) {
    if (settlePromise_.isAbsent()) return;
    auto slot = static_cast<std::uint32_t>(promise & 0xffffffffU);
    if (promise == 0 || slot >= slotPromises_.size() || slotPromises_[slot] != promise) return;
    releasePromiseSlot(slot);
    lastError_.clear();
    promiseNumbers_[0] = static_cast<double>(slot);
    promiseNumbers_[1] = fulfilled ? 1 : 0;
    if (value.kind() == Value::Kind::Number) {
        promiseNumbers_[2] = 1;
        promiseNumbers_[3] = value.asDouble();
        settlePromise_.callDiscardingResult({});
    } else {
        promiseNumbers_[2] = 0;
        settlePromise_.callDiscardingResult({toScript(value)});
    }
}

std::vector<ScriptValue> HostScriptRuntime::toScript(const std::vector<Value>& values) {
    std::vector<ScriptValue> converted;
    converted.reserve(values.size());
    for (const Value& value : values) converted.push_back(toScript(value));
    return converted;
}

// A result, or null with the exception's text when the engine answered nothing.
Value HostScriptRuntime::answer(const ScriptValue& result, std::string* error, bool objectsCarried) {
    if (result.isAbsent()) {
        if (error) *error = lastError_.empty() ? "not callable" : lastError_;
        return Value();
    }
    return objectsCarried && result.isObject() ? result.toWrappedValue() : result.toValue();
}

// The function is called through the handle its Value carries: the engine keeps what it
// calls alive for the call, so no handle of its own is needed.
Value HostScriptRuntime::call(const Value& function, const std::vector<Value>& arguments,
                              std::string* error) {
    std::vector<ScriptValue> converted = toScript(arguments);
    lastError_.clear();
    const ScriptValue* callee = ScriptValue::wrappedIn(function);
    return answer(callee ? callee->call(converted) : ScriptValue(), error);
}

Value HostScriptRuntime::callAsMethod(const Value& function, const Value& thisValue,
                                      const std::vector<Value>& arguments, std::string* error) {
    std::vector<ScriptValue> converted = toScript(arguments);
    ScriptValue self = toScript(thisValue);
    lastError_.clear();
    const ScriptValue* callee = ScriptValue::wrappedIn(function);
    return answer(callee ? callee->callAsMethod(self, converted) : ScriptValue(), error, true);
}

Value HostScriptRuntime::construct(const Value& constructor, const std::vector<Value>& arguments,
                                   std::string* error) {
    std::vector<ScriptValue> converted = toScript(arguments);
    lastError_.clear();
    return answer(ScriptValue::fromWrappedValue(constructor).construct(converted), error, true);
}

bool HostScriptRuntime::isFunction(const Value& value) {
    return value.kind() == Value::Kind::Script && ScriptValue::fromWrappedValue(value).isCallable();
}

Value HostScriptRuntime::makeObject(std::shared_ptr<JSNativeState> state) {
    return context_->makeObject(std::move(state)).toWrappedValue();
}

Value HostScriptRuntime::makeObject(std::shared_ptr<JSNativeState> state, const Value& prototype) {
    return context_->makeObject(std::move(state), toScript(prototype)).toWrappedValue();
}

void HostScriptRuntime::reportExternalMemory(std::size_t bytes) {
    context_->reportExtraMemory(bytes);
}

std::shared_ptr<JSNativeState> HostScriptRuntime::nativeState(const Value& value) {
    if (value.kind() != Value::Kind::Script) return nullptr;
    ScriptValue script = ScriptValue::fromWrappedValue(value);
    return script.context() == context_ ? ScriptContext::nativeState(script) : nullptr;
}
