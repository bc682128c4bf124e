#pragma once

#include <memory>

#include "platform/uikit/UIColor.h"

// The pill behind a mention: its colour and corner radius.
class RCTMarkdownTextBackground {
public:
    const std::shared_ptr<UIColor>& color() const { return color_; }
    void setColor(std::shared_ptr<UIColor> color) { color_ = std::move(color); }
    double borderRadius() const { return borderRadius_; }
    void setBorderRadius(double borderRadius) { borderRadius_ = borderRadius; }

private:
    std::shared_ptr<UIColor> color_;
    double borderRadius_ = 0;
};
