#pragma once

#include <memory>

class UIColor;

// Elements with a border; the four separate corner radii are optional
// (DAVOElementOperation::SetBorderRadii).
class EditableBorder {
public:
    virtual ~EditableBorder() = default;
    virtual void setBorderWidth(float width, std::shared_ptr<UIColor> color) = 0;
    virtual void setBorderRadius(float radius) = 0;
    virtual void setBorderRadiiWithTopLeft(float topLeft, float topRight, float bottomRight,
                                           float bottomLeft) {}
};
