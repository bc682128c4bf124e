#pragma once

#include <memory>
#include <optional>
#include <string>

class UIColor;
class UIImage;

// Image operations the app adds to the platform's image: a one-pixel colour image, stacking two
// images, a copy with an alpha, an upright copy, a grey copy, and saving JPEG files under unique names in the
// documents folder. No shared state; callable from any thread.
class UIImageTools {
public:
    // A 1 x 1 image filled with the colour (a plain background image); nothing without a colour.
    static std::shared_ptr<UIImage> imageWithColor(const std::shared_ptr<UIColor>& color);
    // Documents folder, "/", a new UUID and ".jpg".
    static std::string uniqueJPGFilename();
    // Writes the data atomically under a new unique name; the path, or nothing on failure
    // (logged "Couldn't save image: %@").
    static std::optional<std::string> saveJPGDataToPhotosDirectory(const std::string& data);
    // The image as JPEG of quality 0.85, saved as above.
    static std::optional<std::string> saveToPhotosDirectory(const std::shared_ptr<UIImage>& image);

    // An opaque image as wide as the wider one and as high as both: `image` on top and `second`
    // below, each centred at the offset (width difference) / 2 rounded down. A missing second
    // image is left out; a missing first one gives nothing.
    static std::shared_ptr<UIImage> combineVerticallyWithImage(const std::shared_ptr<UIImage>& image,
                                                               const std::shared_ptr<UIImage>& second);
    // A copy drawn with that alpha (0 to 1) into a new, non-opaque bitmap of the image's size:
    // every pixel's alpha is multiplied by it. Nothing for a missing image or one that cannot be
    // decoded.
    static std::shared_ptr<UIImage> imageWithAlpha(const std::shared_ptr<UIImage>& image, double alpha);
    // The image itself when it is stored upright; otherwise a copy of its upright pixels (the
    // stored size with width and height swapped by a quarter turn). Nothing for a missing image
    // or one that cannot be decoded.
    static std::shared_ptr<UIImage> imageByNormalizingOrientation(const std::shared_ptr<UIImage>& image);
    // A grey copy at scale 1, alpha kept: the colour-controls filter at saturation 0 (each pixel
    // its luminance in all three channels). Nothing for a missing or damaged image.
    static std::shared_ptr<UIImage> grayscaleImage(const std::shared_ptr<UIImage>& image);
};
