#include "app/runtime/ScriptContext.h"

#include <JavaScriptCore/JavaScript.h>
#include <jsc/jsc.h>

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

#include "app/runtime/ScriptArguments.h"
#include "app/runtime/ScriptStrings.h"
#include "platform/foundation/ProgramFault.h"
#include "platform/foundation/RunLoop.h"
#include "platform/jshost/JSError.h"

namespace {
struct HostEntry {
    ScriptContext* context;
    ScriptContext::HostFunction function;
};

// Native functions are the engine's plain host functions, which its compiled code calls
// directly (an object of a class with a call callback takes the engine's slow generic call
// path). They carry no private data, so their entries are kept here by function object;
// objects never move, and a context's entries go when it is released.
std::unordered_map<const OpaqueJSValue*, std::unique_ptr<HostEntry>>& hostEntries() {
    static auto* entries = new std::unordered_map<const OpaqueJSValue*, std::unique_ptr<HostEntry>>();
    return *entries;
}
// Contexts live on several threads (the classic one on the main thread, the new app's on its
// JS thread), so the table is locked. Each thread remembers the function it called last: with
// davoCall the only native function of the classic context, nearly every call hits it without
// the lock. Releasing a context bumps the generation, which forgets every remembered entry.
std::mutex hostEntriesMutex;
std::atomic<std::uint64_t> hostEntriesGeneration{0};
thread_local const OpaqueJSValue* lastHostFunction = nullptr;
thread_local HostEntry* lastHostEntry = nullptr;
thread_local std::uint64_t lastHostGeneration = 0;

// The engine's compilers page in their own code and data with the first function each takes:
// about 0.7 MB for the baseline compiler and 2.5 MB for the optimising one. At the engine's
// default warm-ups they take functions that only run while a page is built (a model's JSON
// replacer, once per value), where compiling saves next to nothing. Twenty times the baseline
// warm-up and ten times the optimising one leave them the code that keeps running: a loop or a
// function that runs on is still compiled, after a few milliseconds more in the interpreter.
// Options hold for the whole process and are read as contexts are made, so they are set before
// the first.
constexpr int kBaselineAfterWarmUp = 10000;  // the engine's default: 500
constexpr int kOptimizeAfterWarmUp = 10000;  // the engine's default: 1000

void setEngineOptions() {
    static const bool set = [] {
        bool baseline = jsc_options_set_int("thresholdForJITAfterWarmUp", kBaselineAfterWarmUp) != FALSE;
        bool optimize = jsc_options_set_int("thresholdForOptimizeAfterWarmUp", kOptimizeAfterWarmUp) != FALSE;
        return baseline && optimize;
    }();
    (void)set;
}

// The table under its lock, for a function other than the one this thread called last.
[[gnu::noinline]] HostEntry* lockedHostEntryFor(const OpaqueJSValue* function, std::uint64_t generation) {
    std::lock_guard lock(hostEntriesMutex);
    auto it = hostEntries().find(function);
    if (it == hostEntries().end()) return nullptr;
    lastHostFunction = function;
    lastHostEntry = it->second.get();
    lastHostGeneration = generation;
    return lastHostEntry;
}

HostEntry* hostEntryFor(const OpaqueJSValue* function) {
    std::uint64_t generation = hostEntriesGeneration.load(std::memory_order_acquire);
    if (function == lastHostFunction && generation == lastHostGeneration) [[likely]]
        return lastHostEntry;
    return lockedHostEntryFor(function, generation);
}

// Objects owning native state hold a heap copy of the owning pointer as their private data.
void finalizeNativeState(JSObjectRef object) {
    delete static_cast<std::shared_ptr<JSNativeState>*>(JSObjectGetPrivate(object));
}

JSClassRef nativeStateClass() {
    static JSClassRef made = [] {
        JSClassDefinition definition = kJSClassDefinitionEmpty;
        definition.className = "Object";
        definition.finalize = finalizeNativeState;
        return JSClassCreate(&definition);
    }();
    return made;
}

// Exported by the engine's library without a public declaration.
extern "C" void JSReportExtraMemoryCost(JSContextRef ctx, size_t size);

// Arguments up to this count are handed over without touching the heap.
constexpr size_t kInlineArguments = 8;

// Room for the handle of one argument, made in place by the call.
struct alignas(ScriptValue) ArgumentSlot {
    unsigned char bytes[sizeof(ScriptValue)];
};

// Calls the function with the engine's arguments as borrowed handles made in `slots` (room for
// argc) and answers what the engine takes back. The handles are not destroyed: the function
// sees them only as constants, so they stay borrowed, owning nothing.
inline JSValueRef invokeHost(const HostEntry& entry, JSContextRef ctx, JSObjectRef thisObject, size_t argc,
                             const JSValueRef argv[], ArgumentSlot* slots) {
    static_assert(sizeof(ArgumentSlot) == sizeof(ScriptValue));
    for (size_t i = 0; i < argc; ++i) (new (&slots[i]) ScriptValue())->setBorrowed(entry.context, argv[i]);
    ScriptArguments arguments(entry.context, std::launder(reinterpret_cast<ScriptValue*>(slots)), argc);
    if (thisObject) arguments.setThisBorrowed(entry.context, thisObject);
    ScriptValue result = entry.function(arguments);
    // The engine takes the result before anything can collect it. An absent result makes no
    // handle: undefined straight from the engine costs a few instructions, a handle of the
    // context's kept one several times that, on every call of davoCall.
    return result.isAbsent() ? JSValueMakeUndefined(ctx) : result.ref();
}

// A call with more arguments than the inline slots hold.
[[gnu::noinline]] JSValueRef invokeHostOnHeap(const HostEntry& entry, JSContextRef ctx,
                                              JSObjectRef thisObject, size_t argc, const JSValueRef argv[]) {
    std::unique_ptr<ArgumentSlot[]> slots(new ArgumentSlot[argc]);
    return invokeHost(entry, ctx, thisObject, argc, argv, slots.get());
}
}  // namespace

