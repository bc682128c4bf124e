#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>

#include "platform/foundation/Value.h"
#include "platform/jshost/HybridPromise.h"
#include "platform/jshost/HybridPrototype.h"
#include "platform/jshost/JSDispatcher.h"
#include "platform/jshost/JSRuntime.h"

class HybridObject;

// The hybrid objects of one script runtime: the global "HybridObjects", whose
// "createHybridObject(name)" makes a registered object (HybridObjectRegistry); the prototypes,
// one per kind; and the script promises waiting for native ones. Lives on the runtime's thread
// and goes there before the runtime; native promises that settle later are dropped.
class HybridObjectRuntime : public std::enable_shared_from_this<HybridObjectRuntime> {
public:
    static std::shared_ptr<HybridObjectRuntime> install(JSRuntime& runtime,
                                                        std::shared_ptr<JSDispatcher> dispatcher);
    HybridObjectRuntime(JSRuntime& runtime, std::shared_ptr<JSDispatcher> dispatcher);
    HybridObjectRuntime(const HybridObjectRuntime&) = delete;
    HybridObjectRuntime& operator=(const HybridObjectRuntime&) = delete;

    JSRuntime& runtime() { return runtime_; }

    // A new script object holding the native one, with its kind's methods; its external memory
    // is reported to the engine.
    Value toScript(std::shared_ptr<HybridObject> object);
    // The native object a script object holds, or nullptr.
    std::shared_ptr<HybridObject> hybridObjectOf(const Value& value);
    // A script Error whose message is the error's text form.
    Value errorToScript(const std::exception_ptr& error);

    // A script promise made with the global "Promise" that follows the native one: settled at
    // once when the native one is; else its handlers run on this runtime's thread when it
    // settles, on any thread. `convert` makes the script value on this thread.
    template <typename T, typename Convert>
    Value promiseToScript(const std::shared_ptr<HybridPromise<T>>& promise, Convert convert) {
        if (promise->isResolved()) return settledPromise(true, convert(*this, promise->result()));
        if (promise->isRejected()) return settledPromise(false, errorToScript(promise->error()));
        return pendingPromise(
            [promise, convert, weak = weak_from_this(), dispatcher = dispatcher_](std::uint64_t id) {
                promise->addOnResolvedListener([convert, weak, dispatcher, id](const T& value) {
                    dispatcher->runAsync([convert, weak, id, value] {
                        auto self = weak.lock();
                        if (!self) return;
                        Value converted;
                        try {
                            converted = convert(*self, value);
                        } catch (...) {
                            self->settle(id, false, self->errorToScript(std::current_exception()));
                            return;
                        }
                        self->settle(id, true, converted);
                    });
                });
                promise->addOnRejectedListener([weak, dispatcher, id](const std::exception_ptr& error) {
                    dispatcher->runAsync([weak, id, error] {
                        if (auto self = weak.lock()) self->settle(id, false, self->errorToScript(error));
                    });
                });
            });
    }

    // Script promises still waiting for their native ones.
    std::size_t pendingPromiseCount() const { return pending_.size(); }

private:
    struct Pending {
        Value resolve;
        Value reject;
    };

    Value prototypeFor(HybridObject& object);
    Value scriptMethod(const std::string& objectName, const HybridPrototype::Method& method);
    Value settledPromise(bool fulfilled, const Value& value);
    // Throws when the engine makes no promise.
    Value pendingPromise(std::function<void(std::uint64_t id)> attach);
    void settle(std::uint64_t id, bool fulfilled, const Value& value);

    JSRuntime& runtime_;
    std::shared_ptr<JSDispatcher> dispatcher_;
    std::map<std::type_index, Value> prototypes_;
    Value executor_;
    std::function<void(std::uint64_t id)> attaching_;  // set while the executor may run
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Pending> pending_;
};
