#pragma once

#include <memory>

#include "platform/coregraphics/CGGeometry.h"

class UIColor;
class UIImage;

// A bitmap to draw images into and take an image from (drawn with cairo), as big as the given
// size in points times the scale (the screen's: 1). Not opaque: it starts transparent.
class UIGraphicsImageContext {
public:
    UIGraphicsImageContext(CGSize size, bool opaque, double scale);
    ~UIGraphicsImageContext();
    UIGraphicsImageContext(const UIGraphicsImageContext&) = delete;
    UIGraphicsImageContext& operator=(const UIGraphicsImageContext&) = delete;

    // Whether the bitmap could be made: not for an empty size, nor without the drawing library.
    bool exists() const;

    // Drawing state: the origin and the clip, saved and restored as a stack.
    void saveGState();
    void restoreGState();
    void translate(double dx, double dy);
    // Later drawing stays inside the rectangle, its corners rounded by the radius.
    void clipToRect(const CGRect& rect, double cornerRadius);

    // The image scaled to fill the rectangle; an image without pixels draws nothing.
    void drawImage(const UIImage& image, const CGRect& rect);
    // The rectangle with its corners rounded by the radius, filled, or its outline drawn inside it
    // that wide.
    void fillRect(const CGRect& rect, const UIColor& color, double cornerRadius);
    void strokeRect(const CGRect& rect, const UIColor& color, double lineWidth, double cornerRadius);
    // What was drawn so far; nothing when the context could not be made.
    std::shared_ptr<UIImage> image() const;

private:
    struct Surface;
    std::unique_ptr<Surface> surface_;

    void addRoundedRect(const CGRect& rect, double cornerRadius) const;
};
