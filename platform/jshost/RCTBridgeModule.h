#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/foundation/Value.h"

class DispatchQueue;
class RCTHost;
struct RCTModuleClass;

// Settling a promise of a module method. Either may be called once, from any thread; the
// promise settles on the JS thread. A call after the host is gone does nothing.
using RCTPromiseResolveBlock = std::function<void(const Value& result)>;
// Code, message and an optional error (its text becomes the script error's message when there
// is no message; a dictionary's members are copied onto the script error as "userInfo").
using RCTPromiseRejectBlock =
    std::function<void(const std::string& code, const std::string& message, const Value& error)>;

// A script function handed to a module as a method argument arrives as this object inside a
// Value (kind Script). Calling it from any thread runs the function on the JS thread with the
// arguments; it stays callable for the life of the host.
class RCTResponseSender : public ScriptObject {
public:
    virtual void call(std::vector<Value> arguments) const = 0;
    // The sender carried by a method argument, or nullptr when it holds none.
    static std::shared_ptr<RCTResponseSender> from(const Value& value);
};

enum class RCTMethodKind {
    Sync,     // runs on the JS thread and answers a value at once
    Async,    // runs on the module's queue; the script gets undefined at once
    Promise,  // runs on the module's queue; the script gets a promise
};

// One call of a module method. For promise methods, resolve and reject are set.
struct RCTMethodCall {
    std::vector<Value> arguments;
    RCTPromiseResolveBlock resolve;
    RCTPromiseRejectBlock reject;
};

class RCTBridgeModule;

// One row of a module's method table: the script name, the argument count the script passes,
// the kind, and the native body. The answer is used by synchronous methods only.
struct RCTMethod {
    std::string name;
    unsigned argumentCount;
    RCTMethodKind kind;
    std::function<Value(RCTBridgeModule& module, const RCTMethodCall& call)> invoke;

    template <class Module>
    static RCTMethod of(std::string name, unsigned argumentCount, RCTMethodKind kind,
                        Value (Module::*method)(const RCTMethodCall&)) {
        return {std::move(name), argumentCount, kind,
                [method](RCTBridgeModule& module, const RCTMethodCall& call) {
                    return (static_cast<Module&>(module).*method)(call);
                }};
    }
};

// Base of every native module of the new app. A module class registers at program load
// (TALLYVANE_REGISTER_MODULE, RCTModuleRegistry.h); each host makes one object of it.
// A class may hide these statics with its own:
//   static std::vector<RCTMethod> methodsToExport();  // the method table (default: none)
//   static bool requiresMainQueueSetup();              // made on the main thread (default: no)
//   static std::shared_ptr<Class> sharedInstance();    // the one object every host gets
class RCTBridgeModule : public NSObject {
public:
    static std::vector<RCTMethod> methodsToExport() { return {}; }
    static bool requiresMainQueueSetup() { return false; }

    // Where async and promise methods run: nullptr (the default) gives the module a serial
    // queue of its own; &DispatchQueue::main() runs them on the main queue.
    virtual DispatchQueue* methodQueue() const { return nullptr; }
    // Read once when the host makes the module, on the thread that makes it.
    virtual Value constantsToExport() { return Value::Dictionary(); }

    // The host that made this module and its name there; set before the bundle runs.
    std::shared_ptr<RCTHost> host() const { return host_.lock(); }
    const std::string& moduleName() const { return moduleName_; }
    void attachToHost(std::weak_ptr<RCTHost> host, std::string moduleName) {
        host_ = std::move(host);
        moduleName_ = std::move(moduleName);
    }

private:
    std::weak_ptr<RCTHost> host_;
    std::string moduleName_;
};
