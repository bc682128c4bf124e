/*
 * Connects native hybrid objects to a script runtime. The global set by install makes an object
 * through the registry and wraps it with toScript, which gives it the prototype cached for its C++
 * class; script calls then pass through the closure built by scriptMethod to the native body.
 * Promises go another way: pendingPromise stores the two settling functions under an id, and
 * settle later calls one of them. The closures hold this object weakly, so whoever calls install
 * must keep the returned pointer for as long as scripts need it. No lock guards the maps, so calls
 * must not overlap.
 */
#include "platform/jshost/HybridObjectRuntime.h"

#include <stdexcept>
#include <string>

#include "platform/jshost/HybridErrorMessage.h"
#include "platform/jshost/HybridObject.h"
#include "platform/jshost/HybridObjectRegistry.h"
#include "platform/jshost/JSError.h"

HybridObjectRuntime::HybridObjectRuntime(JSRuntime& runtime, std::shared_ptr<JSDispatcher> dispatcher)
    : runtime_(runtime), dispatcher_(std::move(dispatcher)) {}

std::shared_ptr<HybridObjectRuntime> HybridObjectRuntime::install(JSRuntime& runtime,
                                                                  std::shared_ptr<JSDispatcher> dispatcher) {
    auto installed = std::make_shared<HybridObjectRuntime>(runtime, std::move(dispatcher));
    Value::Dictionary global;
    global.set(
        "createHybridObject",
        runtime.makeFunction("createHybridObject", 1,
                             [weak = installed->weak_from_this()](const std::vector<Value>& arguments) {
                                 auto self = weak.lock();
                                 if (!self) throw JSError("The hybrid objects of this runtime are gone");
                                 if (arguments.empty() || !arguments[0].isString())
                                     throw JSError("createHybridObject(...) expects the name of an object");
                                 try {
                                     return self->toScript(
                                         HybridObjectRegistry::createHybridObject(arguments[0].asString()));
                                 } catch (const std::exception& e) {
                                     // Lookup and construction failures reach the script as a
                                     // JSError with the same message.
                                     throw JSError(e.what());
                                 }
                             }));
    runtime.setGlobal("HybridObjects", Value(std::move(global)));
    return installed;
}

Value HybridObjectRuntime::toScript(std::shared_ptr<HybridObject> object) {
    Value prototype = prototypeFor(*object);
    // Asked before the object is moved into its script object below. The engine hears of the bytes
    // only once that script object exists, and not at all when there are none.
    std::size_t bytes = object->getExternalMemorySize();
    object->setReportedExternalMemory(bytes);
    Value script = runtime_.makeObject(std::move(object), prototype);
    if (bytes > 0) runtime_.reportExternalMemory(bytes);
    return script;
}

std::shared_ptr<HybridObject> HybridObjectRuntime::hybridObjectOf(const Value& value) {
    // The cast gives null for a native state that is not a hybrid object, which scriptMethod
    // reports as an error.
    return std::dynamic_pointer_cast<HybridObject>(runtime_.nativeState(value));
}

Value HybridObjectRuntime::errorToScript(const std::exception_ptr& error) {
    return runtime_.makeError(hybridErrorMessage(error));
}

Value HybridObjectRuntime::prototypeFor(HybridObject& object) {
    // typeid of a polymorphic reference gives the most derived class, so a base and its derived
    // kind get separate prototypes. The prototype's "name" and the labels in its errors come from
    // the first object of the class to arrive here.
    std::type_index kind(typeid(object));
    auto found = prototypes_.find(kind);
    if (found != prototypes_.end()) return found->second;
    HybridPrototype table;
    object.loadHybridMethods(table);
    Value prototype = runtime_.makeObject(nullptr);
    runtime_.setProperty(prototype, "name", Value(object.name()));
    for (const auto& method : table.methods())
        runtime_.setProperty(prototype, method.name, scriptMethod(object.name(), method));
    prototypes_.emplace(kind, prototype);
    return prototype;
}

