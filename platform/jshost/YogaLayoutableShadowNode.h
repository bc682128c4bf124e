#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/jshost/LayoutConstraints.h"
#include "platform/jshost/LayoutContext.h"
#include "platform/jshost/LayoutMetrics.h"
#include "platform/jshost/ViewProps.h"
#include "platform/jshost/YGNode.h"

// A node of the host's layout tree, laid out by the layout engine. Nodes are made and cloned
// on the host's layout thread; a clone shares its children until one of them is replaced. A
// node adopts its children's engine nodes: one that another node already owns is cloned first,
// so that each engine node has one owner. A measurable node (a leaf that sizes itself) has a
// measure function on its engine node that asks measureContent.
class YogaLayoutableShadowNode : public std::enable_shared_from_this<YogaLayoutableShadowNode> {
public:
    using Shared = std::shared_ptr<YogaLayoutableShadowNode>;
    using SharedProps = std::shared_ptr<const ViewProps>;

    YogaLayoutableShadowNode(std::string componentName, SharedProps props, std::vector<Shared> children);
    // A clone of `source` with the given properties and children (nullptr / nullopt: the source's).
    YogaLayoutableShadowNode(const YogaLayoutableShadowNode& source, SharedProps props,
                             const std::vector<Shared>* children);
    virtual ~YogaLayoutableShadowNode() = default;

    // Makes a node of that class and sets its engine node up; every node is made this way.
    template <class Node, class... Args>
    static std::shared_ptr<Node> make(Args&&... args) {
        auto node = std::make_shared<Node>(std::forward<Args>(args)...);
        static_cast<YogaLayoutableShadowNode&>(*node).configureYogaNode();
        return node;
    }

    // The same node made anew by its own class (the component descriptor's clone).
    virtual Shared clone(SharedProps props = nullptr, const std::vector<Shared>* children = nullptr) const;

    const std::string& getComponentName() const { return componentName_; }
    const SharedProps& getProps() const { return props_; }
    const std::vector<Shared>& getChildren() const { return children_; }
    virtual void appendChild(const Shared& child);
    virtual void replaceChild(const YogaLayoutableShadowNode& oldChild, const Shared& newChild);

    YGNode& yogaNode() { return yogaNode_; }
    virtual bool isMeasurable() const { return false; }

    virtual CGSize measureContent(const LayoutContext& layoutContext,
                                  const LayoutConstraints& layoutConstraints) const;
    // The engine's frames of the children become their layout metrics, depth first.
    virtual void layout(const LayoutContext& layoutContext);
    // Runs the engine on the tree under this node, then layout().
    void layoutTree(const LayoutContext& layoutContext, const LayoutConstraints& layoutConstraints);

    const LayoutMetrics& getLayoutMetrics() const { return layoutMetrics_; }
    void setLayoutMetrics(const LayoutMetrics& metrics) { layoutMetrics_ = metrics; }

    // The layout context of the pass in progress (for measure functions).
    static const LayoutContext& currentLayoutContext();

protected:
    // Installs the measure function of a measurable node, takes the padding and adopts the
    // children; the engine node's context is this.
    virtual void configureYogaNode();
    void adoptChildren();

    std::vector<Shared> children_;

private:
    std::string componentName_;
    SharedProps props_;
    YGNode yogaNode_;
    LayoutMetrics layoutMetrics_;
};
