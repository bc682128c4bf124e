#pragma once

#include <string>

#include "platform/foundation/SharedImplementation.h"

// What the photo library asks before it takes a photo in: whether the file holds an image the
// device can read. The library stands below the image decoders, so the UI framework's images
// answer it: UIImage sets its reader when the platform loads.
class PhotoImageReader : public SharedImplementation<PhotoImageReader> {
public:
    virtual ~PhotoImageReader() = default;
    virtual bool canReadImageAtPath(const std::string& path) const = 0;
};
