#pragma once

#include <optional>
#include <string>

#include "platform/avfoundation/AVAssetTrack.h"

// A media file opened for its description (libavformat, loaded on first use): the header, and
// the first frames only when the header leaves a size out.
class AVURLAsset {
public:
    // The first video stream of the file at `path`: its coded size and the display matrix of
    // its container (identity when it has none). None when the file cannot be opened or has no
    // video stream, or libavformat cannot be loaded.
    static std::optional<AVAssetTrack> firstVideoTrack(const std::string& path);
};
