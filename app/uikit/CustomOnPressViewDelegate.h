#pragma once

#include <memory>

class UIView;

// Hears presses of views made pressable by UIViewCustomOnPress; one delegate can serve several
// views.
class CustomOnPressViewDelegate {
public:
    virtual ~CustomOnPressViewDelegate() = default;
    virtual void customViewPressed(const std::shared_ptr<UIView>& view) = 0;
};
