#pragma once

#include <memory>

class UIColor;

// Elements with a background colour of their own and one while pressed; the two gradients are
// optional (DAVOElementOperation::SetBackgroundGradient and SetOnClickBackgroundGradient).
class EditableBackground {
public:
    virtual ~EditableBackground() = default;
    virtual void setBackgroundColor(std::shared_ptr<UIColor> color) = 0;
    virtual void setOnClickBackgroundColor(std::shared_ptr<UIColor> color) = 0;
    // Direction 1 runs left to right, anything else top to bottom.
    virtual void setBackgroundGradientWithTopColor(std::shared_ptr<UIColor> topColor,
                                                   std::shared_ptr<UIColor> endColor, int direction) {}
    virtual void setOnClickBackgroundGradientWithTopColor(std::shared_ptr<UIColor> topColor,
                                                          std::shared_ptr<UIColor> endColor, int direction) {}
};
