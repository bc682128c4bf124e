/*
 * Keeps script values alive while native code holds them, and reads, calls and converts them
 * through the JavaScriptCore C API. Ownership rests on protect and unprotect, which pair the
 * engine's protection with a count on the context; constructors, assignments and the destructor go
 * through them. Operations first test that the value is present and the context alive, directly or
 * through a kind test, and otherwise give a neutral answer. Exceptions from calls go to the
 * context, while those from property reads and conversions are dropped. Script values also travel
 * inside a dynamic Value, either carried whole or converted member by member.
 */
#include "app/runtime/ScriptValue.h"

#include <JavaScriptCore/JavaScript.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "app/runtime/ScriptContext.h"
#include "app/runtime/ScriptStrings.h"

namespace {
// Carries a script value inside a dynamic Value.
class WrappedScriptValue : public ScriptObject {
public:
    // The handle is moved into the carrier, so protection handed in by the caller passes along
    // without another request to the engine. It lasts until the carrier is destroyed.
    explicit WrappedScriptValue(ScriptValue value) : value(std::move(value)) {}
    ScriptValue value;
};

// Asks isAlive through the stored pointer, so the ScriptContext object itself must outlive the
// handles that refer to it, even once its engine context is gone.
bool usable(ScriptContext* context, const OpaqueJSValue* value) {
    return value && context && context->isAlive();
}

// The engine's answer to one of its type queries; false for a value that is absent or gone.
bool is(ScriptContext* context, const OpaqueJSValue* value, bool (*query)(JSContextRef, JSValueRef)) {
    return usable(context, value) && query(context->ref(), value);
}
}  // namespace

ScriptValue::ScriptValue(ScriptContext* context, const OpaqueJSValue* value)
    : context_(context), value_(value) {
    protect();
}

// Leaves owned_ false, so the destructor has nothing to release. If the return is not elided, the
// move out of `v` makes an owned handle instead, which is equally valid to use.
ScriptValue ScriptValue::borrow(ScriptContext* context, const OpaqueJSValue* value) {
    ScriptValue v;
    v.context_ = context;
    v.value_ = value;
    return v;
}

ScriptValue ScriptValue::immediate(ScriptContext* context, const OpaqueJSValue* value) {
    ScriptValue v = borrow(context, value);
    // Must be set before protect, which reads it to leave out JSValueProtect. unprotect reads the
    // same flag, so the two stay paired.
    v.immediate_ = true;
    v.protect();
    return v;
}

ScriptValue::ScriptValue(const ScriptValue& other)
    : context_(other.context_), value_(other.value_), immediate_(other.immediate_) {
    protect();
}

ScriptValue::ScriptValue(ScriptValue&& other) noexcept
    : context_(other.context_), value_(other.value_), immediate_(other.immediate_) {
    // An owned source hands over its protection: neither the engine nor liveHandles_ is touched,
    // and the source becomes absent. A borrowed source has nothing to give, so the new handle
    // protects the value itself and the source keeps its reference.
    if (other.owned_) {
        owned_ = true;
        other.owned_ = false;
        other.value_ = nullptr;
    } else {
        protect();
    }
}

ScriptValue& ScriptValue::operator=(const ScriptValue& other) {
    if (this != &other) {
        // The copy protects the new value before the move assignment releases the old one. This
        // order matters when the old value is what keeps the new one reachable, as with an object
        // and its own property.
        ScriptValue copy(other);
        *this = std::move(copy);
    }
    return *this;
}

ScriptValue& ScriptValue::operator=(ScriptValue&& other) noexcept {
    if (this != &other) {
        // Comes before the fields are overwritten, because it needs the old context, value and
        // immediate flag to release the right thing. It also leaves owned_ false for the branches
        // below.
        unprotect();
        context_ = other.context_;
        value_ = other.value_;
        immediate_ = other.immediate_;
        if (other.owned_) {
            owned_ = true;
            other.owned_ = false;
            other.value_ = nullptr;
        } else {
            protect();
        }
    }
    return *this;
}

void ScriptValue::protect() {
    owned_ = false;
    // An absent value or a dead context leaves owned_ false, so the handle is not counted and
    // nothing is released for it later.
    if (!usable(context_, value_)) return;
    assert(context_->isOwningThread());
    // The engine counts protections: two handles of one value protect it twice, and each has to
    // unprotect it once.
    if (!immediate_) JSValueProtect(context_->ref(), value_);
    owned_ = true;
    ++context_->liveHandles_;
}

// Clears owned_ before anything else, so a second call does nothing. When the context is gone,
// liveHandles_ is left as it stands.
void ScriptValue::unprotect() {
    if (!owned_) return;
    owned_ = false;
    if (!usable(context_, value_)) return;  // the context is gone and with it the value
    if (!immediate_) JSValueUnprotect(context_->ref(), value_);
    --context_->liveHandles_;
}

