/*
 * Keeps one process-wide table from class name to factory, filled by static initialisers and read
 * at run time. One mutex guards every access to the table.
 */
#include "platform/foundation/ClassRegistry.h"

#include <algorithm>

ClassRegistry::ClassRegistry() {
    // Room for what the program registers before main, so that no registration moves the others.
    factories_.reserve(512);
}

ClassRegistry& ClassRegistry::shared() {
    // Built on first use, so a static initialiser in another source file can register whatever the
    // initialisation order.
    static ClassRegistry registry;
    return registry;
}

bool ClassRegistry::registerClass(const std::string& name, Factory factory) {
    std::lock_guard lock(mutex_);
    // A name registered again takes the new factory.
    factories_[name] = std::move(factory);
    // The constant result gives the registration macro a value to initialise its static with.
    return true;
}

bool ClassRegistry::registerClass(const char* name, std::shared_ptr<NSObject> (*make)()) {
    std::lock_guard lock(mutex_);
    factories_.insert_or_assign(std::string(name), Factory(make));
    return true;
}

bool ClassRegistry::hasClass(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return factories_.count(name) != 0;
}

ClassRegistry::Factory ClassRegistry::factory(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = factories_.find(name);
    return it == factories_.end() ? Factory() : it->second;
}

void ClassRegistry::unregisterClass(const std::string& name) {
    std::lock_guard lock(mutex_);
    factories_.erase(name);
}

std::shared_ptr<NSObject> ClassRegistry::create(const std::string& name) const {
    // The factory is copied out and called after the lock is released, so a constructor may itself
    // use the registry without deadlock.
    Factory factory;
    {
        std::lock_guard lock(mutex_);
        auto it = factories_.find(name);
        if (it == factories_.end()) return nullptr;
        factory = it->second;
    }
    return factory();
}

std::vector<std::string> ClassRegistry::names() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> result;
    result.reserve(factories_.size());
    for (const auto& [name, factory] : factories_) result.push_back(name);
    std::sort(result.begin(), result.end());
    return result;
}
