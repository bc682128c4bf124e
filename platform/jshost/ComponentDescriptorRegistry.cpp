/*
 * Keeps one descriptor per component name in a map behind a mutex, and registers the host's own
 * components during static initialisation. Registrations reach the map through shared(), whose
 * static is built by the first caller, so the order in which source files are initialised does not
 * matter.
 */
#include "platform/jshost/ComponentDescriptorRegistry.h"

#include "platform/jshost/ButtonShadowNode.h"
#include "platform/jshost/ParagraphShadowNode.h"
#include "platform/jshost/TextInputShadowNode.h"

ComponentDescriptorRegistry& ComponentDescriptorRegistry::shared() {
    static ComponentDescriptorRegistry registry;
    return registry;
}

bool ComponentDescriptorRegistry::add(std::shared_ptr<const ComponentDescriptor> descriptor) {
    std::lock_guard lock(mutex_);
    // The move is only a cast until the assignment itself runs, so the name is still read from a
    // live descriptor.
    descriptors_[descriptor->getComponentName()] = std::move(descriptor);
    return true;
}

std::shared_ptr<const ComponentDescriptor> ComponentDescriptorRegistry::find(
    const std::string& componentName) const {
    std::lock_guard lock(mutex_);
    auto found = descriptors_.find(componentName);
    return found == descriptors_.end() ? nullptr : found->second;
}

TALLYVANE_REGISTER_COMPONENT(TextInputShadowNode, TextInputProps, TextInputShadowNode::kComponentName);
TALLYVANE_REGISTER_COMPONENT(ParagraphShadowNode, BaseTextProps, ParagraphShadowNode::kComponentName);
TALLYVANE_REGISTER_COMPONENT(ButtonShadowNode, ButtonProps, ButtonShadowNode::kComponentName);
