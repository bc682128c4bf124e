#pragma once

#include <memory>
#include <vector>

#include "platform/uikit/CALayer.h"

// A layer filled with a linear gradient between colour stops; the points are in unit
// coordinates of its bounds.
class CAGradientLayer : public CALayer {
public:
    const std::vector<std::shared_ptr<UIColor>>& colors() const { return colors_; }
    void setColors(std::vector<std::shared_ptr<UIColor>> colors) { colors_ = std::move(colors); }
    const std::vector<double>& locations() const { return locations_; }
    void setLocations(std::vector<double> locations) { locations_ = std::move(locations); }
    CGPoint startPoint() const { return startPoint_; }
    void setStartPoint(CGPoint point) { startPoint_ = point; }
    CGPoint endPoint() const { return endPoint_; }
    void setEndPoint(CGPoint point) { endPoint_ = point; }

private:
    std::vector<std::shared_ptr<UIColor>> colors_;
    std::vector<double> locations_;
    CGPoint startPoint_{0.5, 0};
    CGPoint endPoint_{0.5, 1};
};
