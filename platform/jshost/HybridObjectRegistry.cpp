/*
 * Maps names to constructors behind one mutex, and makes an object by looking its constructor up
 * and calling it, with an exception for an unknown name or a null result.
 */
#include "platform/jshost/HybridObjectRegistry.h"

#include <map>
#include <mutex>
#include <stdexcept>

namespace {
std::mutex registryMutex;
// Built on first use, so registrations at program load find it in whatever order they run, and
// never deleted, so it stays usable while other statics are destroyed.
std::map<std::string, HybridObjectRegistry::Constructor>& constructors() {
    static auto* made = new std::map<std::string, HybridObjectRegistry::Constructor>();
    return *made;
}
}  // namespace

void HybridObjectRegistry::registerHybridObjectConstructor(const std::string& name, Constructor constructor) {
    std::lock_guard lock(registryMutex);
    constructors()[name] = std::move(constructor);
}

bool HybridObjectRegistry::hasHybridObject(const std::string& name) {
    std::lock_guard lock(registryMutex);
    return constructors().count(name) > 0;
}

std::shared_ptr<HybridObject> HybridObjectRegistry::createHybridObject(const std::string& name) {
    // Copied out under the lock and called after its release: a constructor that used the registry
    // itself would otherwise lock the same non-recursive mutex twice.
    Constructor constructor;
    {
        std::lock_guard lock(registryMutex);
        auto it = constructors().find(name);
        if (it != constructors().end()) constructor = it->second;
    }
    if (!constructor)
        throw std::invalid_argument("No hybrid object is registered under the name \"" + name + "\"");
    auto object = constructor();
    if (!object) throw std::invalid_argument("The constructor of \"" + name + "\" made no object");
    return object;
}
