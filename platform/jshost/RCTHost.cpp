/*
 * Runs the bundle on a thread of its own and joins it to the native modules, their events and the
 * mounting manager. A script call to a module becomes work in pendingModuleWork_, which handOver
 * sends to the module queues once the current script task ends; answers return as new tasks on the
 * JS thread, matched by promise id. The runtime, callbacks_, listeners_ and the pending list are
 * used on the JS thread without a lock, while mutex_ guards modules_ and listenerCounts_.
 */
#include "platform/jshost/RCTHost.h"

#include <fstream>
#include <sstream>

#include "platform/foundation/Console.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/RunLoopThread.h"
#include "platform/jshost/HybridObjectRuntime.h"
#include "platform/jshost/JSDispatcher.h"
#include "platform/jshost/JSError.h"
#include "platform/jshost/JSRuntime.h"
#include "platform/jshost/RCTEventEmitter.h"
#include "platform/jshost/RCTModuleRegistry.h"
#include "platform/jshost/RCTMountingManager.h"
#include "platform/jshost/WorkletRuntime.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"

// A script function kept by the host for a module: calling it from any thread runs the
// function on the JS thread.
class HostResponseSender : public RCTResponseSender {
public:
    // Holds only an id, never the script function: the function stays in callbacks_, so a sender
    // can be copied or destroyed on a module's thread without touching a script value there.
    HostResponseSender(std::weak_ptr<RCTHost> host, std::uint64_t id) : host_(std::move(host)), id_(id) {}

    void call(std::vector<Value> arguments) const override {
        auto host = host_.lock();
        if (!host) return;
        // The task takes the weak pointer, so a queued callback does not keep the host alive;
        // everything is looked up again when it runs.
        host->runOnJSThread([weak = host_, id = id_, arguments = std::move(arguments)] {
            auto self = weak.lock();
            if (!self || !self->runtime_) return;
            auto it = self->callbacks_.find(id);
            if (it == self->callbacks_.end()) return;
            // The entry stays in callbacks_ after the call, so the same sender can be called more
            // than once.
            Value function = it->second;
            std::string error;
            self->runtime_->call(function, arguments, &error);
            if (!error.empty()) Console::print("[host] callback threw: " + error);
        });
    }

private:
    std::weak_ptr<RCTHost> host_;
    std::uint64_t id_;
};

// Module arguments have been through keepCallbacks, which turns script functions into senders;
// this gets the sender back out. Other values give nullptr.
std::shared_ptr<RCTResponseSender> RCTResponseSender::from(const Value& value) {
    return value.kind() == Value::Kind::Script
               ? std::dynamic_pointer_cast<RCTResponseSender>(value.asScript())
               : nullptr;
}

RCTHost::RCTHost()
    : mountingManager_(std::make_shared<RCTMountingManager>()),
      jsThread_(std::make_unique<RunLoopThread>("host.js")),
      pendingModuleWork_(std::make_shared<PendingModuleWork>()),
      jsDispatcher_(std::make_shared<JSDispatcher>(
          [thread = jsThread_.get(), pending = pendingModuleWork_](JSDispatcher::Task task) {
              // Flushes pending module work after the task, as runOnJSThread does, so module calls
              // made by dispatched tasks are not left waiting. The thread is held as a bare
              // pointer, which must not be used once the host has destroyed it.
              thread->async([pending, task = std::move(task)] {
                  task();
                  handOver(*pending);
              });
          })) {
    mountingManager_->setJSDispatcher(jsDispatcher_);
}

std::shared_ptr<RCTHost> RCTHost::start(std::optional<std::string> bundlePath) {
    std::shared_ptr<RCTHost> host(new RCTHost());
    auto classes = RCTModuleRegistry::shared().modules();
    // Modules needing main queue setup are made here, on the caller's thread, before the JS task
    // is queued. The others are made at the start of that task, so loadBundle finds both groups in
    // modules_.
    for (const auto& moduleClass : classes) {
        if (moduleClass.requiresMainQueueSetup) host->addModule(moduleClass);
    }
    host->runOnJSThread([weak = std::weak_ptr<RCTHost>(host), classes, bundlePath] {
        auto self = weak.lock();
        if (!self) return;
        for (const auto& moduleClass : classes) {
            if (!moduleClass.requiresMainQueueSetup) self->addModule(moduleClass);
        }
        self->loadBundle(bundlePath);
    });
    return host;
}

