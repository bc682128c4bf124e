#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/jshost/RCTBridgeModule.h"

// A module class as registered: its class name, the name the bundle knows it by, how to make
// one, its method table and whether it is made on the main thread.
struct RCTModuleClass {
    std::string className;
    std::string moduleName;
    std::function<std::shared_ptr<RCTBridgeModule>()> make;
    std::vector<RCTMethod> methods;
    bool requiresMainQueueSetup = false;
};

// The module classes of the process, filled at program load. A module that gives an empty name
// is known by its class name without a leading "RCT" ("RCTBootSplash" is "BootSplash"). A later
// registration under a taken module name replaces the earlier one. Thread-safe.
class RCTModuleRegistry {
public:
    static RCTModuleRegistry& shared();

    bool registerModule(RCTModuleClass moduleClass);
    template <class Module>
    bool registerModule(const std::string& className, const std::string& moduleName) {
        return registerModule(RCTModuleClass{
            className, moduleName,
            [] {
                // A class with a sharedInstance() has one object for every host.
                if constexpr (requires { Module::sharedInstance(); }) {
                    return std::static_pointer_cast<RCTBridgeModule>(Module::sharedInstance());
                } else {
                    return std::static_pointer_cast<RCTBridgeModule>(std::make_shared<Module>());
                }
            },
            Module::methodsToExport(), Module::requiresMainQueueSetup()});
    }

    std::vector<RCTModuleClass> modules() const;
    static std::string moduleNameFor(const std::string& className, const std::string& givenName);

private:
    mutable std::mutex mutex_;
    std::vector<RCTModuleClass> modules_;
};

// One line beside a module class registers it; an empty name derives it from the class name.
#define TALLYVANE_REGISTER_MODULE(Type, name)            \
    [[maybe_unused]] static const bool Type##_isModule = \
        ::RCTModuleRegistry::shared().registerModule<Type>(#Type, name)
