#pragma once

#include "platform/coregraphics/CGGeometry.h"
#include "platform/uikit/CGAffineTransform.h"

// A track of a media file: its stored frame size and the transform that shows it upright.
struct AVAssetTrack {
    CGSize naturalSize;
    CGAffineTransform preferredTransform;
};
