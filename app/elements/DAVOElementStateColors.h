#pragma once

#include <functional>
#include <memory>

class UIColor;

// The two state colours of elements come from the app's palette, which lives in the UI kit above
// the elements; the UI kit installs them here when it loads. Until then there is no colour.
class DAVOElementStateColors {
public:
    using Provider = std::function<std::shared_ptr<UIColor>()>;

    static void install(Provider enabledElementColor, Provider disabledElementColor);
    static std::shared_ptr<UIColor> enabledElementColor();
    static std::shared_ptr<UIColor> disabledElementColor();
};
