/*
 * Holds the process-wide default configuration behind a mutex and works out the database path.
 * Callers get and set whole copies, so changing one has no effect until it is set.
 */
#include "platform/storage/ObjectStoreConfiguration.h"

#include <mutex>

#include "platform/foundation/AppContainer.h"

namespace {
std::mutex& defaultMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}

ObjectStoreConfiguration& storedDefault() {
    static auto* configuration = new ObjectStoreConfiguration();
    return *configuration;
}
}  // namespace

std::string ObjectStoreConfiguration::resolvedPath() const {
    // The container is asked on each call, so an empty path follows its current folder.
    return path.empty() ? AppContainer::libraryDirectory() + "/default.sqlite" : path;
}

ObjectStoreConfiguration ObjectStoreConfiguration::defaultConfiguration() {
    std::lock_guard lock(defaultMutex());
    return storedDefault();
}

void ObjectStoreConfiguration::setDefaultConfiguration(const ObjectStoreConfiguration& configuration) {
    std::lock_guard lock(defaultMutex());
    storedDefault() = configuration;
}
