/*
 * Mirrors a tree of shared nodes onto engine nodes, runs the engine over it and copies the
 * resulting frames back as layout metrics. Construction has two steps: make builds the node, then
 * configureYogaNode points the engine node at it and adopts the children. In layoutTree the engine
 * calls back into measureContent for measurable nodes, and layout then hands the frames down.
 * Clones share children, so adoption has to keep an engine node from serving two parents.
 */
#include "platform/jshost/YogaLayoutableShadowNode.h"

#include <cmath>

namespace {
// Measure functions are handed only the engine node, so the context of the pass reaches them
// through this variable, one for each thread.
thread_local LayoutContext currentContext;

YGSize toYGSize(CGSize size) {
    // Infinity becomes NaN too, which the engine reads as undefined.
    auto dimension = [](double value) { return std::isfinite(value) ? static_cast<float>(value) : NAN; };
    return YGSize{dimension(size.width), dimension(size.height)};
}

// The constraints of one dimension as the engine gives them; NaN counts as unbounded.
void constrain(float value, YGMeasureMode mode, double& minimum, double& maximum) {
    // A value of 100 gives the range 100 to 100 for Exactly, 0 to 100 for AtMost and 0 to infinity
    // for Undefined.
    double given = std::isnan(value) ? INFINITY : value;
    minimum = mode == YGMeasureMode::Exactly ? given : 0;
    maximum = mode == YGMeasureMode::Undefined ? INFINITY : given;
}
}  // namespace

YogaLayoutableShadowNode::YogaLayoutableShadowNode(std::string componentName, SharedProps props,
                                                   std::vector<Shared> children)
    : children_(std::move(children)), componentName_(std::move(componentName)), props_(std::move(props)) {
    // configureYogaNode dereferences the properties without a check, so null is replaced by
    // defaults here.
    if (!props_) props_ = std::make_shared<ViewProps>();
}

YogaLayoutableShadowNode::YogaLayoutableShadowNode(const YogaLayoutableShadowNode& source, SharedProps props,
                                                   const std::vector<Shared>* children)
    : std::enable_shared_from_this<YogaLayoutableShadowNode>(),
      children_(children ? *children : source.children_),
      componentName_(source.componentName_),
      props_(props ? std::move(props) : source.props_),
      yogaNode_(source.yogaNode_),
      layoutMetrics_(source.layoutMetrics_) {
    // The copied engine node still names the source's owner; with that cleared, a new parent can
    // adopt this clone without cloning it again. Its context remains the source until
    // configureYogaNode runs.
    yogaNode_.setOwner(nullptr);
}

YogaLayoutableShadowNode::Shared YogaLayoutableShadowNode::clone(SharedProps props,
                                                                 const std::vector<Shared>* children) const {
    return make<YogaLayoutableShadowNode>(*this, std::move(props), children);
}

// Called after the constructor has finished, so that isMeasurable and overrides of this method
// resolve to the derived class.
void YogaLayoutableShadowNode::configureYogaNode() {
    yogaNode_.setContext(this);
    if (isMeasurable()) {
        yogaNode_.setMeasureFunc(
            [](YGNode* node, float width, YGMeasureMode widthMode, float height, YGMeasureMode heightMode) {
                // The node is looked up at call time, not captured, so a measure function copied
                // into a clone works on the clone once its context is set.
                auto* self = static_cast<YogaLayoutableShadowNode*>(node->getContext());
                LayoutConstraints constraints;
                constrain(width, widthMode, constraints.minimumSize.width, constraints.maximumSize.width);
                constrain(height, heightMode, constraints.minimumSize.height, constraints.maximumSize.height);
                return toYGSize(self->measureContent(currentLayoutContext(), constraints));
            });
    }
    const auto& props = *props_;
    yogaNode_.paddingTop = props.paddingTop;
    yogaNode_.paddingLeft = props.paddingLeft;
    yogaNode_.paddingBottom = props.paddingBottom;
    yogaNode_.paddingRight = props.paddingRight;
    adoptChildren();
}

void YogaLayoutableShadowNode::adoptChildren() {
    std::vector<YGNode*> engineChildren;
    for (auto& child : children_) {
        YGNode* owner = child->yogaNode().getOwner();
        // Only this node's list gets the clone; the other owner keeps the child it had.
        if (owner && owner != &yogaNode_) child = child->clone();
        child->yogaNode().setOwner(&yogaNode_);
        engineChildren.push_back(&child->yogaNode());
    }
    // Set after the loop, because cloning a child changes the engine node's address.
    yogaNode_.setChildren(std::move(engineChildren));
}

void YogaLayoutableShadowNode::appendChild(const Shared& child) {
    children_.push_back(child);
    adoptChildren();
}

void YogaLayoutableShadowNode::replaceChild(const YogaLayoutableShadowNode& oldChild,
                                            const Shared& newChild) {
    for (auto& child : children_) {
        if (child.get() == &oldChild) child = newChild;
    }
    adoptChildren();
}

CGSize YogaLayoutableShadowNode::measureContent(const LayoutContext&,
                                                const LayoutConstraints& constraints) const {
    return constraints.minimumSize;
}

void YogaLayoutableShadowNode::layout(const LayoutContext& layoutContext) {
    for (auto& child : children_) {
        // Set before the child's own layout runs, so an override of it can already read the
        // child's frame.
        child->setLayoutMetrics(LayoutMetrics{child->yogaNode().frame});
        child->layout(layoutContext);
    }
}

void YogaLayoutableShadowNode::layoutTree(const LayoutContext& layoutContext,
                                          const LayoutConstraints& layoutConstraints) {
    currentContext = layoutContext;
    auto given = [](double minimum, double maximum) {
        // Only a range closed to one finite value is passed on: 320 to 320 gives 320, while 0 to
        // 320 gives NaN and the size follows the content.
        return minimum == maximum && std::isfinite(maximum) ? static_cast<float>(maximum) : NAN;
    };
    YGNodeCalculateLayout(&yogaNode_,
                          given(layoutConstraints.minimumSize.width, layoutConstraints.maximumSize.width),
                          given(layoutConstraints.minimumSize.height, layoutConstraints.maximumSize.height));
    // The root's metrics are set here, since layout sets only those of the children.
    setLayoutMetrics(LayoutMetrics{yogaNode_.frame});
    layout(layoutContext);
}

const LayoutContext& YogaLayoutableShadowNode::currentLayoutContext() {
    return currentContext;
}
