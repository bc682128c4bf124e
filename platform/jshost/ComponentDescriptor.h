#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/jshost/Dynamic.h"
#include "platform/jshost/YogaLayoutableShadowNode.h"

// How the host makes the layout nodes of one component: its properties from raw properties,
// new nodes and clones.
class ComponentDescriptor {
public:
    using Shared = YogaLayoutableShadowNode::Shared;
    using SharedProps = YogaLayoutableShadowNode::SharedProps;

    virtual ~ComponentDescriptor() = default;
    virtual std::string getComponentName() const = 0;
    // The raw properties over `props` (nullptr: the component's defaults).
    virtual SharedProps cloneProps(const SharedProps& props, const Dynamic& rawProps) const = 0;
    virtual Shared createShadowNode(SharedProps props, std::vector<Shared> children) const = 0;
    Shared cloneShadowNode(const YogaLayoutableShadowNode& source, SharedProps props = nullptr,
                           const std::vector<Shared>* children = nullptr) const {
        return source.clone(std::move(props), children);
    }
};

// The descriptor of a node class and its properties class; the properties class is made from
// (source, raw properties).
template <class ShadowNodeT, class PropsT>
class ConcreteComponentDescriptor : public ComponentDescriptor {
public:
    explicit ConcreteComponentDescriptor(std::string componentName)
        : componentName_(std::move(componentName)) {}

    std::string getComponentName() const override { return componentName_; }
    SharedProps cloneProps(const SharedProps& props, const Dynamic& rawProps) const override {
        auto typed = std::dynamic_pointer_cast<const PropsT>(props);
        return std::make_shared<const PropsT>(typed ? *typed : PropsT(), rawProps);
    }
    Shared createShadowNode(SharedProps props, std::vector<Shared> children) const override {
        if (!props) props = std::make_shared<const PropsT>();
        return YogaLayoutableShadowNode::make<ShadowNodeT>(std::move(props), std::move(children));
    }

private:
    std::string componentName_;
};
