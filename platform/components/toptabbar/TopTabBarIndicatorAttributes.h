#pragma once

#include "platform/uikit/UIBezierPath.h"

// How the selection indicator is drawn: the path is filled with the bar's tint colour, in the
// item view's coordinates.
struct TopTabBarIndicatorAttributes {
    UIBezierPath path;
};
