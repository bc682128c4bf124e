#pragma once

#include <memory>
#include <string>

// An RGBA colour with components in 0…1. Colours are shared objects: a palette entry is one
// object, and two names for one entry are the same object.
class UIColor {
public:
    static std::shared_ptr<UIColor> colorWithRed(double red, double green, double blue, double alpha);
    static std::shared_ptr<UIColor> colorWithWhite(double white, double alpha);
    static std::shared_ptr<UIColor> clearColor();
    static std::shared_ptr<UIColor> whiteColor();
    static std::shared_ptr<UIColor> blackColor();
    // White 2/3, opaque.
    static std::shared_ptr<UIColor> lightGrayColor();

    UIColor(double red, double green, double blue, double alpha)
        : red_(red), green_(green), blue_(blue), alpha_(alpha) {}

    double red() const { return red_; }
    double green() const { return green_; }
    double blue() const { return blue_; }
    double alpha() const { return alpha_; }
    std::shared_ptr<UIColor> colorWithAlphaComponent(double alpha) const;

    bool isEqual(const UIColor& other) const;
    // "#RRGGBB" with "@alpha" appended when not opaque (view-tree dumps).
    std::string description() const;

private:
    double red_, green_, blue_, alpha_;
};