bool ScriptValue::isUndefined() const {
    return is(context_, value_, JSValueIsUndefined);
}
bool ScriptValue::isNull() const {
    return is(context_, value_, JSValueIsNull);
}
bool ScriptValue::isBoolean() const {
    return is(context_, value_, JSValueIsBoolean);
}
bool ScriptValue::isNumber() const {
    return is(context_, value_, JSValueIsNumber);
}
bool ScriptValue::isString() const {
    return is(context_, value_, JSValueIsString);
}
bool ScriptValue::isObject() const {
    return is(context_, value_, JSValueIsObject);
}
bool ScriptValue::isArray() const {
    return is(context_, value_, JSValueIsArray);
}

bool ScriptValue::isCallable() const {
    // isObject also covers an absent value and a dead context, which makes context_->ref() usable
    // below. Other methods here lean on isObject and isArray in the same way.
    if (!isObject()) return false;
    JSObjectRef object = JSValueToObject(context_->ref(), value_, nullptr);
    return object && JSObjectIsFunction(context_->ref(), object);
}

double ScriptValue::toDouble() const {
    if (!usable(context_, value_)) return std::nan("");
    JSValueRef exception = nullptr;
    // For an object this can run the script's own valueOf or toString, so a plain-looking read may
    // execute script code.
    double d = JSValueToNumber(context_->ref(), value_, &exception);
    return exception ? std::nan("") : d;
}

bool ScriptValue::toBool() const {
    return usable(context_, value_) && JSValueToBoolean(context_->ref(), value_);
}

std::string ScriptValue::toString() const {
    // Matches the text the engine gives for a real undefined.
    if (!usable(context_, value_)) return "undefined";
    JSValueRef exception = nullptr;
    JSStringRef string = JSValueToStringCopy(context_->ref(), value_, &exception);
    // A conversion that throws, such as that of a symbol, returns no string, so this test covers
    // the exception too.
    if (!string) return "";
    std::string result = ScriptStrings::toUTF8(string);
    JSStringRelease(string);
    return result;
}