RCTHost::~RCTHost() {
    // First, since the dispatcher's closure points at the thread destroyed below.
    jsDispatcher_->invalidate();
    // Script values belong to the JS thread and go there, before their runtime.
    auto release = [this] {
        hybridObjects_.reset();
        mountingManager_->releaseScriptValues();
        callbacks_.clear();
        listeners_.clear();
        runtime_.reset();
    };
    // The last reference may be dropped inside a task of the JS thread itself, where a sync would
    // wait for its own end.
    if (jsThread_->isCurrent()) {
        release();
    } else {
        jsThread_->sync(release);
    }
    jsThread_.reset();
}

void RCTHost::runOnJSThread(std::function<void()> task) {
    // The pending list is captured on its own, so the hand-over still has a list to work on if the
    // task released the last reference to the host.
    jsThread_->async([pending = pendingModuleWork_, task = std::move(task)] {
        task();
        handOver(*pending);
    });
}

bool RCTHost::isJSThread() const {
    return jsThread_->isCurrent();
}

// Attaches the module before asking it for its queue and constants, so both can rely on the host
// and the name. The mutex is taken only for the final store, which keeps module code from running
// under it. A class that makes no module is passed over.
void RCTHost::addModule(const RCTModuleClass& moduleClass) {
    ModuleEntry entry;
    entry.module = moduleClass.make();
    if (!entry.module) return;
    entry.module->attachToHost(weak_from_this(), moduleClass.moduleName);
    entry.methods = moduleClass.methods;
    // A module without a queue gets a serial one, so its queued methods run one at a time in the
    // order they were called.
    if (!entry.module->methodQueue())
        entry.ownQueue = DispatchQueue::serial("host.module." + moduleClass.moduleName);
    entry.constants = entry.module->constantsToExport();
    std::lock_guard lock(mutex_);
    modules_[moduleClass.moduleName] = std::move(entry);
}

// A module made on the JS thread is not found until the first task there has added it, so a lookup
// right after start may give nullptr.
std::shared_ptr<RCTBridgeModule> RCTHost::moduleForName(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = modules_.find(name);
    return it == modules_.end() ? nullptr : it->second.module;
}

// Runs on the JS thread. The globals go in before evaluation because the bundle's top level may
// use them at once. A failure after the runtime is made leaves it in place, with bundleLoaded_
// unset.
void RCTHost::loadBundle(const std::optional<std::string>& bundlePath) {
    runtime_ = JSRuntime::make();
    if (!runtime_) {
        postBundleNotification(false, "no script engine");
        return;
    }
    installModules();
    std::ifstream file(bundlePath.value_or(""), std::ios::binary);
    if (!bundlePath || !file) {
        postBundleNotification(false, "no bundle at " + bundlePath.value_or("(none)"));
        return;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    if (!runtime_->evaluate(text.str(), *bundlePath, &error)) {
        postBundleNotification(false, error);
        return;
    }
    bundleLoaded_ = true;
    postBundleNotification(true, "");
}

void RCTHost::postBundleNotification(bool loaded, const std::string& error) {
    if (!loaded) Console::print("[host] bundle failed to load: " + error);
    // Observers hear on the main queue, after the fact. The host is locked only then, so the
    // notification is still posted, with a null object, if the host has gone.
    DispatchQueue::main().async([weak = weak_from_this(), loaded, error] {
        Value::Dictionary userInfo;
        if (!loaded) userInfo.set("error", error);
        NSNotificationCenter::defaultCenter().postNotificationName(
            loaded ? RCTJavaScriptDidLoadNotification : RCTJavaScriptDidFailToLoadNotification, weak.lock(),
            loaded ? Value() : Value(std::move(userInfo)));
    });
}

void RCTHost::installModules() {
    // Names are gathered first and each entry is copied under a short lock, because methodFunction
    // below takes the same mutex.
    std::vector<std::string> names;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [name, entry] : modules_) names.push_back(name);
    }
    Value::Dictionary all;
    for (const auto& name : names) {
        ModuleEntry entry;
        {
            std::lock_guard lock(mutex_);
            entry = modules_.at(name);
        }
        Value::Dictionary members;
        if (entry.constants.isDictionary()) {
            for (const auto& [key, value] : entry.constants.asDictionary()) members.set(key, value);
        }
        // Answers with the constants read once in addModule; the module is not asked again.
        members.set("getConstants",
                    runtime_->makeFunction("getConstants", 0,
                                           [constants = entry.constants](const auto&) { return constants; }));
        for (std::size_t i = 0; i < entry.methods.size(); ++i) {
            members.set(entry.methods[i].name, methodFunction(name, i));
        }
        if (std::dynamic_pointer_cast<RCTEventEmitter>(entry.module)) listenerFunctions(name, members);
        all.set(name, Value(std::move(members)));
    }
    runtime_->setGlobal("NativeModules", Value(std::move(all)));
    Value::Dictionary console;
    console.set("log", runtime_->makeFunction("log", 0, [](const std::vector<Value>& arguments) {
        std::string line;
        for (const auto& argument : arguments) {
            // Joins the arguments with single spaces: log("a", null) prints "a null".
            if (!line.empty()) line += " ";
            line += argument.isNull() ? "null" : argument.description();
        }
        Console::print(line);
        return Value();
    }));
    runtime_->setGlobal("console", Value(std::move(console)));
    WorkletRuntime::installHostFunctions(*runtime_);
    // Kept in a member so that the destructor can release it before the runtime it was installed
    // in.
    hybridObjects_ = HybridObjectRuntime::install(*runtime_, jsDispatcher_);
    mountingManager_->install(*runtime_);
}

