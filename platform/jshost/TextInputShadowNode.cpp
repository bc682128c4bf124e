/*
 * Clones and measures the layout node of a text input. A clone carries on the state and revision
 * of its source, and measureContent works from the text in the state, not from the text property.
 */
#include "platform/jshost/TextInputShadowNode.h"

#include <any>
#include <memory>

#include "platform/jshost/TextLayoutManager.h"
#include "platform/uikit/UIFont.h"

YogaLayoutableShadowNode::Shared TextInputShadowNode::clone(SharedProps props,
                                                            const std::vector<Shared>* children) const {
    return make<TextInputShadowNode>(*this, std::move(props), children);
}

const TextInputProps& TextInputShadowNode::textInputProps() const {
    // Static because a reference to it is returned when the node's properties are missing or of
    // another type.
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
        // An empty text has no character to carry a font, so a single "I" with the effective
        // attributes stands in and gives the height of one line.
        text = NSMutableAttributedString("I");
        text.setAttributes(attributes, NSRange{0, 1});
    }
    return TextLayoutManager::measure(text, font, layoutConstraints);
}
