#pragma once

#include <functional>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/jshost/YGMeasureMode.h"
#include "platform/jshost/YGSize.h"

// The layout engine's node behind one layout node: its owner and children, the function that
// measures a leaf, its padding and its computed frame (inside the owner). The layout node
// owning it is its context.
class YGNode {
public:
    using MeasureFunc = std::function<YGSize(YGNode* node, float width, YGMeasureMode widthMode, float height,
                                             YGMeasureMode heightMode)>;

    YGNode* getOwner() const { return owner_; }
    void setOwner(YGNode* owner) { owner_ = owner; }
    const std::vector<YGNode*>& getChildren() const { return children_; }
    void setChildren(std::vector<YGNode*> children) { children_ = std::move(children); }

    bool hasMeasureFunc() const { return static_cast<bool>(measureFunc_); }
    void setMeasureFunc(MeasureFunc measureFunc) { measureFunc_ = std::move(measureFunc); }
    YGSize measure(float width, YGMeasureMode widthMode, float height, YGMeasureMode heightMode) {
        return measureFunc_(this, width, widthMode, height, heightMode);
    }

    void* getContext() const { return context_; }
    void setContext(void* context) { context_ = context; }

    double paddingTop = 0, paddingLeft = 0, paddingBottom = 0, paddingRight = 0;
    CGRect frame;

private:
    YGNode* owner_ = nullptr;
    std::vector<YGNode*> children_;
    MeasureFunc measureFunc_;
    void* context_ = nullptr;
};

// Lays the tree out in a column (children stacked from the top and stretched across): a leaf
// with a measure function takes its measured size, any other node the size of its children
// and padding, unless a dimension is given exactly. NaN: not given.
void YGNodeCalculateLayout(YGNode* root, float width, float height);
