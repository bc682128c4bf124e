#pragma once

#include <memory>
#include <optional>

#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIBezierPath.h"
#include "platform/uikit/UIColor.h"

// A layer that shows a path, filled (opaque black unless set) and stroked (nothing unless a
// stroke colour is set) at a line width.
class CAShapeLayer : public CALayer {
public:
    const std::optional<UIBezierPath>& path() const { return path_; }
    void setPath(std::optional<UIBezierPath> path) { path_ = std::move(path); }
    const std::shared_ptr<UIColor>& fillColor() const { return fillColor_; }
    void setFillColor(std::shared_ptr<UIColor> color) { fillColor_ = std::move(color); }
    const std::shared_ptr<UIColor>& strokeColor() const { return strokeColor_; }
    void setStrokeColor(std::shared_ptr<UIColor> color) { strokeColor_ = std::move(color); }
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width) { lineWidth_ = width; }

private:
    std::optional<UIBezierPath> path_;
    std::shared_ptr<UIColor> fillColor_ = UIColor::blackColor();
    std::shared_ptr<UIColor> strokeColor_;
    double lineWidth_ = 1;
};
