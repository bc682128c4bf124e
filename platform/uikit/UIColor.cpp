/*
 * Makes colours, compares them and writes them as text. The named colours are each created on
 * first call and shared afterwards, while the other factories return a new object every time, so
 * equal colours need not be the same object.
 */
#include "platform/uikit/UIColor.h"

#include <cmath>
#include <cstdio>

std::shared_ptr<UIColor> UIColor::colorWithRed(double red, double green, double blue, double alpha) {
    return std::make_shared<UIColor>(red, green, blue, alpha);
}

std::shared_ptr<UIColor> UIColor::colorWithWhite(double white, double alpha) {
    return colorWithRed(white, white, white, alpha);
}

std::shared_ptr<UIColor> UIColor::clearColor() {
    static auto color = colorWithRed(0, 0, 0, 0);
    return color;
}

std::shared_ptr<UIColor> UIColor::lightGrayColor() {
    static auto color = colorWithWhite(2.0 / 3.0, 1);
    return color;
}

std::shared_ptr<UIColor> UIColor::whiteColor() {
    static auto color = colorWithRed(1, 1, 1, 1);
    return color;
}

std::shared_ptr<UIColor> UIColor::blackColor() {
    static auto color = colorWithRed(0, 0, 0, 1);
    return color;
}

std::shared_ptr<UIColor> UIColor::colorWithAlphaComponent(double alpha) const {
    return colorWithRed(red_, green_, blue_, alpha);
}

bool UIColor::isEqual(const UIColor& other) const {
    // The tolerance absorbs rounding in computed components: 0.1 + 0.2 matches 0.3.
    auto same = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
    return same(red_, other.red_) && same(green_, other.green_) && same(blue_, other.blue_) &&
           same(alpha_, other.alpha_);
}

std::string UIColor::description() const {
    // Rounds to the nearest byte: 2/3 gives 170, so light grey reads "#AAAAAA".
    auto byte = [](double c) { return static_cast<int>(std::lround(c * 255)); };
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", byte(red_), byte(green_), byte(blue_));
    std::string text = buffer;
    if (alpha_ < 1) {
        // Two decimals are kept, so an alpha of 0.999 reads "@1.00" although the colour is not
        // opaque.
        std::snprintf(buffer, sizeof buffer, "@%.2f", alpha_);
        text += buffer;
    }
    return text;
}