void RCTHost::setRootView(const std::shared_ptr<RCTRootView>& rootView) {
    mountingManager_->setRootView(rootView);
}

// Rebuilds an argument so that it can leave the JS thread: functions become senders, at any depth.
// With nextId_ at 7, [1, {done: f}] becomes [1, {done: sender 7}] and f is stored under 7. Must
// run on the JS thread, as it uses the runtime and callbacks_.
Value RCTHost::keepCallbacks(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Script: {
            // A script object that is not a function has no form a module could hold, so it
            // arrives as null.
            if (!runtime_->isFunction(value)) return Value();
            std::uint64_t id = nextId_++;
            callbacks_[id] = value;
            return Value(std::static_pointer_cast<ScriptObject>(
                std::make_shared<HostResponseSender>(weak_from_this(), id)));
        }
        case Value::Kind::Array: {
            Value::Array kept;
            for (const auto& element : value.asArray()) kept.push_back(keepCallbacks(element));
            return Value(std::move(kept));
        }
        case Value::Kind::Dictionary: {
            Value::Dictionary kept;
            for (const auto& [key, element] : value.asDictionary()) kept.set(key, keepCallbacks(element));
            return Value(std::move(kept));
        }
        default:
            return value;
    }
}

// A module queue woken in the middle of a script task takes the JS thread's processor from it
// until the module has answered; woken as the task ends, it runs while the JS thread waits.
void RCTHost::dispatchToModule(const ModuleEntry& entry, std::function<void()> work) {
    // A queue made by the host travels with shared ownership, so it lasts until the work is handed
    // over even if the host's entry goes first. A module's own queue is passed as a bare pointer
    // and stays the module's to keep alive. The caller must be on the JS thread, since the list
    // has no lock.
    DispatchQueue* queue = entry.module->methodQueue();
    if (!queue) queue = entry.ownQueue.get();
    pendingModuleWork_->push_back(
        ModuleWork{queue, queue == entry.ownQueue.get() ? entry.ownQueue : nullptr, std::move(work)});
}

// The list handed over is swapped with a spare kept by the thread, so that neither is made anew
// at every task (each round trip of a promise method made and freed one).
void RCTHost::handOver(PendingModuleWork& pending) {
    if (pending.empty()) return;
    thread_local PendingModuleWork work;
    work.clear();
    work.swap(pending);
    for (auto& item : work) item.queue->async(std::move(item.work));
    // Drops the queue references now, not at the next task that has module work.
    work.clear();
}

RCTMethodCall RCTHost::methodCall(const RCTMethod& method, const std::vector<Value>& arguments) {
    RCTMethodCall call;
    // Pads missing arguments with null and keeps surplus ones: a method of 3 arguments called with
    // 1 sees two nulls after it, and called with 5 sees all 5. A method can thus index up to its
    // declared count.
    std::size_t count = std::max<std::size_t>(arguments.size(), method.argumentCount);
    call.arguments.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        call.arguments.push_back(i < arguments.size() ? keepCallbacks(arguments[i]) : Value());
    }
    return call;
}

