#include "app/runtime/ScriptContext.h"

#include <JavaScriptCore/JavaScript.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

#include "app/runtime/ScriptArguments.h"
#include "app/runtime/ScriptStrings.h"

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
// The function called last: with davoCall the only native function, every call hits it.
const OpaqueJSValue* lastHostFunction = nullptr;
HostEntry* lastHostEntry = nullptr;

HostEntry* hostEntryFor(const OpaqueJSValue* function) {
    if (function == lastHostFunction) return lastHostEntry;
    auto it = hostEntries().find(function);
    if (it == hostEntries().end()) return nullptr;
    lastHostFunction = function;
    lastHostEntry = it->second.get();
    return lastHostEntry;
}

// Arguments up to this count are handed over without touching the heap.
constexpr size_t kInlineArguments = 8;
}  // namespace

// The engine calls this for every call of a native function. Nothing thrown here may
// unwind through the engine.
static JSValueRef callHost(JSContextRef ctx, JSObjectRef function, JSObjectRef, size_t argc, const JSValueRef argv[],
                           JSValueRef*) {
    HostEntry* entry = hostEntryFor(function);
    if (!entry || !entry->context->isAlive()) return JSValueMakeUndefined(ctx);
    try {
        // Handles are made only for the arguments there are: zeroing every inline slot and
        // destroying each one cost more than the rest of the dispatch.
        union InlineSlots {
            InlineSlots() {}
            ~InlineSlots() {}
            ScriptValue values[kInlineArguments];
        } slots;
        std::vector<ScriptValue> heapValues;
        ScriptValue* values = slots.values;
        size_t inlineCount = 0;
        if (argc > kInlineArguments) {
            heapValues.resize(argc);
            values = heapValues.data();
        } else {
            inlineCount = argc;
            for (size_t i = 0; i < argc; ++i) new (&values[i]) ScriptValue();
        }
        struct InlineGuard {
            ScriptValue* values;
            size_t count;
            ~InlineGuard() {
                for (size_t i = 0; i < count; ++i) values[i].~ScriptValue();
            }
        } guard{slots.values, inlineCount};
        for (size_t i = 0; i < argc; ++i) {
            values[i].setBorrowed(entry->context, argv[i]);
        }
        ScriptArguments arguments(entry->context, values, argc);
        ScriptValue result = entry->function(arguments);
        // The engine takes the result before anything can collect it.
        return result.isAbsent() ? JSValueMakeUndefined(ctx) : result.ref();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "native function failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "native function failed\n");
    }
    return JSValueMakeUndefined(ctx);
}

ScriptContext* ScriptContext::create() {
    auto* context = new ScriptContext();
    context->context_ = JSGlobalContextCreate(nullptr);
    return context;
}

void ScriptContext::release() {
    if (!context_) return;
    std::erase_if(hostEntries(), [this](const auto& item) { return item.second->context == this; });
    lastHostFunction = nullptr;
    lastHostEntry = nullptr;
    JSGlobalContextRelease(context_);
    context_ = nullptr;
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
    if (!context_) return;
    JSStringRef functionName = ScriptStrings::create(name);
    JSObjectRef object = JSObjectMakeFunctionWithCallback(context_, functionName, callHost);
    JSStringRelease(functionName);
    hostEntries()[object] = std::make_unique<HostEntry>(HostEntry{this, std::move(function)});
    JSStringRef key = ScriptStrings::create(name);
    JSObjectSetProperty(context_, JSContextGetGlobalObject(context_), key, object,
                        kJSPropertyAttributeReadOnly | kJSPropertyAttributeDontEnum | kJSPropertyAttributeDontDelete,
                        nullptr);
    JSStringRelease(key);
}

ScriptValue ScriptContext::undefinedValue() { return context_ ? ScriptValue(this, JSValueMakeUndefined(context_)) : ScriptValue(); }
ScriptValue ScriptContext::nullValue() { return context_ ? ScriptValue(this, JSValueMakeNull(context_)) : ScriptValue(); }
ScriptValue ScriptContext::boolean(bool value) { return context_ ? ScriptValue(this, JSValueMakeBoolean(context_, value)) : ScriptValue(); }
ScriptValue ScriptContext::number(double value) { return context_ ? ScriptValue(this, JSValueMakeNumber(context_, value)) : ScriptValue(); }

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
        case Value::Kind::Data: return JSValueMakeNull(ctx);
        case Value::Kind::Boolean: return JSValueMakeBoolean(ctx, value.asBool());
        case Value::Kind::Number: return JSValueMakeNumber(ctx, value.asDouble());
        case Value::Kind::String: {
            JSStringRef s = ScriptStrings::create(value.asString());
            JSValueRef v = JSValueMakeString(ctx, s);
            JSStringRelease(s);
            return v;
        }
        case Value::Kind::Script: {
            ScriptValue wrapped = ScriptValue::fromWrappedValue(value);
            if (wrapped.isAbsent() || wrapped.context() != owner) return JSValueMakeUndefined(ctx);
            return wrapped.ref();
        }
        case Value::Kind::Array: {
            JSObjectRef array = JSObjectMakeArray(ctx, 0, nullptr, nullptr);
            unsigned index = 0;
            for (const Value& element : value.asArray()) {
                JSValueRef child = depth > 0 ? makeValue(owner, ctx, element, depth - 1) : JSValueMakeNull(ctx);
                JSObjectSetPropertyAtIndex(ctx, array, index++, child, nullptr);
            }
            return array;
        }
        case Value::Kind::Dictionary: {
            JSObjectRef object = JSObjectMake(ctx, nullptr, nullptr);
            for (const auto& [key, element] : value.asDictionary()) {
                JSValueRef child = depth > 0 ? makeValue(owner, ctx, element, depth - 1) : JSValueMakeNull(ctx);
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
    return ScriptValue(this, makeValue(this, context_, value, kMaximumDepth));
}

ScriptValue ScriptContext::parseJSON(std::string_view text) {
    if (!context_) return {};
    JSStringRef s = ScriptStrings::create(text);
    JSValueRef v = JSValueMakeFromJSONString(context_, s);
    JSStringRelease(s);
    return v ? ScriptValue(this, v) : ScriptValue();
}
