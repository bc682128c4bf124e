/*
 * Measures a paragraph by taking its padding off the offered width, laying the text out in what is
 * left, and adding the padding back before clamping.
 */
#include "platform/jshost/ParagraphShadowNode.h"

#include <algorithm>

#include "platform/jshost/TextLayoutManager.h"

YogaLayoutableShadowNode::Shared ParagraphShadowNode::clone(SharedProps props,
                                                            const std::vector<Shared>* children) const {
    return make<ParagraphShadowNode>(*this, std::move(props), children);
}

const BaseTextProps& ParagraphShadowNode::paragraphProps() const {
    static const BaseTextProps defaults;
    // The cast gives null for missing props as well as for another type, so both fall back to the
    // defaults.
    auto props = dynamic_cast<const BaseTextProps*>(getProps().get());
    return props ? *props : defaults;
}

CGSize ParagraphShadowNode::measureContent(const LayoutContext& layoutContext,
                                           const LayoutConstraints& layoutConstraints) const {
    const BaseTextProps& props = paragraphProps();
    double horizontal = props.paddingLeft + props.paddingRight;
    double vertical = props.paddingTop + props.paddingBottom;
    if (props.text.empty()) return layoutConstraints.clamp(CGSize{horizontal, vertical});
    LayoutConstraints inside;
    // Padding wider than the offer leaves 0, not a negative width. With 200 offered and 10 each
    // side, text wraps at 180; if it measures 150, the node asks for 170. Height stays unbounded
    // here and is limited only by the final clamp.
    inside.maximumSize.width = std::max(0.0, layoutConstraints.maximumSize.width - horizontal);
    CGSize size = TextLayoutManager::measure(
        props.text, props.getEffectiveTextAttributes(layoutContext.fontSizeMultiplier), inside);
    return layoutConstraints.clamp(CGSize{size.width + horizontal, size.height + vertical});
}