// The engine calls this for every call of a native function. Nothing thrown here may
// unwind through the engine.
static JSValueRef callHost(JSContextRef ctx, JSObjectRef function, JSObjectRef thisObject, size_t argc,
                           const JSValueRef argv[], JSValueRef* exception) {
    HostEntry* entry = hostEntryFor(function);
    if (!entry || !entry->context->isAlive()) [[unlikely]]
        return JSValueMakeUndefined(ctx);
    try {
        if (argc > kInlineArguments) [[unlikely]]
            return invokeHostOnHeap(*entry, ctx, thisObject, argc, argv);
        ArgumentSlot slots[kInlineArguments];
        return invokeHost(*entry, ctx, thisObject, argc, argv, slots);
    } catch (const JSError& e) {
        JSStringRef message = ScriptStrings::create(e.what());
        JSValueRef argument = JSValueMakeString(ctx, message);
        JSStringRelease(message);
        if (exception) *exception = JSObjectMakeError(ctx, 1, &argument, nullptr);
    } catch (const std::exception& e) {
        ProgramFault::report(std::string("native function failed: ") + e.what());
    } catch (...) {
        ProgramFault::report("native function failed");
    }
    return JSValueMakeUndefined(ctx);
}

ScriptContext* ScriptContext::create() {
    setEngineOptions();
    auto* context = new ScriptContext();
    context->context_ = JSGlobalContextCreate(nullptr);
    context->makeImmediates();
    return context;
}

ScriptContext* ScriptContext::createInOwnGroup(bool anyThread) {
    setEngineOptions();
    auto* context = new ScriptContext();
    context->anyThread_ = anyThread;
    JSContextGroupRef group = JSContextGroupCreate();
    context->group_ = group;
    context->context_ = JSGlobalContextCreateInGroup(group, nullptr);
    context->owner_ = std::this_thread::get_id();
    context->makeImmediates();
    return context;
}

// Made once, so that making these values later needs no entry into the engine. Protected for an
// engine that keeps them as objects.
void ScriptContext::makeImmediates() {
    undefined_ = JSValueMakeUndefined(context_);
    null_ = JSValueMakeNull(context_);
    true_ = JSValueMakeBoolean(context_, true);
    false_ = JSValueMakeBoolean(context_, false);
    for (JSValueRef value : {undefined_, null_, true_, false_}) JSValueProtect(context_, value);
}

bool ScriptContext::isOwningThread() const {
    if (anyThread_) return true;
    return owner_ ? std::this_thread::get_id() == *owner_ : RunLoop::main().isMainThread();
}

void ScriptContext::release() {
    if (!context_) return;
    {
        std::lock_guard lock(hostEntriesMutex);
        // Handles may still point here, so the object stays, on a list that says it is kept.
        static auto* released = new std::vector<ScriptContext*>();
        released->push_back(this);
        std::erase_if(hostEntries(), [this](const auto& item) { return item.second->context == this; });
        hostEntriesGeneration.fetch_add(1, std::memory_order_acq_rel);
    }
    for (JSValueRef value : {undefined_, null_, true_, false_}) JSValueUnprotect(context_, value);
    JSGlobalContextRelease(context_);
    context_ = nullptr;
    if (group_) {
        JSContextGroupRelease(group_);
        group_ = nullptr;
    }
    exceptionHandler_ = nullptr;
}

void ScriptContext::reportException(const OpaqueJSValue* exception) {
    if (!exception || !context_) return;
    ScriptValue value(this, exception);
    if (exceptionHandler_) {
        ExceptionHandler handler = exceptionHandler_;  // the handler may replace itself
        handler(value);
    }
}

