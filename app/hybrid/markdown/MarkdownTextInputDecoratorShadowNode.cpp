/*
 * Sizes a text input by its formatted markdown instead of its plain text. The clone, append and
 * replace paths end by putting measureThroughDecorator on the child's engine node, so when the
 * engine measures the input, the call arrives at the decorator. There measureContent formats the
 * text, stores it in the child's state and lets the child measure itself. The layout step
 * afterwards gives the decorator the child's box.
 */
#include "app/hybrid/markdown/MarkdownTextInputDecoratorShadowNode.h"

#include <cmath>

#include "app/hybrid/markdown/RCTMarkdownStyle.h"
#include "app/hybrid/markdown/RCTMarkdownUtils.h"
#include "platform/jshost/ComponentDescriptorRegistry.h"
#include "platform/jshost/TextInputShadowNode.h"

namespace {
// Turns one axis of the engine's request into a range: 200 with Exactly gives 200 to 200, 200 with
// AtMost gives 0 to 200, and Undefined gives 0 to infinity whatever the value is.
void constrain(float value, YGMeasureMode mode, double& minimum, double& maximum) {
    double given = std::isnan(value) ? INFINITY : value;
    minimum = mode == YGMeasureMode::Exactly ? given : 0;
    maximum = mode == YGMeasureMode::Undefined ? INFINITY : given;
}

// The engine's mark for an undefined size is NaN, so an infinite result is passed back as NaN too.
float reported(double value) {
    return std::isfinite(value) ? static_cast<float>(value) : NAN;
}

YGSize measureThroughDecorator(YGNode* node, float width, YGMeasureMode widthMode, float height,
                               YGMeasureMode heightMode) {
    // The engine hands over just the child's node, so the decorator is found through the owner's
    // context. The cast is unchecked: this function may stand only on nodes whose owner is a
    // decorator.
    YGNode* owner = node->getOwner();
    auto* decorator =
        owner ? static_cast<MarkdownTextInputDecoratorShadowNode*>(owner->getContext()) : nullptr;
    if (!decorator) return YGSize{NAN, NAN};
    LayoutContext context;
    context.pointScaleFactor = 1.0;
    // The callback has no context argument, so the font multiplier comes from the layout pass that
    // is running.
    context.fontSizeMultiplier = YogaLayoutableShadowNode::currentLayoutContext().fontSizeMultiplier;
    LayoutConstraints constraints;
    constrain(width, widthMode, constraints.minimumSize.width, constraints.maximumSize.width);
    constrain(height, heightMode, constraints.minimumSize.height, constraints.maximumSize.height);
    CGSize size = decorator->measureContent(context, constraints);
    return YGSize{reported(size.width), reported(size.height)};
}
}  // namespace

YogaLayoutableShadowNode::Shared MarkdownTextInputDecoratorShadowNode::clone(
    SharedProps props, const std::vector<Shared>* children) const {
    return make<MarkdownTextInputDecoratorShadowNode>(*this, std::move(props), children);
}

const MarkdownTextInputDecoratorViewProps& MarkdownTextInputDecoratorShadowNode::decoratorProps() const {
    static const MarkdownTextInputDecoratorViewProps defaults;
    auto props = dynamic_cast<const MarkdownTextInputDecoratorViewProps*>(getProps().get());
    return props ? *props : defaults;
}

// The clone must be in place before the measure function is set, or the function would land on the
// node that was passed in and not on the decorator's copy.
void MarkdownTextInputDecoratorShadowNode::configureYogaNode() {
    // The decorator changes its child's state when it measures: it works on a copy of its own.
    if (!children_.empty()) children_.front() = children_.front()->clone();
    YogaLayoutableShadowNode::configureYogaNode();
    overwriteChildMeasureFunction();
}

// The base class changes the list first, because the function is set on whichever child is in
// front afterwards.
void MarkdownTextInputDecoratorShadowNode::appendChild(const Shared& child) {
    YogaLayoutableShadowNode::appendChild(child);
    overwriteChildMeasureFunction();
}

void MarkdownTextInputDecoratorShadowNode::replaceChild(const YogaLayoutableShadowNode& oldChild,
                                                        const Shared& newChild) {
    YogaLayoutableShadowNode::replaceChild(oldChild, newChild);
    overwriteChildMeasureFunction();
}

// Touches the first child alone, and just when it is a text input; another kind of child keeps its
// own measure function. Calling this again on the same child changes nothing.
void MarkdownTextInputDecoratorShadowNode::overwriteChildMeasureFunction() {
    if (children_.empty()) return;
    auto* input = dynamic_cast<TextInputShadowNode*>(children_.front().get());
    if (!input) return;
    input->yogaNode().setMeasureFunc(measureThroughDecorator);
}

// Although const, this writes to the child's state. Without a text input in front there is nothing
// to format, and the smallest permitted size is the answer.
CGSize MarkdownTextInputDecoratorShadowNode::measureContent(
    const LayoutContext& layoutContext, const LayoutConstraints& layoutConstraints) const {
    if (children_.empty()) return layoutConstraints.minimumSize;
    auto* input = dynamic_cast<TextInputShadowNode*>(children_.front().get());
    if (!input) return layoutConstraints.minimumSize;
    const TextInputProps& inputProps = input->textInputProps();
    NSAttributes defaultAttributes = RCTNSTextAttributesFromTextAttributes(
        inputProps.getEffectiveTextAttributes(layoutContext.fontSizeMultiplier));

    // A fresh utilities object: measurement never shares the shown input's parser or cache.
    RCTMarkdownUtils utils;
    const auto& props = decoratorProps();
    utils.setMarkdownStyle(std::make_shared<RCTMarkdownStyle>(props.markdownStyle));
    utils.setParserId(props.parserId);

    const AttributedStringBox& box = input->getStateData().attributedStringBox;
    NSMutableAttributedString text = box.text();
    // At the initial revision the state may hold a text other than the property's. The property
    // then wins and is formatted from the default attributes; once the revision has moved on, the
    // text in the state is the one measured.
    if (box.getMode() == AttributedStringBox::Mode::Value &&
        input->getStateRevision() == TextInputShadowNode::kInitialRevision &&
        text.string() != inputProps.text) {
        text = NSMutableAttributedString(inputProps.text, defaultAttributes);
    }
    auto formatted = text.mutableCopy();
    utils.applyMarkdownFormatting(*formatted, defaultAttributes);
    // This has to come before the child's measureContent, which sizes the text that the state
    // holds.
    input->setStateData(
        TextInputState{AttributedStringBox(std::shared_ptr<const NSMutableAttributedString>(formatted))});
    return input->measureContent(layoutContext, layoutConstraints);
}

void MarkdownTextInputDecoratorShadowNode::layout(const LayoutContext& layoutContext) {
    YogaLayoutableShadowNode::layout(layoutContext);
    if (children_.empty()) return;
    // The child's offset moves up to the decorator. A child laid out at (10, 20) with size 100 by
    // 40 gives the decorator that frame and itself ends at (0, 0), so the offset is not applied
    // twice.
    LayoutMetrics metrics = children_.front()->getLayoutMetrics();
    setLayoutMetrics(metrics);
    metrics.frame.origin = CGPoint{0, 0};
    children_.front()->setLayoutMetrics(metrics);
}

TALLYVANE_REGISTER_COMPONENT(MarkdownTextInputDecoratorShadowNode, MarkdownTextInputDecoratorViewProps,
                             MarkdownTextInputDecoratorShadowNode::kComponentName);
