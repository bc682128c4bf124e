#pragma once

#include "platform/uikit/CGGeometry.h"

// A card's shadow: black at `opacity`, moved by `offset`, blurred over `radius`. By default the
// list cards' shadow (ListPagesStyler::applyCardShadow draws it).
struct CardShadow {
    double opacity = 0.1;
    CGSize offset{0, 1};
    double radius = 5;
};
