#pragma once

#include "platform/coregraphics/CGGeometry.h"

// The sizes a measurement may answer: from minimumSize to maximumSize (infinite: unbounded).
struct LayoutConstraints {
    CGSize minimumSize;
    CGSize maximumSize{INFINITY, INFINITY};

    CGSize clamp(CGSize size) const {
        return CGSize{
            std::clamp(size.width, minimumSize.width, std::max(minimumSize.width, maximumSize.width)),
            std::clamp(size.height, minimumSize.height, std::max(minimumSize.height, maximumSize.height))};
    }
};