ScriptValue ScriptContext::evaluate(std::string_view text, std::string_view sourceURL) {
    if (!context_) return {};
    JSStringRef script = ScriptStrings::create(text);
    JSStringRef url = ScriptStrings::create(sourceURL);
    JSValueRef exception = nullptr;
    JSValueRef result = JSEvaluateScript(context_, script, nullptr, url, 0, &exception);
    JSStringRelease(script);
    JSStringRelease(url);
    if (exception) {
        reportException(exception);
        return {};
    }
    return ScriptValue(this, result);
}

void ScriptContext::defineGlobalFunction(const std::string& name, HostFunction function) {
    ScriptValue object = makeFunction(name, std::move(function));
    if (object.isAbsent()) return;
    JSStringRef key = ScriptStrings::create(name);
    JSObjectSetProperty(
        context_, JSContextGetGlobalObject(context_), key, object.ref(),
        kJSPropertyAttributeReadOnly | kJSPropertyAttributeDontEnum | kJSPropertyAttributeDontDelete,
        nullptr);
    JSStringRelease(key);
}

ScriptValue ScriptContext::makeFunction(const std::string& name, HostFunction function,
                                        unsigned parameterCount) {
    if (!context_) return {};
    JSStringRef functionName = ScriptStrings::create(name);
    JSObjectRef object = JSObjectMakeFunctionWithCallback(context_, functionName, callHost);
    JSStringRelease(functionName);
    if (parameterCount > 0) {
        // A function's own "length" is configurable but read-only: define it anew.
        JSObjectRef global = JSContextGetGlobalObject(context_);
        JSStringRef objectName = ScriptStrings::create("Object");
        JSStringRef defineName = ScriptStrings::create("defineProperty");
        JSStringRef valueName = ScriptStrings::create("value");
        JSObjectRef objectConstructor =
            JSValueToObject(context_, JSObjectGetProperty(context_, global, objectName, nullptr), nullptr);
        JSValueRef define = objectConstructor
                                ? JSObjectGetProperty(context_, objectConstructor, defineName, nullptr)
                                : nullptr;
        if (define && JSValueIsObject(context_, define)) {
            JSObjectRef descriptor = JSObjectMake(context_, nullptr, nullptr);
            JSObjectSetProperty(context_, descriptor, valueName, JSValueMakeNumber(context_, parameterCount),
                                kJSPropertyAttributeNone, nullptr);
            JSStringRef lengthName = ScriptStrings::create("length");
            JSValueRef arguments[] = {object, JSValueMakeString(context_, lengthName), descriptor};
            JSStringRelease(lengthName);
            JSObjectCallAsFunction(context_, JSValueToObject(context_, define, nullptr), nullptr, 3,
                                   arguments, nullptr);
        }
        JSStringRelease(objectName);
        JSStringRelease(defineName);
        JSStringRelease(valueName);
    }
    ScriptValue handle(this, object);
    std::lock_guard lock(hostEntriesMutex);
    hostEntries()[object] = std::make_unique<HostEntry>(HostEntry{this, std::move(function)});
    return handle;
}

ScriptValue ScriptContext::makeObject(std::shared_ptr<JSNativeState> state) {
    if (!context_) return {};
    auto* owned = new std::shared_ptr<JSNativeState>(std::move(state));
    return ScriptValue(this, JSObjectMake(context_, nativeStateClass(), owned));
}

ScriptValue ScriptContext::makeObject(std::shared_ptr<JSNativeState> state, const ScriptValue& prototype) {
    ScriptValue object = makeObject(std::move(state));
    if (!object.isAbsent() && !prototype.isAbsent())
        JSObjectSetPrototype(context_, const_cast<JSObjectRef>(object.ref()), prototype.ref());
    return object;
}

void ScriptContext::reportExtraMemory(std::size_t bytes) {
    if (context_ && bytes > 0) JSReportExtraMemoryCost(context_, bytes);
}

std::shared_ptr<JSNativeState> ScriptContext::nativeState(const ScriptValue& value) {
    if (value.isAbsent() || !value.context() || !value.context()->isAlive()) return nullptr;
    JSContextRef ctx = value.context()->ref();
    if (!JSValueIsObjectOfClass(ctx, value.ref(), nativeStateClass())) return nullptr;
    auto* owned = static_cast<std::shared_ptr<JSNativeState>*>(
        JSObjectGetPrivate(const_cast<JSObjectRef>(value.ref())));
    return owned ? *owned : nullptr;
}

ScriptValue ScriptContext::globalObject() {
    return context_ ? ScriptValue(this, JSContextGetGlobalObject(context_)) : ScriptValue();
}

