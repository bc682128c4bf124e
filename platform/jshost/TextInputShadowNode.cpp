#include "platform/jshost/TextInputShadowNode.h"

#include <algorithm>
#include <cmath>

#include "platform/engines/text/TextLayout.h"
#include "platform/uikit/UIFont.h"

YogaLayoutableShadowNode::Shared TextInputShadowNode::clone(SharedProps props,
                                                            const std::vector<Shared>* children) const {
    return make<TextInputShadowNode>(*this, std::move(props), children);
}

const TextInputProps& TextInputShadowNode::textInputProps() const {
    static const TextInputProps defaults;
    auto props = dynamic_cast<const TextInputProps*>(getProps().get());
    return props ? *props : defaults;
}

void TextInputShadowNode::setStateData(TextInputState state) {
    state_ = std::move(state);
    ++revision_;
}

CGSize TextInputShadowNode::measureContent(const LayoutContext& layoutContext,
                                           const LayoutConstraints& layoutConstraints) const {
    NSAttributes attributes = RCTNSTextAttributesFromTextAttributes(
        textInputProps().getEffectiveTextAttributes(layoutContext.fontSizeMultiplier));
    auto font = std::any_cast<std::shared_ptr<UIFont>>(attributes[NSFontAttributeName]);
    NSMutableAttributedString text = state_.attributedStringBox.text();
    if (text.length() == 0) {
        text = NSMutableAttributedString("I");
        text.setAttributes(attributes, NSRange{0, 1});
    }
    double width = layoutConstraints.maximumSize.width;
    AttributedTextLayout layout =
        TextLayout(TextLayout::Backend::MetricModel)
            .layoutAttributedText(text.textRuns(), font->textFont(), std::isfinite(width) ? width : 0);
    CGSize size;
    for (const auto& line : layout.lines) {
        size.width = std::max(size.width, line.usedRect.maxX());
        size.height = std::max(size.height, line.usedRect.maxY());
    }
    size.width = std::ceil(size.width);
    size.height = std::ceil(size.height);
    return layoutConstraints.clamp(size);
}
