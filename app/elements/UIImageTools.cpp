/*
 * Works on bitmaps of four bytes per pixel in the order red, green, blue, alpha. The operations
 * that alter pixels take a bitmap from the source image, change or compose it, and wrap the result
 * in a new UIImage, so the source keeps its pixels. Saving runs in two stages:
 * saveToPhotosDirectory encodes, then saveJPGDataToPhotosDirectory picks a name and writes.
 * Failure comes back as an empty pointer or optional, and nothing is kept between calls.
 */
#include "app/elements/UIImageTools.h"

#include <algorithm>
#include <cmath>

#include "app/runtime/DAVOFileOperations.h"
#include "app/runtime/DAVOLogManager.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSUUID.h"
#include "platform/uikit/CIColorControls.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"

namespace {
constexpr double kPhotoJPEGQuality = 0.85;

// Source-over onto the canvas, whose pixels stay opaque.
void draw(ImageBitmap& canvas, const ImageBitmap& image, int left, int top) {
    // There is no clipping, so the image must lie wholly inside the canvas at this offset;
    // combineVerticallyWithImage sizes the canvas to guarantee that.
    for (int y = 0; y < image.height; ++y) {
        std::uint8_t* out = canvas.row(top + y) + static_cast<std::size_t>(left) * 4;
        const std::uint8_t* in = image.row(y);
        for (int x = 0; x < image.width; ++x, out += 4, in += 4) {
            // Colour is weighted by alpha here, so the input must not be premultiplied. Adding 127
            // before the division rounds to the nearest value: 200 at alpha 128 over 0 gives
            // (25600 + 127) / 255 = 100. The canvas alpha byte is not touched.
            unsigned a = in[3];
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<std::uint8_t>((in[c] * a + out[c] * (255 - a) + 127) / 255);
        }
    }
}

// An odd difference leaves the spare pixel on the right: canvas 5 and width 2 give 1.5, so offset
// 1.
int centredOffset(int canvasWidth, int width) {
    return static_cast<int>(std::floor(static_cast<float>(canvasWidth - width) * 0.5f));
}

// The two early returns keep the rounded result within a byte; 0.5 becomes 127.5 and rounds to
// 128.
std::uint8_t componentByte(double component) {
    if (!(component > 0)) return 0;  // NaN included
    if (component >= 1) return 255;
    return static_cast<std::uint8_t>(std::lround(component * 255));
}
}  // namespace

std::shared_ptr<UIImage> UIImageTools::imageWithColor(const std::shared_ptr<UIColor>& color) {
    if (!color) return nullptr;
    ImageBitmap pixel(1, 1);
    pixel.rgba = {componentByte(color->red()), componentByte(color->green()), componentByte(color->blue()),
                  componentByte(color->alpha())};
    return UIImage::imageWithBitmap(std::move(pixel));
}

std::string UIImageTools::uniqueJPGFilename() {
    // logMessage only formats here; nothing is logged until its text is passed to logInfo.
    return DAVOLogManager::logMessage("%@/%@.jpg",
                                      {DAVOFileOperations::documentsDirectory(), NSUUID::UUIDString()});
}

std::optional<std::string> UIImageTools::saveJPGDataToPhotosDirectory(const std::string& data) {
    std::string path = uniqueJPGFilename();
    std::string error;
    // The path is returned only after the write succeeded, so a caller never receives the name of
    // a file that was not written.
    if (!FileSystem::writeAtomically(path, data, &error)) {
        DAVOLogManager::logInfo(DAVOLogManager::logMessage("Couldn't save image: %@", {error}));
        return std::nullopt;
    }
    DAVOLogManager::logInfo("Photo saved successfully");
    return path;
}

std::optional<std::string> UIImageTools::saveToPhotosDirectory(const std::shared_ptr<UIImage>& image) {
    auto jpeg = UIImageJPEGRepresentation(image, kPhotoJPEGQuality);
    if (!jpeg) {
        DAVOLogManager::logInfo(
            DAVOLogManager::logMessage("Couldn't save image: %@", {"the image could not be encoded"}));
        return std::nullopt;
    }
    return saveJPGDataToPhotosDirectory(*jpeg);
}

std::shared_ptr<UIImage> UIImageTools::combineVerticallyWithImage(const std::shared_ptr<UIImage>& image,
                                                                  const std::shared_ptr<UIImage>& second) {
    if (!image) return nullptr;
    auto upper = image->bitmap();
    if (!upper) return nullptr;
    // A second image that cannot be decoded counts as a missing one and adds no height.
    std::optional<ImageBitmap> lower = second ? second->bitmap() : std::nullopt;
    int width = std::max(upper->width, lower ? lower->width : 0);
    int height = upper->height + (lower ? lower->height : 0);
    ImageBitmap canvas(width, height);
    // The canvas is made opaque up front because draw() leaves alpha alone.
    for (std::size_t i = 3; i < canvas.rgba.size(); i += 4) canvas.rgba[i] = 255;
    // For example, 100 x 50 above 60 x 30 gives a 100 x 80 canvas, with the second image at left
    // 20, top 50.
    draw(canvas, *upper, centredOffset(width, upper->width), 0);
    if (lower) draw(canvas, *lower, centredOffset(width, lower->width), upper->height);
    return UIImage::imageWithBitmap(std::move(canvas));
}

std::shared_ptr<UIImage> UIImageTools::imageWithAlpha(const std::shared_ptr<UIImage>& image, double alpha) {
    if (!image) return nullptr;
    std::optional<ImageBitmap> bitmap = image->bitmap();
    if (!bitmap) return nullptr;
    double factor = std::clamp(alpha, 0.0, 1.0);
    // Scales the existing alpha instead of replacing it, so transparent pixels stay transparent;
    // 255 at factor 0.5 becomes 128. The colour bytes stay as they are, since they are not
    // premultiplied.
    for (std::size_t i = 3; i < bitmap->rgba.size(); i += 4)
        bitmap->rgba[i] = static_cast<std::uint8_t>(std::lround(bitmap->rgba[i] * factor));
    return UIImage::imageWithBitmap(std::move(*bitmap));
}

std::shared_ptr<UIImage> UIImageTools::imageByNormalizingOrientation(const std::shared_ptr<UIImage>& image) {
    if (!image) return nullptr;
    // The caller gets the same shared object here, not a copy.
    if (image->imageOrientation() == UIImageOrientation::Up) return image;
    // No rotation is done here: bitmap() has to deliver the pixels already turned upright.
    std::optional<ImageBitmap> upright = image->bitmap();
    if (!upright) return nullptr;
    return UIImage::imageWithBitmap(std::move(*upright));
}

std::shared_ptr<UIImage> UIImageTools::grayscaleImage(const std::shared_ptr<UIImage>& image) {
    if (!image) return nullptr;
    std::optional<ImageBitmap> bitmap = image->bitmap();
    if (!bitmap) return nullptr;
    CIColorControls noSaturation;
    noSaturation.inputSaturation = 0;
    return UIImage::imageWithBitmap(noSaturation.outputImage(*bitmap));
}
