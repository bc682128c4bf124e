#pragma once

#include "platform/jshost/BaseTextProps.h"
#include "platform/jshost/YogaLayoutableShadowNode.h"

// The host's layout node of a text ("Paragraph"): a measurable leaf as tall as its text wraps
// to in its attributes across the width it is given, its padding around the text; an empty text
// takes only its padding.
class ParagraphShadowNode : public YogaLayoutableShadowNode {
public:
    static constexpr const char* kComponentName = "Paragraph";

    ParagraphShadowNode(SharedProps props, std::vector<Shared> children)
        : YogaLayoutableShadowNode(kComponentName, std::move(props), std::move(children)) {}
    ParagraphShadowNode(const ParagraphShadowNode& source, SharedProps props,
                        const std::vector<Shared>* children)
        : YogaLayoutableShadowNode(source, std::move(props), children) {}

    Shared clone(SharedProps props = nullptr, const std::vector<Shared>* children = nullptr) const override;
    bool isMeasurable() const override { return true; }

    const BaseTextProps& paragraphProps() const;

    CGSize measureContent(const LayoutContext& layoutContext,
                          const LayoutConstraints& layoutConstraints) const override;
};