// Makes the script function for one method, in one of three ways. A Promise method is queued and
// answers through fulfil or reject; a Sync method runs at once and returns its value; the rest are
// queued and return null straight away. The closures hold the host weakly, since the host owns the
// runtime that owns them.
Value RCTHost::methodFunction(const std::string& moduleName, std::size_t methodIndex) {
    ModuleEntry entry;
    {
        std::lock_guard lock(mutex_);
        entry = modules_.at(moduleName);
    }
    // Shared with every call's task instead of copied into it.
    auto shared = std::make_shared<const RCTMethod>(entry.methods[methodIndex]);
    const RCTMethod& method = *shared;
    auto weak = weak_from_this();
    if (method.kind == RCTMethodKind::Promise) {
        auto body = [weak, entry, shared](std::uint64_t promise,
                                          const std::vector<Value>& arguments) -> std::string {
            auto self = weak.lock();
            // Nothing would ever settle it: the script gets a rejected promise, not one it awaits
            // for ever.
            if (!self) return entry.module->moduleName() + "." + shared->name + ": the host has gone";
            // Arguments are converted here, while still on the JS thread; the queued work sees
            // only the converted ones.
            RCTMethodCall call = self->methodCall(*shared, arguments);
            // Carries just the promise's number and a weak host, so the module may settle from its
            // own queue, or later from another thread. After the host has gone, settling does
            // nothing.
            call.resolve = [weak, promise](const Value& result) {
                if (auto host = weak.lock()) host->fulfil(promise, result);
            };
            call.reject = [weak, promise](const std::string& code, const std::string& message,
                                          const Value& error) {
                if (auto host = weak.lock()) host->reject(promise, error, code, message);
            };
            // The settling comes back as a task of this thread, after the promise is made.
            self->dispatchToModule(entry, [module = entry.module, shared, call = std::move(call)] {
                try {
                    shared->invoke(*module, call);
                } catch (const std::exception& e) {
                    // An exception must end as a rejection, or the script would wait on a promise
                    // nobody settles.
                    call.reject("E_MODULE", e.what(), Value());
                }
            });
            // An empty string means the call was accepted; a text, as above, rejects the promise.
            return std::string();
        };
        return runtime_->makePromiseFunction(method.name, method.argumentCount, std::move(body));
    }
    auto body = [weak, entry, shared](const std::vector<Value>& arguments) -> Value {
        auto self = weak.lock();
        if (!self) return Value();
        const RCTMethod& method = *shared;
        RCTMethodCall call = self->methodCall(method, arguments);
        if (method.kind == RCTMethodKind::Sync) {
            try {
                // Runs on the JS thread and not on the module's queue, so it can overlap a queued
                // method of the same module; state shared by the two needs its own guard.
                return method.invoke(*entry.module, call);
            } catch (const JSError&) {
                // Passed on untouched, and caught before std::exception so that the handler below
                // does not add a prefix. Other exceptions name their source, as in "Files.size:
                // not found".
                throw;
            } catch (const std::exception& e) {
                throw JSError(entry.module->moduleName() + "." + method.name + ": " + e.what());
            }
        }
        self->dispatchToModule(entry, [module = entry.module, shared, call = std::move(call)] {
            try {
                shared->invoke(*module, call);
            } catch (const std::exception& e) {
                // The script has already had its return value by now, so a failure can only be
                // logged.
                Console::print("[host] " + module->moduleName() + "." + shared->name +
                               " failed: " + e.what());
            }
        });
        return Value();
    };
    return runtime_->makeFunction(method.name, method.argumentCount, std::move(body));
}

void RCTHost::fulfil(std::uint64_t id, Value result) {
    // Queued even when called on the JS thread, so a promise is never settled inside the call that
    // is still making it.
    jsThread_->async([weak = weak_from_this(), id, result = std::move(result)] {
        auto self = weak.lock();
        if (!self || !self->runtime_) return;
        self->runtime_->settlePromise(id, true, result);
        // This task bypasses runOnJSThread, so it hands over by itself whatever module calls the
        // script made on being settled.
        handOver(*self->pendingModuleWork_);
    });
}

void RCTHost::reject(std::uint64_t id, Value result, std::string code, std::string message) {
    jsThread_->async([weak = weak_from_this(), id, result = std::move(result), code = std::move(code),
                      message = std::move(message)] {
        auto self = weak.lock();
        if (!self || !self->runtime_) return;
        JSRuntime& runtime = *self->runtime_;
        std::string text = message;
        // The error's text is the message, else a description of the value: an empty message with
        // the value "offline" still gives the script something to read. The code is set in either
        // case, and a dictionary also goes along as userInfo.
        if (text.empty() && !result.isNull()) text = result.description();
        Value error = runtime.makeError(text);
        runtime.setProperty(error, "code", code);
        if (result.isDictionary()) runtime.setProperty(error, "userInfo", result);
        runtime.settlePromise(id, false, error);
        handOver(*self->pendingModuleWork_);
    });
}

