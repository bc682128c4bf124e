/*
 * Backs the view with a shape layer; shapeLayer() casts unchecked, relying on makeBackingLayer()'s
 * type.
 */
#include "app/elements/DAVORulerView.h"

#include "platform/uikit/CAShapeLayer.h"

std::shared_ptr<CAShapeLayer> DAVORulerView::shapeLayer() const {
    return std::static_pointer_cast<CAShapeLayer>(layer());
}

std::shared_ptr<CALayer> DAVORulerView::makeBackingLayer() const {
    return std::make_shared<CAShapeLayer>();
}
