#pragma once

#include "platform/coregraphics/CGGeometry.h"

// Where layout put a node: its frame inside its parent.
struct LayoutMetrics {
    CGRect frame;
    bool operator==(const LayoutMetrics&) const = default;
};
