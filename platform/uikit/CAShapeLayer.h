#pragma once

#include <optional>

#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIBezierPath.h"

// A layer that shows a path.
class CAShapeLayer : public CALayer {
public:
    const std::optional<UIBezierPath>& path() const { return path_; }
    void setPath(std::optional<UIBezierPath> path) { path_ = std::move(path); }

private:
    std::optional<UIBezierPath> path_;
};
