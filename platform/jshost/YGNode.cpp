/*
 * Computes the frames of a node tree in one recursive pass: widths go down from parent to child,
 * sizes come back up, and each parent stacks its children in a column. A child's frame is relative
 * to its parent, and the root's starts at the origin.
 */
#include "platform/jshost/YGNode.h"

#include <algorithm>
#include <cmath>

namespace {
struct Available {
    float size;
    YGMeasureMode mode;
};

float defined(float value, float fallback) {
    return std::isnan(value) ? fallback : value;
}

CGSize layOut(YGNode* node, Available width, Available height) {
    if (node->hasMeasureFunc()) {
        YGSize size = node->measure(width.size, width.mode, height.size, height.mode);
        // An exact dimension overrides the measured one; an undefined result counts as 0.
        float w = width.mode == YGMeasureMode::Exactly ? width.size : defined(size.width, 0);
        float h = height.mode == YGMeasureMode::Exactly ? height.size : defined(size.height, 0);
        return CGSize{w, h};
    }
    double horizontal = node->paddingLeft + node->paddingRight;
    // An exact width of 100 with 10 of padding on each side leaves 80 for the children; padding
    // wider than the node leaves 0.
    double innerWidth = width.mode == YGMeasureMode::Undefined ? NAN : std::max(0.0, width.size - horizontal);
    Available childWidth{
        static_cast<float>(innerWidth),
        width.mode == YGMeasureMode::Exactly
            ? YGMeasureMode::Exactly
            : (width.mode == YGMeasureMode::AtMost ? YGMeasureMode::AtMost : YGMeasureMode::Undefined)};
    double y = node->paddingTop;
    double widest = 0;
    for (YGNode* child : node->getChildren()) {
        // Children get no height bound, so the column may be taller than an exact height.
        CGSize size = layOut(child, childWidth, Available{NAN, YGMeasureMode::Undefined});
        child->frame = CGRect(node->paddingLeft, y, size.width, size.height);
        y += size.height;
        widest = std::max(widest, size.width);
    }
    double w = width.mode == YGMeasureMode::Exactly ? width.size : widest + horizontal;
    // y already includes the top padding.
    double h = height.mode == YGMeasureMode::Exactly ? height.size : y + node->paddingBottom;
    return CGSize{w, h};
}
}  // namespace

void YGNodeCalculateLayout(YGNode* root, float width, float height) {
    Available w{width, std::isnan(width) ? YGMeasureMode::Undefined : YGMeasureMode::Exactly};
    Available h{height, std::isnan(height) ? YGMeasureMode::Undefined : YGMeasureMode::Exactly};
    CGSize size = layOut(root, w, h);
    root->frame = CGRect(0, 0, size.width, size.height);
}
