#pragma once

#include <memory>
#include <string>

#include "platform/uikit/UIButton.h"

class UIColor;

// The animated icon button kit: a button whose glyph is one of the kit's icons, picked by name,
// stroked in one colour; switching icons morphs one glyph into the other when asked to. Headless:
// the look is recorded (icon, stroke colour, whether the last switch was animated), not drawn.
// Main thread only.
class MorphingIconButton : public UIButton {
public:
    static constexpr const char* kCaretUp = "caretUp";
    static constexpr const char* kCaretDown = "caretDown";

    using UIButton::UIButton;

    // The icon's name; empty until one is set.
    const std::string& iconName() const { return iconName_; }
    void setIcon(std::string name, bool animated);
    // Whether the last icon switch was animated.
    bool wasLastIconChangeAnimated() const { return lastChangeAnimated_; }

    std::shared_ptr<UIColor> strokeColor() const { return strokeColor_; }
    void setStrokeColor(std::shared_ptr<UIColor> color) { strokeColor_ = std::move(color); }

private:
    std::string iconName_;
    bool lastChangeAnimated_ = false;
    std::shared_ptr<UIColor> strokeColor_;
};
