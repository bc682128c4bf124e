#pragma once

#include <memory>

class UIColor;

// Elements that show text in a font of their own; the colour while pressed and the weight are
// optional (DAVOElementOperation::SetOnClickFontColor and SetFontWeight).
class EditableFont {
public:
    virtual ~EditableFont() = default;
    virtual void setFontColor(std::shared_ptr<UIColor> color) = 0;
    virtual void setFontSize(double size) = 0;
    // 1 regular, 2 bold, 3 italic.
    virtual void setFontStyle(int style) = 0;
    virtual void setOnClickFontColor(std::shared_ptr<UIColor> color) {}
    // 1 regular, 2 light.
    virtual void setFontWeight(int weight) {}
};
