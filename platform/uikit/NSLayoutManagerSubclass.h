#pragma once

#include <string>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/foundation/NSRange.h"

class NSLayoutManager;

// Behaviour put on an existing layout manager in place of its class, for as long as it is set
// (NSLayoutManager::setSubclass): it answers the class name and overrides the background step.
class NSLayoutManagerSubclass {
public:
    virtual ~NSLayoutManagerSubclass() = default;
    virtual std::string className() const = 0;
    // Replaces the layout manager's own; call manager.platformDrawBackgroundForGlyphRange for
    // the platform's drawing.
    virtual void drawBackgroundForGlyphRange(NSLayoutManager& manager, NSRange glyphsToShow,
                                             CGPoint origin) = 0;
};