ScriptValue ScriptContext::makeError(const std::string& message) {
    if (!context_) return {};
    ScriptValue text = string(message);
    JSValueRef argument = text.ref();
    JSObjectRef error = JSObjectMakeError(context_, 1, &argument, nullptr);
    return ScriptValue(this, error);
}

ScriptValue ScriptContext::undefinedValue() {
    return context_ ? ScriptValue::immediate(this, undefined_) : ScriptValue();
}
ScriptValue ScriptContext::nullValue() {
    return context_ ? ScriptValue::immediate(this, null_) : ScriptValue();
}
ScriptValue ScriptContext::boolean(bool value) {
    return context_ ? ScriptValue::immediate(this, value ? true_ : false_) : ScriptValue();
}
ScriptValue ScriptContext::number(double value) {
    return context_ ? ScriptValue::immediate(this, JSValueMakeNumber(context_, value)) : ScriptValue();
}

ScriptValue ScriptContext::string(std::string_view text) {
    if (!context_) return {};
    JSStringRef s = ScriptStrings::create(text);
    JSValueRef v = JSValueMakeString(context_, s);
    JSStringRelease(s);
    return ScriptValue(this, v);
}

namespace {
// Each new value stays in a local (seen by the collector's stack scan) until it hangs
// from its parent.
JSValueRef makeValue(ScriptContext* owner, JSContextRef ctx, const Value& value, int depth) {
    switch (value.kind()) {
        case Value::Kind::Null:
        case Value::Kind::Data:
            return JSValueMakeNull(ctx);
        case Value::Kind::Boolean:
            return JSValueMakeBoolean(ctx, value.asBool());
        case Value::Kind::Number:
            return JSValueMakeNumber(ctx, value.asDouble());
        case Value::Kind::String: {
            JSStringRef s = ScriptStrings::create(value.asString());
            JSValueRef v = JSValueMakeString(ctx, s);
            JSStringRelease(s);
            return v;
        }
        case Value::Kind::Script: {
            // The Value holds the handle for as long as this conversion runs.
            const ScriptValue* wrapped = ScriptValue::wrappedIn(value);
            if (!wrapped || wrapped->isAbsent() || wrapped->context() != owner)
                return JSValueMakeUndefined(ctx);
            return wrapped->ref();
        }
        case Value::Kind::Array: {
            JSObjectRef array = JSObjectMakeArray(ctx, 0, nullptr, nullptr);
            unsigned index = 0;
            for (const Value& element : value.asArray()) {
                JSValueRef child =
                    depth > 0 ? makeValue(owner, ctx, element, depth - 1) : JSValueMakeNull(ctx);
                JSObjectSetPropertyAtIndex(ctx, array, index++, child, nullptr);
            }
            return array;
        }
        case Value::Kind::Dictionary: {
            JSObjectRef object = JSObjectMake(ctx, nullptr, nullptr);
            for (const auto& [key, element] : value.asDictionary()) {
                JSValueRef child =
                    depth > 0 ? makeValue(owner, ctx, element, depth - 1) : JSValueMakeNull(ctx);
                JSStringRef name = ScriptStrings::create(key);
                JSObjectSetProperty(ctx, object, name, child, kJSPropertyAttributeNone, nullptr);
                JSStringRelease(name);
            }
            return object;
        }
    }
    return JSValueMakeUndefined(ctx);
}

constexpr int kMaximumDepth = 512;
}  // namespace

ScriptValue ScriptContext::fromValue(const Value& value) {
    if (!context_) return {};
    switch (value.kind()) {
        case Value::Kind::Null:
        case Value::Kind::Data:
            return nullValue();
        case Value::Kind::Boolean:
            return boolean(value.asBool());
        case Value::Kind::Number:
            return number(value.asDouble());
        default:
            return ScriptValue(this, makeValue(this, context_, value, kMaximumDepth));
    }
}

ScriptValue ScriptContext::makeSharedNumbers(std::size_t count, double** numbers) {
    if (!context_) return {};
    auto* memory = new double[count]();
    JSValueRef exception = nullptr;
    JSObjectRef array = JSObjectMakeTypedArrayWithBytesNoCopy(
        context_, kJSTypedArrayTypeFloat64Array, memory, count * sizeof(double),
        [](void* bytes, void*) { delete[] static_cast<double*>(bytes); }, nullptr, &exception);
    if (!array || exception) return {};  // the engine frees what it was handed
    *numbers = memory;
    return ScriptValue(this, array);
}

ScriptValue ScriptContext::parseJSON(std::string_view text) {
    if (!context_) return {};
    JSStringRef s = ScriptStrings::create(text);
    JSValueRef v = JSValueMakeFromJSONString(context_, s);
    JSStringRelease(s);
    return v ? ScriptValue(this, v) : ScriptValue();
}
