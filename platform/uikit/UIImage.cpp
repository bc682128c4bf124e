/*
 * Makes images from encoded data, files, bundle resources, GIF frames or ready pixels, and gives
 * back their upright pixels, smaller versions and JPEG or PNG data. An image is a thin object over
 * a shared constant Private state, so variants with another rendering mode or other caps cost no
 * pixel copy. File and name lookups run into imageWithData, which keeps JPEG and PNG bytes
 * undecoded. Pixel readers use the stored pixels if there are any and otherwise decode on each
 * call, as nothing decoded is kept.
 */
#include "platform/uikit/UIImage.h"

#include <cmath>

#include "platform/engines/imaging/GIFDecoder.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/engines/imaging/ImageResampler.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSBundle.h"
#include "platform/photos/PhotoImageReader.h"

struct UIImage::Private {
    // Either encoded data with its header facts, or upright pixels.
    std::shared_ptr<const std::string> data;
    // Meaningful only while pixels is null; the accessors below choose between the two.
    ImageInfo info;
    std::shared_ptr<const ImageBitmap> pixels;

    int storedWidth() const { return pixels ? pixels->width : info.width; }
    int storedHeight() const { return pixels ? pixels->height : info.height; }
    // Stored pixels are already upright; 1 is EXIF's value for that and keeps them from being
    // turned a second time.
    int orientation() const { return pixels ? 1 : info.exifOrientation; }
    // The data's pixels at full size, turned upright while they are read.
    std::optional<ImageBitmap> decodeUpright() const {
        // Dereferences data, so call it only when pixels is null. Width and height are those of
        // the stored picture, before turning.
        return ImageCodec::decode(*data, info.width, info.height, info.exifOrientation);
    }
};

UIImage::UIImage(std::shared_ptr<const Private> state) : state_(std::move(state)) {}

namespace {
// The photo library takes in a file that UIImage can read.
class PhotoImageReaderOfUIImage final : public PhotoImageReader {
public:
    bool canReadImageAtPath(const std::string& path) const override {
        // Goes through the same loader as the app's own images, so the two can't disagree about
        // what is readable. The image made for the test is dropped.
        return UIImage::imageWithContentsOfFile(path) != nullptr;
    }
};

// Exists for its initialiser, which registers the reader during static initialisation; nothing
// reads the value.
[[maybe_unused]] const bool kPhotoImageReaderSet =
    PhotoImageReader::setSharedAtLoad<PhotoImageReaderOfUIImage>();
}  // namespace

std::shared_ptr<UIImage> UIImage::imageWithData(std::string data) {
    auto info = ImageCodec::readInfo(data);
    if (!info) {
        // A GIF read as a still image shows its first frame.
        auto gif = animatedImageWithGIFData(data);
        // front() is valid because an animated image is never made without frames. The frame is a
        // still image of its own, with an empty images() list.
        return gif ? gif->images().front() : nullptr;
    }
    // Refused on the declared size, before memory is taken for pixels. The product is formed in
    // long because two int sides can overflow int: 50000 by 50000 is 2,500,000,000. This relies on
    // a 64-bit long.
    if (static_cast<long>(info->width) * info->height > ImageBitmap::kMaxPixels) return nullptr;
    auto state = std::make_shared<Private>();
    state->data = std::make_shared<const std::string>(std::move(data));
    state->info = *info;
    return std::make_shared<UIImage>(std::move(state));
}

std::shared_ptr<UIImage> UIImage::imageWithContentsOfFile(const std::string& path) {
    auto data = FileSystem::readFile(path);
    return data ? imageWithData(std::move(*data)) : nullptr;
}

std::shared_ptr<UIImage> UIImage::imageNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    // The lookup is a lambda so that its several exits all lead to the one place below that
    // records the name.
    auto found = [&name]() -> std::shared_ptr<UIImage> {
        // An absolute path goes straight to the file system, without a bundle lookup.
        if (name.front() == '/') return imageWithContentsOfFile(name);
        // A name that already ends in its type is looked up as it stands.
        for (const char* type : {".png", ".jpg", ".jpeg"}) {
            // For a name with its type, the first resource found settles the lookup, even if it
            // can't be read. If there is no such resource, the name goes on to the loops below
            // like one without a type.
            if (!name.ends_with(type)) continue;
            if (auto path = NSBundle::mainBundle().pathForResource(name, ""))
                return imageWithContentsOfFile(*path);
        }
        for (const char* type : {"png", "jpg", "jpeg"}) {
            if (auto path = NSBundle::mainBundle().pathForResource(name, type)) {
                // Here an unreadable file doesn't end the search: a broken png still lets a jpg of
                // the same name be used.
                if (auto image = imageWithContentsOfFile(*path)) return image;
            }
        }
        return gifImageNamed(name);
    }();
    // Writing to the image is allowed here because it was made during this call and nobody else
    // holds it yet.
    if (found) found->accessibilityIdentifier_ = name;
    return found;
}

