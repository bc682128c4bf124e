#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/jshost/ComponentDescriptor.h"

// The component descriptors of the process by component name, filled at program load (the
// host's own, such as "TextInput", and the app's). Thread-safe.
class ComponentDescriptorRegistry {
public:
    static ComponentDescriptorRegistry& shared();

    bool add(std::shared_ptr<const ComponentDescriptor> descriptor);
    // nullptr for an unknown name.
    std::shared_ptr<const ComponentDescriptor> find(const std::string& componentName) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const ComponentDescriptor>> descriptors_;
};

// One line beside a node class registers its component.
#define TALLYVANE_REGISTER_COMPONENT(Node, Props, name)                                                  \
    [[maybe_unused]] static const bool Node##_isComponent = ::ComponentDescriptorRegistry::shared().add( \
        std::make_shared<const ::ConcreteComponentDescriptor<Node, Props>>(name))
