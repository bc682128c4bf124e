#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/uikit/UIEdgeInsets.h"

enum class UIImageOrientation {
    Up,
    Down,
    Left,
    Right,
    UpMirrored,
    DownMirrored,
    LeftMirrored,
    RightMirrored
};
enum class UIImageRenderingMode { Automatic, AlwaysOriginal, AlwaysTemplate };
enum class UIImageResizingMode { Tile, Stretch };

// An immutable image at scale 1 (one pixel per point). An image made from encoded data keeps
// the data and decodes it when its pixels are needed, so that a shrinking resize decodes at
// the smaller size; its orientation is the one stored with it (EXIF), and its size and pixels
// are upright. Thread-safe: nothing changes after it is made.
class UIImage {
public:
    // Nothing when the data is not a JPEG, PNG or GIF image the codecs can read, or declares
    // more pixels than ImageBitmap::kMaxPixels; a GIF gives its first frame.
    static std::shared_ptr<UIImage> imageWithData(std::string data);
    static std::shared_ptr<UIImage> imageWithContentsOfFile(const std::string& path);
    // The named-image lookup: a PNG or JPEG of that name (with its type or without) among the
    // main bundle's resources, else the animated image of such a GIF, or the file at that path.
    // Nothing when there is none.
    static std::shared_ptr<UIImage> imageNamed(const std::string& name);
    // The animated image of the GIF resource of that name (every frame); nothing when there is
    // none or it cannot be read.
    static std::shared_ptr<UIImage> gifImageNamed(const std::string& name);
    // Upright pixels.
    static std::shared_ptr<UIImage> imageWithBitmap(ImageBitmap bitmap);
    // The same, sharing the pixels; nothing for null ones.
    static std::shared_ptr<UIImage> imageWithPixels(std::shared_ptr<const ImageBitmap> pixels);
    // An animated image: it shows its frames in turn over the duration (seconds, one loop), and
    // its size and pixels are the first frame's. Nothing without frames.
    static std::shared_ptr<UIImage> animatedImageWithImages(std::vector<std::shared_ptr<UIImage>> images,
                                                            double duration);
    // The animated image of a GIF's frames that can be drawn (GIFDecoder), over their durations;
    // a GIF of one frame gives an animated image of one frame. Nothing for bytes that are not a
    // readable GIF.
    static std::shared_ptr<UIImage> animatedImageWithGIFData(std::string_view data);

    // Upright, in points.
    CGSize size() const;
    double scale() const { return 1; }
    UIImageOrientation imageOrientation() const;
    UIImageRenderingMode renderingMode() const { return renderingMode_; }
    // The frames of an animated image; empty for a still one.
    const std::vector<std::shared_ptr<UIImage>>& images() const { return images_; }
    double duration() const { return duration_; }
    // The same picture drawn in that mode.
    std::shared_ptr<UIImage> imageWithRenderingMode(UIImageRenderingMode mode) const;
    // The same picture, drawn larger than its size by repeating or stretching what lies inside
    // the caps (kept as they are). A plain image has no caps and tiles.
    std::shared_ptr<UIImage> resizableImageWithCapInsets(const UIEdgeInsets& capInsets,
                                                         UIImageResizingMode resizingMode) const;
    const UIEdgeInsets& capInsets() const { return capInsets_; }
    UIImageResizingMode resizingMode() const { return resizingMode_; }
    // The name the named-image lookup found the image by (kept by imageWithRenderingMode); empty
    // for an image made otherwise. A button or image view that shows the image alone takes its
    // accessibility label from it.
    const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }

    // The upright pixels, decoded now; nothing when the data turns out to be damaged.
    std::optional<ImageBitmap> bitmap() const;
    // The same without a copy: the image's own pixels when it holds them.
    std::shared_ptr<const ImageBitmap> uprightPixels() const;

    // The image-resize category, scaling up switched off: the image fitted into the box (in
    // pixels) with its proportions kept. The limiting side takes the box's size and the other is
    // scaled by the same factor, rounded down; an image that fits already comes back unchanged.
    // Nothing for a box under one pixel or when decoding fails.
    std::shared_ptr<UIImage> resizedImageToFitInSize(CGSize boundingSize) const;

    struct Private;
    explicit UIImage(std::shared_ptr<const Private> state);

private:
    std::shared_ptr<const Private> state_;
    UIImageRenderingMode renderingMode_ = UIImageRenderingMode::Automatic;
    UIEdgeInsets capInsets_;
    UIImageResizingMode resizingMode_ = UIImageResizingMode::Tile;
    std::vector<std::shared_ptr<UIImage>> images_;
    double duration_ = 0;
    std::string accessibilityIdentifier_;
};

// The encoded image; quality from 0 (smallest) to 1 (best). Nothing for a missing image or
// when encoding fails.
std::optional<std::string> UIImageJPEGRepresentation(const std::shared_ptr<UIImage>& image, double quality);
std::optional<std::string> UIImagePNGRepresentation(const std::shared_ptr<UIImage>& image);