std::shared_ptr<UIImage> UIImage::gifImageNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    auto path = NSBundle::mainBundle().pathForResource(name, "gif");
    if (!path) return nullptr;
    auto data = FileSystem::readFile(*path);
    auto image = data ? animatedImageWithGIFData(*data) : nullptr;
    if (image) image->accessibilityIdentifier_ = name;
    return image;
}

std::shared_ptr<UIImage> UIImage::animatedImageWithImages(std::vector<std::shared_ptr<UIImage>> images,
                                                          double duration) {
    // Frames that could not be made arrive as null and are dropped. The duration isn't reduced for
    // them, so the remaining frames share the whole of it.
    std::erase(images, nullptr);
    if (images.empty()) return nullptr;
    // Sharing the first frame's state is what makes size() and bitmap() answer for that frame. Its
    // rendering mode, caps and name are not taken over.
    auto animated = std::make_shared<UIImage>(images.front()->state_);
    animated->images_ = std::move(images);
    animated->duration_ = duration;
    return animated;
}

std::shared_ptr<UIImage> UIImage::animatedImageWithGIFData(std::string_view data) {
    std::vector<GIFDecoder::Frame> frames = GIFDecoder::framesOfGIFData(data);
    std::vector<std::shared_ptr<UIImage>> images;
    images.reserve(frames.size());
    double duration = 0;
    for (GIFDecoder::Frame& frame : frames) {
        images.push_back(imageWithPixels(std::move(frame.bitmap)));
        duration += frame.duration;
    }
    return animatedImageWithImages(std::move(images), duration);
}

std::shared_ptr<UIImage> UIImage::imageWithRenderingMode(UIImageRenderingMode mode) const {
    // The constructor takes over the state alone, so the other fields are copied one by one. A
    // field added to the class must be added here too, or both this method and
    // resizableImageWithCapInsets would lose it.
    auto copy = std::make_shared<UIImage>(state_);
    copy->renderingMode_ = mode;
    copy->capInsets_ = capInsets_;
    copy->resizingMode_ = resizingMode_;
    copy->images_ = images_;
    copy->duration_ = duration_;
    copy->accessibilityIdentifier_ = accessibilityIdentifier_;
    return copy;
}

std::shared_ptr<UIImage> UIImage::resizableImageWithCapInsets(const UIEdgeInsets& capInsets,
                                                              UIImageResizingMode resizingMode) const {
    auto copy = imageWithRenderingMode(renderingMode_);
    copy->capInsets_ = capInsets;
    copy->resizingMode_ = resizingMode;
    return copy;
}

std::shared_ptr<UIImage> UIImage::imageWithBitmap(ImageBitmap bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return nullptr;
    return imageWithPixels(std::make_shared<const ImageBitmap>(std::move(bitmap)));
}

std::shared_ptr<UIImage> UIImage::imageWithPixels(std::shared_ptr<const ImageBitmap> pixels) {
    if (!pixels || pixels->width <= 0 || pixels->height <= 0) return nullptr;
    auto state = std::make_shared<Private>();
    state->pixels = std::move(pixels);
    return std::make_shared<UIImage>(std::move(state));
}

CGSize UIImage::size() const {
    // A photo stored as 4000 by 3000 with orientation 6 is a quarter turn off, so its upright size
    // is 3000 by 4000.
    bool swap = ImageCodec::orientationSwapsAxes(state_->orientation());
    double w = state_->storedWidth();
    double h = state_->storedHeight();
    return swap ? CGSize{h, w} : CGSize{w, h};
}

