#pragma once

#include <optional>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/foundation/Value.h"

// Rectangles carried in dynamic values (notification user info), as a dictionary with the
// keys "x", "y", "width" and "height".
class NSValueGeometry {
public:
    static Value valueWithCGRect(const CGRect& rect);
    // Absent when the value is not such a dictionary.
    static std::optional<CGRect> CGRectValue(const Value* value);
};
