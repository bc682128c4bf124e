#pragma once

#include "platform/coregraphics/CGGeometry.h"

// A card's shadow: black at `opacity`, moved by `offset`, blurred over `radius`. By default the
// list cards' shadow (ListPagesStyler::applyCardShadow draws it).
struct CardShadow {
    double opacity = 0.1;
    CGSize offset{0, 1};
    double radius = 5;
};

// The help page's cards' softer shadow, which the invite card shares: black at 0.045, offset
// (3, 5), radius 5.
inline constexpr CardShadow kHelpCardShadow{0.045f, CGSize{3, 5}, 5};