UIImageOrientation UIImage::imageOrientation() const {
    // The cases are EXIF orientation values. 1 and anything outside 2 to 8 count as Up, as does an
    // image that holds pixels.
    switch (state_->orientation()) {
        case 2:
            return UIImageOrientation::UpMirrored;
        case 3:
            return UIImageOrientation::Down;
        case 4:
            return UIImageOrientation::DownMirrored;
        case 5:
            return UIImageOrientation::LeftMirrored;
        case 6:
            return UIImageOrientation::Right;
        case 7:
            return UIImageOrientation::RightMirrored;
        case 8:
            return UIImageOrientation::Left;
        default:
            return UIImageOrientation::Up;
    }
}

std::optional<ImageBitmap> UIImage::bitmap() const {
    // Returns a full copy that the caller may change; uprightPixels avoids it.
    if (state_->pixels) return *state_->pixels;
    return state_->decodeUpright();
}

std::shared_ptr<const ImageBitmap> UIImage::uprightPixels() const {
    if (state_->pixels) return state_->pixels;
    // Encoded data is decoded anew on each call, so a caller that needs the pixels repeatedly
    // should hold on to the result.
    auto upright = state_->decodeUpright();
    if (!upright) return nullptr;
    return std::make_shared<const ImageBitmap>(std::move(*upright));
}

std::shared_ptr<UIImage> UIImage::resizedImageToFitInSize(CGSize box) const {
    // Written as a negated >= so that NaN is refused too, which a plain < 1 would let through.
    if (!(box.width >= 1) || !(box.height >= 1) || !std::isfinite(box.width) || !std::isfinite(box.height))
        return nullptr;
    CGSize upright = size();
    double maxWidth = std::floor(box.width);
    double maxHeight = std::floor(box.height);
    bool fits = upright.width <= maxWidth && upright.height <= maxHeight;
    // A new still image on the same state: encoded data stays encoded, while mode, caps, frames
    // and name start at their defaults.
    if (fits) return std::make_shared<UIImage>(state_);

    double width = maxWidth;
    double height = maxHeight;
    // The side with the smaller ratio limits. For 4000 by 3000 in a 1000 by 1000 box, 0.25 is
    // below 0.33, so the width is 1000 and the height 3000 * 1000 / 4000 = 750. The lower bound of
    // 1 saves very thin images: 5000 by 2 in 100 by 100 would otherwise get a height of 0.
    if (maxWidth / upright.width <= maxHeight / upright.height) {
        height = std::max(1.0, std::floor(upright.height * maxWidth / upright.width));
    } else {
        width = std::max(1.0, std::floor(upright.width * maxHeight / upright.height));
    }
    int orientation = state_->orientation();
    bool swap = ImageCodec::orientationSwapsAxes(orientation);
    // The target was worked out upright, but the decoder wants it along the stored axes. An
    // upright target of 750 by 1000 with orientation 6 is asked for as 1000 by 750.
    int storedWidth = static_cast<int>(swap ? height : width);
    int storedHeight = static_cast<int>(swap ? width : height);

    std::optional<ImageBitmap> shrunk;
    if (state_->pixels) {
        const ImageBitmap& pixels = *state_->pixels;
        ImageResampler resampler(pixels.width, pixels.height, storedWidth, storedHeight);
        // The resampler is fed every source row from the top before its result is taken.
        for (int y = 0; y < pixels.height; ++y) resampler.pushRow(pixels.row(y));
        shrunk = resampler.takeResult();
    } else {
        // Decodes straight to the small size and turns the picture upright on the way, so the
        // result needs no orientation of its own.
        shrunk = ImageCodec::decode(*state_->data, storedWidth, storedHeight, orientation);
    }
    if (!shrunk) return nullptr;
    return imageWithBitmap(std::move(*shrunk));
}

std::optional<std::string> UIImageJPEGRepresentation(const std::shared_ptr<UIImage>& image, double quality) {
    // A missing image and a failed decode both end up as null here. The picture is encoded anew
    // from upright pixels, even if it came from a JPEG, and an animated image gives its first
    // frame.
    auto pixels = image ? image->uprightPixels() : nullptr;
    if (!pixels) return std::nullopt;
    return ImageCodec::encodeJPEG(*pixels, quality);
}

std::optional<std::string> UIImagePNGRepresentation(const std::shared_ptr<UIImage>& image) {
    auto pixels = image ? image->uprightPixels() : nullptr;
    if (!pixels) return std::nullopt;
    return ImageCodec::encodePNG(*pixels);
}
