#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/Value.h"
#include "platform/jshost/RCTBridgeModule.h"

class DispatchQueue;
class HybridObjectRuntime;
class JSDispatcher;
struct RCTModuleClass;
class JSRuntime;
class RCTMountingManager;
class RCTRootView;
class RunLoopThread;
class UIViewController;

// Posted on the main queue, object the host, when its bundle has run ("bundle loaded") or could
// not be read or threw ("bundle failed to load", user info "error": the reason).
inline constexpr const char* RCTJavaScriptDidLoadNotification = "RCTJavaScriptDidLoadNotification";
inline constexpr const char* RCTJavaScriptDidFailToLoadNotification =
    "RCTJavaScriptDidFailToLoadNotification";

// The host object that runs the new app: a JS thread, a script runtime made on it, one object
// of every registered module and the new app's bundle. Made on the main thread; the bundle and
// every script call run on the JS thread. The bundle reaches the modules through the global
// object "NativeModules", keyed by module name (methods and constants as members), and logs
// through `console.log`, whose lines go to the console; it makes worklet runtimes and
// serializables with the functions of WorkletRuntime::installHostFunctions, and makes hybrid
// objects by name through the global "HybridObjects" (HybridObjectRuntime). Dropping the last reference
// finishes the JS thread's work and releases the runtime there.
class RCTHost : public std::enable_shared_from_this<RCTHost> {
public:
    // Makes the modules (main-queue ones here, the others on the JS thread) and runs the bundle
    // file at `bundlePath` on the JS thread; no path fails to load.
    static std::shared_ptr<RCTHost> start(std::optional<std::string> bundlePath);
    ~RCTHost();

    // Runs work on the JS thread, where runtime() may be used.
    void runOnJSThread(std::function<void()> task);
    bool isJSThread() const;
    // Hands work to the JS thread until the host goes; then drops it. Any thread.
    const std::shared_ptr<JSDispatcher>& jsDispatcher() const { return jsDispatcher_; }
    JSRuntime* runtime() const { return runtime_.get(); }  // JS thread only
    bool isBundleLoaded() const { return bundleLoaded_; }

    std::shared_ptr<RCTBridgeModule> moduleForName(const std::string& name) const;

    // Any thread: calls the bundle's listeners of a module's event with the body, on the JS
    // thread. Used by RCTEventEmitter.
    void emitEvent(const std::string& moduleName, const std::string& eventName, const Value& body);
    // Any thread: the number of the bundle's listeners of the module.
    int listenerCount(const std::string& moduleName) const;

    // Main thread: the components the bundle mounts (RCTMountingManager) go into this view.
    void setRootView(const std::shared_ptr<RCTRootView>& rootView);
    RCTMountingManager& mountingManager() { return *mountingManager_; }

    // The key window's root view controller followed through what it presents.
    static std::shared_ptr<UIViewController> presentedViewController();

private:
    struct ModuleEntry {
        std::shared_ptr<RCTBridgeModule> module;
        std::vector<RCTMethod> methods;
        std::shared_ptr<DispatchQueue> ownQueue;
        Value constants;
    };
    // Module work asked for by the task running on the JS thread, handed to the modules' queues
    // as that task ends (a module's queue kept with its work).
    struct ModuleWork {
        DispatchQueue* queue;
        std::shared_ptr<DispatchQueue> ownQueue;
        std::function<void()> work;
    };
    using PendingModuleWork = std::vector<ModuleWork>;
    struct Listener {
        std::string moduleName;
        std::string eventName;
        Value function;
    };

    RCTHost();
    void addModule(const RCTModuleClass& moduleClass);
    void loadBundle(const std::optional<std::string>& bundlePath);
    void installModules();
    Value methodFunction(const std::string& moduleName, std::size_t methodIndex);
    void listenerFunctions(const std::string& moduleName, Value::Dictionary& members);
    Value keepCallbacks(const Value& value);
    RCTMethodCall methodCall(const RCTMethod& method, const std::vector<Value>& arguments);
    void dispatchToModule(const ModuleEntry& entry, std::function<void()> work);
    static void handOver(PendingModuleWork& pending);
    // Any thread: settles the runtime's promise of that number on the JS thread.
    void fulfil(std::uint64_t id, Value result);
    void reject(std::uint64_t id, Value result, std::string code, std::string message);
    void removeListener(std::uint64_t id);
    void tellModule(const std::string& moduleName, bool observing);
    void postBundleNotification(bool loaded, const std::string& error);

    std::shared_ptr<RCTMountingManager> mountingManager_;
    std::unique_ptr<RunLoopThread> jsThread_;
    std::unique_ptr<JSRuntime> runtime_;
    // JS thread only; shared with the tasks posted there, which may outlive the host.
    std::shared_ptr<PendingModuleWork> pendingModuleWork_;
    std::shared_ptr<JSDispatcher> jsDispatcher_;
    std::shared_ptr<HybridObjectRuntime> hybridObjects_;  // JS thread only
    std::atomic<bool> bundleLoaded_{false};

    mutable std::mutex mutex_;  // guards modules_ and the listener counts
    std::map<std::string, ModuleEntry> modules_;
    std::map<std::string, int> listenerCounts_;

    // JS thread only: what the bundle handed to native code, by id (its promises are the
    // runtime's).
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Value> callbacks_;
    std::map<std::uint64_t, Listener> listeners_;

    friend class HostResponseSender;
};
