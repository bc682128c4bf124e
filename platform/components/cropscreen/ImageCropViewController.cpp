#include "platform/components/cropscreen/ImageCropViewController.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/components/cropscreen/ImageCropViewControllerDelegate.h"
#include "platform/uikit/UIImage.h"

void ImageCropViewControllerDelegate::imageCropViewControllerDidCancel(ImageCropViewController& controller) {
    controller.dismissViewControllerAnimated(true, nullptr);
}

ImageCropViewController::ImageCropViewController(ImageCropCroppingStyle croppingStyle,
                                                 std::shared_ptr<UIImage> image)
    : croppingStyle_(croppingStyle), image_(std::move(image)) {
    // A circle needs square proportions.
    if (croppingStyle_ == ImageCropCroppingStyle::Circular) {
        aspectRatioPreset_ = ImageCropAspectRatioPreset::Square;
        aspectRatioLockEnabled_ = true;
    }
    setModalPresentationStyle(UIModalPresentationStyle::FullScreen);
}

CGRect ImageCropViewController::cropRect() const {
    if (!image_) return CGRect();
    CGSize size = image_->size();
    if (aspectRatioPreset_ == ImageCropAspectRatioPreset::Original)
        return CGRect(0, 0, size.width, size.height);
    double side = std::min(size.width, size.height);
    return CGRect(std::floor((size.width - side) / 2), std::floor((size.height - side) / 2), side, side);
}

std::shared_ptr<UIImage> ImageCropViewController::croppedImage() const {
    auto source = image_ ? image_->bitmap() : std::nullopt;
    CGRect rect = cropRect();
    int width = static_cast<int>(rect.width());
    int height = static_cast<int>(rect.height());
    if (!source || width <= 0 || height <= 0) return nullptr;
    int left = static_cast<int>(rect.minX());
    int top = static_cast<int>(rect.minY());
    ImageBitmap cropped(width, height);
    for (int y = 0; y < height; ++y) {
        std::memcpy(cropped.row(y), source->row(top + y) + static_cast<std::size_t>(left) * 4,
                    static_cast<std::size_t>(width) * 4);
    }
    if (croppingStyle_ == ImageCropCroppingStyle::Circular) {
        double rx = width / 2.0;
        double ry = height / 2.0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                double dx = (x + 0.5 - rx) / rx;
                double dy = (y + 0.5 - ry) / ry;
                if (dx * dx + dy * dy > 1) cropped.row(y)[x * 4 + 3] = 0;
            }
        }
    }
    return UIImage::imageWithBitmap(std::move(cropped));
}

void ImageCropViewController::done() {
    auto listener = delegate();
    auto cropped = listener ? croppedImage() : nullptr;
    if (!cropped) {
        dismissViewControllerAnimated(true, nullptr);
        return;
    }
    listener->imageCropViewControllerDidCropImage(*this, cropped, cropRect(), 0);
}

void ImageCropViewController::cancel() {
    if (auto listener = delegate()) {
        listener->imageCropViewControllerDidCancel(*this);
    } else {
        dismissViewControllerAnimated(true, nullptr);
    }
}
