#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/runtime/ServiceLocatorError.h"

// The process's registry of shared services, looked up by type. A service type names itself
// with `static constexpr const char* serviceTypeName`; its key is the optional registration name
// followed directly by that name ("SnackbarQueue" for the queue registered without a name).
// Main thread only.
class ServiceLocator {
public:
    template <typename Service>
    static std::string key(const std::optional<std::string>& name = std::nullopt) {
        return name.value_or("") + Service::serviceTypeName;
    }

    // Replaces whatever was registered under the same key.
    template <typename Service>
    void registerService(std::shared_ptr<Service> service,
                         const std::optional<std::string>& name = std::nullopt) {
        registry_[key<Service>(name)] = std::move(service);
    }

    // Throws ServiceLocatorError::noServiceRegistered, carrying the key, when nothing is
    // registered under the key or what is there is of another type.
    template <typename Service>
    std::shared_ptr<Service> resolve(const std::optional<std::string>& name = std::nullopt) const {
        std::string wanted = key<Service>(name);
        auto found = registry_.find(wanted);
        if (found != registry_.end()) {
            if (auto service = std::any_cast<std::shared_ptr<Service>>(&found->second)) return *service;
        }
        throw ServiceLocatorError(ServiceLocatorError::noServiceRegistered, wanted);
    }

private:
    std::map<std::string, std::any> registry_;
};

// The process's one registry: made by the program entry before anything else runs and never
// replaced; code that uses it treats it as present.
extern std::shared_ptr<ServiceLocator> serviceLocator;
