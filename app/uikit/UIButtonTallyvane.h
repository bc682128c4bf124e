#pragma once

#include <memory>

class UIButton;

// What buttons can do in the app besides the platform's.
class UIButtonTallyvane {
public:
    // Opens a gap of that many points between the button's image and its title: the content
    // grows by it on the right and the title moves right by it.
    static void setImageTitleSpacing(const std::shared_ptr<UIButton>& button, double spacing);
};
