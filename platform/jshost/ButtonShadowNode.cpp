/*
 * Measures a button from its title, set in the host's default text attributes, with padding and a
 * minimum height around it.
 */
#include "platform/jshost/ButtonShadowNode.h"

#include <algorithm>

#include "platform/jshost/TextAttributes.h"
#include "platform/jshost/TextLayoutManager.h"

YogaLayoutableShadowNode::Shared ButtonShadowNode::clone(SharedProps props,
                                                         const std::vector<Shared>* children) const {
    return make<ButtonShadowNode>(*this, std::move(props), children);
}

const ButtonProps& ButtonShadowNode::buttonProps() const {
    static const ButtonProps defaults;
    // Stands in when the properties are null or of another class; being static, it outlives the
    // returned reference.
    auto props = dynamic_cast<const ButtonProps*>(getProps().get());
    return props ? *props : defaults;
}

CGSize ButtonShadowNode::measureContent(const LayoutContext& layoutContext,
                                        const LayoutConstraints& layoutConstraints) const {
    TextAttributes textAttributes = TextAttributes::defaultTextAttributes();
    textAttributes.fontSize *= layoutContext.fontSizeMultiplier;
    LayoutConstraints inside;
    // A maximum width of 100 leaves 84 for the title, and one below 16 leaves 0 instead of a
    // negative width.
    inside.maximumSize.width = std::max(0.0, layoutConstraints.maximumSize.width - 2 * kPadding);
    CGSize text = TextLayoutManager::measure(buttonProps().title, textAttributes, inside);
    // A title 20 high gives 36, raised to 44; one 40 high gives 56. The constraints are applied
    // last, to the padded size.
    return layoutConstraints.clamp(
        CGSize{text.width + 2 * kPadding, std::max(kMinimumHeight, text.height + 2 * kPadding)});
}
