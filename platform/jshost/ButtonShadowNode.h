#pragma once

#include "platform/jshost/ButtonProps.h"
#include "platform/jshost/YogaLayoutableShadowNode.h"

// The host's layout node of a button ("Button"): a measurable leaf as tall as its title in the
// host's default text attributes with a padding around it, and never less than a finger reaches
// (44 points).
class ButtonShadowNode : public YogaLayoutableShadowNode {
public:
    static constexpr const char* kComponentName = "Button";
    static constexpr double kMinimumHeight = 44;
    static constexpr double kPadding = 8;

    ButtonShadowNode(SharedProps props, std::vector<Shared> children)
        : YogaLayoutableShadowNode(kComponentName, std::move(props), std::move(children)) {}
    ButtonShadowNode(const ButtonShadowNode& source, SharedProps props, const std::vector<Shared>* children)
        : YogaLayoutableShadowNode(source, std::move(props), children) {}

    Shared clone(SharedProps props = nullptr, const std::vector<Shared>* children = nullptr) const override;
    bool isMeasurable() const override { return true; }

    const ButtonProps& buttonProps() const;

    CGSize measureContent(const LayoutContext& layoutContext,
                          const LayoutConstraints& layoutConstraints) const override;
};