std::uint32_t ScriptValue::toUInt32() const {
    double d = toDouble();
    if (!std::isfinite(d)) return 0;
    // Wraps modulo 2^32 after dropping the fraction: 4294967297.5 gives 1. fmod keeps the sign, so
    // -1 stays -1 here and the next step lifts it to 4294967295. Without that step the cast would
    // get a negative number.
    double m = std::fmod(std::trunc(d), 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}

std::int32_t ScriptValue::toInt32() const {
    // Reinterprets the wrapped 32 bits as signed: 4294967295 becomes -1 and 2147483648 becomes
    // -2147483648.
    return static_cast<std::int32_t>(toUInt32());
}

ScriptValue ScriptValue::property(const std::string& name) const {
    if (!isObject()) return {};
    JSValueRef exception = nullptr;
    JSObjectRef object = JSValueToObject(context_->ref(), value_, &exception);
    if (!object || exception) return {};
    JSStringRef key = ScriptStrings::create(name);
    JSValueRef result = JSObjectGetProperty(context_->ref(), object, key, &exception);
    // Released before the result is examined, so the failing path frees the key as well.
    JSStringRelease(key);
    if (exception || !result) return {};
    return ScriptValue(context_, result);
}

std::vector<ScriptValue> ScriptValue::arrayElements() const {
    std::vector<ScriptValue> elements;
    if (!isArray()) return elements;
    JSContextRef ctx = context_->ref();
    JSObjectRef object = JSValueToObject(ctx, value_, nullptr);
    if (!object) return elements;
    // Own enumerable names: the indices that exist, and any other names set on the array.
    JSPropertyNameArrayRef names = JSObjectCopyPropertyNames(ctx, object);
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 0, count = JSPropertyNameArrayGetCount(names); i < count; ++i) {
        std::string name = ScriptStrings::toUTF8(JSPropertyNameArrayGetNameAtIndex(names, i));
        // An array index is the canonical decimal form of a number below 2^32 - 1.
        if (name.empty() || name.size() > 10 || (name.size() > 1 && name[0] == '0') ||
            name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // At most ten digits get this far, so the number is no more than 9999999999, fits 64 bits
        // and cannot make stoull throw.
        std::uint64_t index = std::stoull(name);
        if (index < 4294967295ull) indices.push_back(static_cast<std::uint32_t>(index));
    }
    JSPropertyNameArrayRelease(names);
    // Sorted as numbers, so 2 comes before 10 whatever order the engine lists the names in.
    std::sort(indices.begin(), indices.end());
    for (std::uint32_t index : indices) {
        JSValueRef exception = nullptr;
        JSValueRef element = JSObjectGetPropertyAtIndex(ctx, object, index, &exception);
        // An element whose read throws is left out like a hole, so a position in the result may
        // differ from the array's index: [a, , b] gives b at 1.
        if (exception || !element) continue;
        elements.emplace_back(context_, element);
    }
    return elements;
}

std::optional<std::string> ScriptValue::stringProperty(const std::string& name) const {
    ScriptValue p = property(name);
    // The engine answers undefined for a missing property, while a failed read is absent; both
    // give no value. A property holding null passes and reads as "null".
    if (p.isAbsent() || p.isUndefined()) return std::nullopt;
    return p.toString();
}

ScriptValue ScriptValue::call(const std::vector<ScriptValue>& arguments) const {
    // The absent handle is no object, so callAsMethod passes a null `this` and the engine supplies
    // its default.
    return callAsMethod(ScriptValue(), arguments);
}

namespace {
// The refs carry no protection of their own: they are good only while the handles in `arguments`
// keep their values alive. An absent argument is passed as undefined, so later arguments keep
// their positions.
std::vector<JSValueRef> argumentRefs(JSContextRef ctx, const std::vector<ScriptValue>& arguments) {
    std::vector<JSValueRef> refs;
    refs.reserve(arguments.size());
    for (const ScriptValue& a : arguments) refs.push_back(a.isAbsent() ? JSValueMakeUndefined(ctx) : a.ref());
    return refs;
}
}  // namespace

ScriptValue ScriptValue::callAsMethod(const ScriptValue& thisValue,
                                      const std::vector<ScriptValue>& arguments) const {
    if (!isCallable()) return {};
    JSContextRef ctx = context_->ref();
    JSObjectRef function = JSValueToObject(ctx, value_, nullptr);
    JSObjectRef thisObject = thisValue.isObject() ? JSValueToObject(ctx, thisValue.ref(), nullptr) : nullptr;
    std::vector<JSValueRef> refs = argumentRefs(ctx, arguments);
    JSValueRef exception = nullptr;
    ScriptContext* context = context_;  // `this` may be released by the call
    JSValueRef result =
        JSObjectCallAsFunction(ctx, function, thisObject, refs.size(), refs.data(), &exception);
    if (exception) {
        context->reportException(exception);
        return {};
    }
    // A function that returns nothing still yields a handle of undefined, which is not absent. An
    // absent answer therefore means that the call threw or the value was not callable.
    return ScriptValue(context, result);
}

bool ScriptValue::callDiscardingResult(const std::vector<ScriptValue>& arguments) const {
    // Whether the value is callable is not tested here; that is the caller's precondition, since
    // the cast below takes the value for an object unchecked.
    if (!usable(context_, value_)) return false;
    JSContextRef ctx = context_->ref();
    std::vector<JSValueRef> refs = argumentRefs(ctx, arguments);
    JSValueRef exception = nullptr;
    ScriptContext* context = context_;  // `this` may be released by the call
    // A function value is its object: no conversion (and no further entry into the engine).
    JSObjectCallAsFunction(ctx, const_cast<JSObjectRef>(value_), nullptr, refs.size(), refs.data(),
                           &exception);
    if (!exception) return true;
    context->reportException(exception);
    return false;
}

ScriptValue ScriptValue::construct(const std::vector<ScriptValue>& arguments) const {
    if (!isObject()) return {};
    JSContextRef ctx = context_->ref();
    JSObjectRef constructor = JSValueToObject(ctx, value_, nullptr);
    // Being callable is not enough: an arrow function is no constructor and ends here with an
    // absent answer and nothing reported.
    if (!constructor || !JSObjectIsConstructor(ctx, constructor)) return {};
    std::vector<JSValueRef> refs = argumentRefs(ctx, arguments);
    JSValueRef exception = nullptr;
    // Taken beforehand for the same reason as in callAsMethod: the script that runs may destroy
    // this handle, so no member is read after the call.
    ScriptContext* context = context_;
    JSObjectRef result = JSObjectCallAsConstructor(ctx, constructor, refs.size(), refs.data(), &exception);
    if (exception) {
        context->reportException(exception);
        return {};
    }
    return ScriptValue(context, result);
}

Value ScriptValue::toWrappedValue() const& {
    return Value(std::static_pointer_cast<ScriptObject>(std::make_shared<WrappedScriptValue>(*this)));
}

// An owned handle is left absent by this. A borrowed one has no protection to hand over, so the
// carrier gets a protection of its own.
Value ScriptValue::toWrappedValue() && {
    return Value(
        std::static_pointer_cast<ScriptObject>(std::make_shared<WrappedScriptValue>(std::move(*this))));
}

// The copy has its own protection and stays usable after the Value is gone, unlike the pointer
// from wrappedIn.
ScriptValue ScriptValue::fromWrappedValue(const Value& value) {
    const ScriptValue* wrapped = wrappedIn(value);
    return wrapped ? *wrapped : ScriptValue();
}

const ScriptValue* ScriptValue::wrappedIn(const Value& value) {
    if (value.kind() != Value::Kind::Script) return nullptr;
    // The Value keeps the carrier alive after this copy of its pointer goes.
    auto* wrapped = dynamic_cast<WrappedScriptValue*>(value.asScript().get());
    // A ScriptObject of another class fails the cast and gives nullptr.
    return wrapped ? &wrapped->value : nullptr;
}

bool ScriptValue::setProperty(const std::string& name, const ScriptValue& value) const {
    if (!isObject()) return false;
    JSValueRef exception = nullptr;
    JSObjectRef object = JSValueToObject(context_->ref(), value_, &exception);
    if (!object || exception) return false;
    JSStringRef key = ScriptStrings::create(name);
    // An absent value is stored as undefined; the property is set, not deleted.
    JSValueRef v = value.isAbsent() ? JSValueMakeUndefined(context_->ref()) : value.ref();
    JSObjectSetProperty(context_->ref(), object, key, v, kJSPropertyAttributeNone, &exception);
    JSStringRelease(key);
    return exception == nullptr;
}

namespace {
// Bounds the recursion of convert and so its use of the native stack. Nested objects see depths
// 512 down to 1, and the next one becomes null, while primitives, functions and objects with
// native state still convert at depth 0.
constexpr int kMaximumConversionDepth = 512;

// `path` holds the objects being converted right now, from the outermost to the current one, and
// is shared by the whole recursion.
Value convert(ScriptContext* context, JSContextRef ctx, JSValueRef value, int depth,
              std::vector<JSObjectRef>& path) {
    switch (JSValueGetType(ctx, value)) {
        case kJSTypeUndefined:
        case kJSTypeNull:
            return Value();
        case kJSTypeBoolean:
            return Value(JSValueToBoolean(ctx, value));
        case kJSTypeNumber:
            return Value(JSValueToNumber(ctx, value, nullptr));
        case kJSTypeString: {
            JSStringRef s = JSValueToStringCopy(ctx, value, nullptr);
            std::string text = s ? ScriptStrings::toUTF8(s) : std::string();
            if (s) JSStringRelease(s);
            return Value(std::move(text));
        }
        default:
            break;
    }
    JSObjectRef object = JSValueToObject(ctx, value, nullptr);
    if (!object) return Value();
    if (JSObjectIsFunction(ctx, object)) return ScriptValue(context, value).toWrappedValue();
    // An object owning native state keeps its identity.
    if (ScriptContext::nativeState(ScriptValue::borrow(context, value)))
        return ScriptValue(context, value).toWrappedValue();
    // Only an ancestor counts as a cycle: with x.self = x the inner x becomes null, but in {a: x,
    // b: x} both members are converted in full, because x is popped from the path after the first.
    if (depth <= 0 || std::find(path.begin(), path.end(), object) != path.end()) return Value();
    path.push_back(object);
    Value result;
    if (JSValueIsArray(ctx, value)) {
        JSStringRef lengthName = ScriptStrings::create("length");
        auto length = static_cast<unsigned>(
            JSValueToNumber(ctx, JSObjectGetProperty(ctx, object, lengthName, nullptr), nullptr));
        JSStringRelease(lengthName);
        Value::Array array;
        // Walks by index up to the length, so holes keep their places, unlike in arrayElements:
        // [1, , 3] becomes 1, null, 3.
        for (unsigned i = 0; i < length; ++i) {
            array.push_back(
                convert(context, ctx, JSObjectGetPropertyAtIndex(ctx, object, i, nullptr), depth - 1, path));
        }
        result = Value(std::move(array));
    } else {
        Value::Dictionary dictionary;
        JSPropertyNameArrayRef names = JSObjectCopyPropertyNames(ctx, object);
        size_t count = JSPropertyNameArrayGetCount(names);
        for (size_t i = 0; i < count; ++i) {
            // The name belongs to the array of names and is not released by itself; the array has
            // to stay until the loop is done.
            JSStringRef name = JSPropertyNameArrayGetNameAtIndex(names, i);
            JSValueRef member = JSObjectGetProperty(ctx, object, name, nullptr);
            dictionary.set(ScriptStrings::toUTF8(name), convert(context, ctx, member, depth - 1, path));
        }
        JSPropertyNameArrayRelease(names);
        result = Value(std::move(dictionary));
    }
    path.pop_back();
    return result;
}
}  // namespace

Value ScriptValue::toValue() const {
    // An absent value gives the same null Value as undefined does. The test is made once here, and
    // convert relies on it throughout the walk.
    if (!usable(context_, value_)) return Value();
    std::vector<JSObjectRef> path;
    return convert(context_, context_->ref(), value_, kMaximumConversionDepth, path);
}
