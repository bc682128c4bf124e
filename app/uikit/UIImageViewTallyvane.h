#pragma once

#include <memory>

class UIColor;
class UIImageView;

// What image views can do in the app besides the platform's.
class UIImageViewTallyvane {
public:
    // With a colour, the image is drawn as a template in that colour; without one, in its own
    // colours with a clear tint. An image view without an image is left alone.
    static void setTint(const std::shared_ptr<UIImageView>& imageView,
                        const std::shared_ptr<UIColor>& colour);
};
