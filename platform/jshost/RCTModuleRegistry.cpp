/*
 * Keeps the process's module classes in one list under a mutex; a name is resolved before it is
 * compared, and readers get a copy.
 */
#include "platform/jshost/RCTModuleRegistry.h"

RCTModuleRegistry& RCTModuleRegistry::shared() {
    // Made on first use, because registrations run from static initializers of several files,
    // whose relative order is not fixed.
    static auto* registry = new RCTModuleRegistry();
    return *registry;
}

std::string RCTModuleRegistry::moduleNameFor(const std::string& className, const std::string& givenName) {
    if (!givenName.empty()) return givenName;
    return className.starts_with("RCT") ? className.substr(3) : className;
}

bool RCTModuleRegistry::registerModule(RCTModuleClass moduleClass) {
    moduleClass.moduleName = moduleNameFor(moduleClass.className, moduleClass.moduleName);
    std::lock_guard lock(mutex_);
    std::erase_if(modules_, [&](const RCTModuleClass& m) { return m.moduleName == moduleClass.moduleName; });
    modules_.push_back(std::move(moduleClass));
    return true;
}

std::vector<RCTModuleClass> RCTModuleRegistry::modules() const {
    std::lock_guard lock(mutex_);
    return modules_;
}
