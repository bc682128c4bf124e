#pragma once

#include "app/hybrid/markdown/MarkdownTextInputDecoratorViewProps.h"
#include "platform/jshost/YogaLayoutableShadowNode.h"

// The decorator's layout node: it measures its text input child with the child's text
// formatted by the decorator's own style and parser, so the input is as large as its formatted
// text, and then takes exactly the child's box. It owns a private clone of the child, on whose
// engine node its measure function stands. Layout thread.
class MarkdownTextInputDecoratorShadowNode : public YogaLayoutableShadowNode {
public:
    static constexpr const char* kComponentName = "MarkdownTextInputDecoratorView";

    MarkdownTextInputDecoratorShadowNode(SharedProps props, std::vector<Shared> children)
        : YogaLayoutableShadowNode(kComponentName, std::move(props), std::move(children)) {}
    MarkdownTextInputDecoratorShadowNode(const MarkdownTextInputDecoratorShadowNode& source,
                                         SharedProps props, const std::vector<Shared>* children)
        : YogaLayoutableShadowNode(source, std::move(props), children) {}

    Shared clone(SharedProps props = nullptr, const std::vector<Shared>* children = nullptr) const override;
    void appendChild(const Shared& child) override;
    void replaceChild(const YogaLayoutableShadowNode& oldChild, const Shared& newChild) override;
    CGSize measureContent(const LayoutContext& layoutContext,
                          const LayoutConstraints& layoutConstraints) const override;
    void layout(const LayoutContext& layoutContext) override;

    const MarkdownTextInputDecoratorViewProps& decoratorProps() const;

protected:
    void configureYogaNode() override;

private:
    void overwriteChildMeasureFunction();
};
