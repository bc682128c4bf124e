#pragma once

#include "platform/coregraphics/CGGeometry.h"

// Process-wide settings of the sliding side-menu kit. A container copies them when it is
// made, so they are set before the container is created; later changes reach only later
// containers.
struct SideMenuSettings {
    // Width of the left panel, in points.
    double leftViewWidth = 270;
    // Scale of the centre while the panel is open (1 leaves it unscaled).
    double contentViewScale = 0.96;
    // Alpha of the dimming laid over the centre while the panel is open.
    double contentViewOpacity = 0.5;
    // Shadow of the panel while it is open.
    float shadowOpacity = 0;
    double shadowRadius = 0;
    CGSize shadowOffset{0, 0};
    // Duration of the open and close animations, in seconds.
    double animationDuration = 0.4;

    static SideMenuSettings& shared();
    // Back to the defaults above (tests).
    static void reset();
};