// Adds addListener to an event emitter's members. Listeners are counted per module, not per event:
// one for "open" and one for "close" make 2, startObserving is sent once at the first, and
// stopObserving once when both are removed.
void RCTHost::listenerFunctions(const std::string& moduleName, Value::Dictionary& members) {
    auto weak = weak_from_this();
    members.set("addListener",
                runtime_->makeFunction(
                    "addListener", 2, [weak, moduleName](const std::vector<Value>& arguments) -> Value {
                        auto self = weak.lock();
                        if (!self) return Value();
                        if (arguments.size() < 2 || !arguments[0].isString() ||
                            !self->runtime_->isFunction(arguments[1])) {
                            throw JSError("addListener expects an event name and a function");
                        }
                        std::uint64_t id = self->nextId_++;
                        self->listeners_[id] = Listener{moduleName, arguments[0].asString(), arguments[1]};
                        int count;
                        {
                            // Only the count needs the lock, since listenerCount reads it without
                            // being on the JS thread; listeners_ stays on this thread.
                            std::lock_guard lock(self->mutex_);
                            count = ++self->listenerCounts_[moduleName];
                        }
                        if (count == 1) self->tellModule(moduleName, true);
                        Value::Dictionary subscription;
                        subscription.set("remove",
                                         self->runtime_->makeFunction("remove", 0, [weak, id](const auto&) {
                                             if (auto host = weak.lock()) host->removeListener(id);
                                             return Value();
                                         }));
                        return Value(std::move(subscription));
                    }));
}

void RCTHost::removeListener(std::uint64_t id) {
    auto it = listeners_.find(id);
    // A second remove() on the same subscription ends here, so the count drops once for each
    // listener.
    if (it == listeners_.end()) return;
    // Copied before the erase, which destroys the string it comes from.
    std::string moduleName = it->second.moduleName;
    listeners_.erase(it);
    int count;
    {
        std::lock_guard lock(mutex_);
        count = --listenerCounts_[moduleName];
    }
    if (count == 0) tellModule(moduleName, false);
}

void RCTHost::tellModule(const std::string& moduleName, bool observing) {
    ModuleEntry entry;
    {
        std::lock_guard lock(mutex_);
        entry = modules_.at(moduleName);
    }
    // Goes through the same pending list as method calls, so the module's queue receives the start
    // or stop in the order the script caused it relative to those calls.
    dispatchToModule(entry, [module = entry.module, observing] {
        auto emitter = std::dynamic_pointer_cast<RCTEventEmitter>(module);
        if (!emitter) return;
        if (observing) {
            emitter->startObserving();
        } else {
            emitter->stopObserving();
        }
    });
}

int RCTHost::listenerCount(const std::string& moduleName) const {
    std::lock_guard lock(mutex_);
    auto it = listenerCounts_.find(moduleName);
    return it == listenerCounts_.end() ? 0 : it->second;
}

void RCTHost::emitEvent(const std::string& moduleName, const std::string& eventName, const Value& body) {
    // Callable from any thread: the names and body are copied into the task, and the listeners are
    // looked up when it runs, so one added in the meantime also hears the event.
    runOnJSThread([weak = weak_from_this(), moduleName, eventName, body] {
        auto self = weak.lock();
        if (!self || !self->runtime_) return;
        std::vector<Value> functions;  // listeners may come and go while they run
        for (const auto& [id, listener] : self->listeners_) {
            if (listener.moduleName == moduleName && listener.eventName == eventName)
                functions.push_back(listener.function);
        }
        // Works from the copied list, so a listener removed by an earlier one still gets this
        // event, and one added by it waits for the next. Each has its own error text, so a throw
        // is logged and the rest still run.
        for (const auto& function : functions) {
            std::string error;
            self->runtime_->call(function, {body}, &error);
            if (!error.empty()) Console::print("[host] listener of " + eventName + " threw: " + error);
        }
    });
}

std::shared_ptr<UIViewController> RCTHost::presentedViewController() {
    auto window = UIApplication::sharedApplication().keyWindow();
    auto controller = window ? window->rootViewController() : nullptr;
    // Follows the chain to its top: if A presents B and B presents C, the answer is C. Without a
    // key window or a root controller it is nullptr.
    while (controller && controller->presentedViewController())
        controller = controller->presentedViewController();
    return controller;
}