Value HybridObjectRuntime::scriptMethod(const std::string& objectName,
                                        const HybridPrototype::Method& method) {
    std::string label = objectName + "." + method.name + "(...)";
    // The count and the body are copied into the closure because `method` belongs to a table that
    // dies when prototypeFor returns.
    return runtime_.makeMethod(
        method.name, method.parameterCount,
        [weak = weak_from_this(), label, count = method.parameterCount, body = method.body](
            const Value& thisValue, const std::vector<Value>& arguments) -> Value {
            auto self = weak.lock();
            if (!self) throw JSError("`" + label + "` was called after its runtime was gone!");
            // Found anew from `this` on each call, since a script can detach a method and call it
            // on something else. The shared pointer keeps the native object alive until the body
            // returns.
            auto object = self->hybridObjectOf(thisValue);
            if (!object)
                throw JSError("`" + label + "` was called on an object that holds no native object!");
            // The count must match exactly, which lets bodies index their arguments unchecked:
            // "equals" called with two reports that it expected 1 and received 2.
            if (arguments.size() != count)
                throw JSError("`" + label + "` expected " + std::to_string(count) +
                              " arguments, but received " + std::to_string(arguments.size()) + "!");
            try {
                return body(*self, *object, arguments);
            } catch (const std::exception& e) {
                throw JSError(label + ": " + e.what());
            } catch (...) {
                throw JSError("`" + label + "` threw an unknown " +
                              hybridErrorTypeName(abi::__cxa_current_exception_type()) + " error.");
            }
        });
}

Value HybridObjectRuntime::settledPromise(bool fulfilled, const Value& value) {
    Value promise = runtime_.global("Promise");
    std::string error;
    // Promise.resolve and Promise.reject take the constructor from `this`, so they are called as
    // methods of Promise; without it they would throw.
    Value settled = runtime_.callAsMethod(runtime_.property(promise, fulfilled ? "resolve" : "reject"),
                                          promise, {value}, &error);
    if (!error.empty()) throw std::runtime_error(error);
    return settled;
}

Value HybridObjectRuntime::pendingPromise(std::function<void(std::uint64_t id)> attach) {
    // The executor is made on first need and then kept, so later promises reuse the same script
    // function.
    if (executor_.isNull()) {
        // One executor serves every promise: it takes the settling functions of the promise
        // being made and hands them to the native promise's listeners by id.
        executor_ = runtime_.makeFunction("executor", 2,
                                          [weak = weak_from_this()](const std::vector<Value>& arguments) {
                                              auto self = weak.lock();
                                              // Does nothing unless pendingPromise is constructing
                                              // a promise at this moment.
                                              if (!self || !self->attaching_ || arguments.size() < 2)
                                                  return Value();
                                              std::uint64_t id = self->nextId_++;
                                              // Stored before attach runs, so a native promise
                                              // that is already settled can call settle with this
                                              // id at once.
                                              self->pending_[id] = Pending{arguments[0], arguments[1]};
                                              // Taken out of the member before the call, so that
                                              // attach may itself start another pendingPromise
                                              // without the two callbacks mixing.
                                              auto attach = std::move(self->attaching_);
                                              self->attaching_ = nullptr;
                                              attach(id);
                                              return Value();
                                          });
    }
    // A Promise constructor runs its executor before it returns, so this member is enough to pass
    // the callback to the shared executor.
    attaching_ = std::move(attach);
    std::string error;
    Value promise = runtime_.construct(runtime_.global("Promise"), {executor_}, &error);
    // Clears a callback left behind when construction failed before the executor ran.
    attaching_ = nullptr;
    if (!error.empty() || promise.isNull()) throw std::runtime_error(error.empty() ? "no Promise" : error);
    return promise;
}

void HybridObjectRuntime::settle(std::uint64_t id, bool fulfilled, const Value& value) {
    auto found = pending_.find(id);
    // An unknown id, or one settled before, is ignored, so only the first settle of an id takes
    // effect.
    if (found == pending_.end()) return;
    // The entry leaves the map before script code runs, so a nested settle of the same id finds
    // nothing, while the local copy keeps both functions for the call.
    Pending waiting = std::move(found->second);
    pending_.erase(found);
    runtime_.call(fulfilled ? waiting.resolve : waiting.reject, {value});
}
