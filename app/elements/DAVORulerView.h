#pragma once

#include <memory>

#include "platform/uikit/UIView.h"

class CAShapeLayer;

// The ruler element's view: a plain view drawn by a shape layer.
class DAVORulerView : public UIView {
public:
    using UIView::UIView;

    std::shared_ptr<CAShapeLayer> shapeLayer() const;

protected:
    std::shared_ptr<CALayer> makeBackingLayer() const override;
};
