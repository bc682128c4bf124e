#pragma once

#include <memory>

#include "platform/coregraphics/CGGeometry.h"

class UIImage;

// A bitmap to draw images into and take an image from (drawn with cairo), as big as the given
// size in points times the scale (the screen's: 1). Not opaque: it starts transparent.
class UIGraphicsImageContext {
public:
    UIGraphicsImageContext(CGSize size, bool opaque, double scale);
    ~UIGraphicsImageContext();
    UIGraphicsImageContext(const UIGraphicsImageContext&) = delete;
    UIGraphicsImageContext& operator=(const UIGraphicsImageContext&) = delete;

    // The image scaled to fill the rectangle; an image without pixels draws nothing.
    void drawImage(const UIImage& image, const CGRect& rect);
    // What was drawn so far; nothing when the context could not be made.
    std::shared_ptr<UIImage> image() const;

private:
    struct Surface;
    std::unique_ptr<Surface> surface_;
};
