/*
 * Crops one picture to a centred rectangle and hands the result to a delegate. cropRect() is the
 * one source of that rectangle: croppedImage() copies its pixels, done() reports it, and
 * viewDidLayoutSubviews() scales it to place the frame on screen. The rectangle is worked out
 * afresh on each call, so it follows the current preset. After a successful crop the screen stays
 * up until the delegate dismisses it; with no delegate, or no picture to give, the screen
 * dismisses itself.
 */
#include "platform/components/cropscreen/ImageCropViewController.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/components/cropscreen/ImageCropViewControllerDelegate.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UIScreen.h"

namespace {
constexpr double kToolbarHeight = 44;
constexpr double kToolbarMargin = 16;
constexpr double kPictureMargin = 16;
}  // namespace

// cancel() does not dismiss when there is a delegate, so an override of this has to do it or the
// screen stays.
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
    // Rounding down keeps the origin on whole pixels: a 101 by 60 picture has side 60 and left
    // edge 41 / 2 = 20.5, taken as 20.
    return CGRect(std::floor((size.width - side) / 2), std::floor((size.height - side) / 2), side, side);
}

std::shared_ptr<UIImage> ImageCropViewController::croppedImage() const {
    auto source = image_ ? image_->bitmap() : std::nullopt;
    CGRect rect = cropRect();
    int width = static_cast<int>(rect.width());
    int height = static_cast<int>(rect.height());
    // Covers a missing picture, one without a bitmap and an empty rectangle; done() takes the null
    // as nothing to deliver.
    if (!source || width <= 0 || height <= 0) return nullptr;
    int left = static_cast<int>(rect.minX());
    int top = static_cast<int>(rect.minY());
    ImageBitmap cropped(width, height);
    for (int y = 0; y < height; ++y) {
        // Pixels are 4 bytes wide, so a crop 60 wide starting at column 20 skips 80 bytes of the
        // source row and copies 240.
        std::memcpy(cropped.row(y), source->row(top + y) + static_cast<std::size_t>(left) * 4,
                    static_cast<std::size_t>(width) * 4);
    }
    if (croppingStyle_ == ImageCropCroppingStyle::Circular) {
        double rx = width / 2.0;
        double ry = height / 2.0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Measures from the pixel's centre, in units of the radius. In a 4 by 4 crop the
                // corner pixel has dx = dy = (0.5 - 2) / 2 = -0.75, and the squares add up to
                // 1.125, so it is cleared; its neighbour at x = 1 gets 0.625 and stays.
                double dx = (x + 0.5 - rx) / rx;
                double dy = (y + 0.5 - ry) / ry;
                // Clears the alpha byte alone; the colour bytes keep their values.
                if (dx * dx + dy * dy > 1) cropped.row(y)[x * 4 + 3] = 0;
            }
        }
    }
    return UIImage::imageWithBitmap(std::move(cropped));
}

void ImageCropViewController::setDoneButtonTitle(std::string title) {
    doneButtonTitle_ = std::move(title);
    // Before loadView() there is no button; the stored title is used when it is made.
    if (!doneButton_) return;
    doneButton_->setTitle(doneButtonTitle_, UIControlStateNormal);
    // The button's width and left edge both come from its title, so a new title needs a new
    // layout.
    view()->setNeedsLayout();
}

void ImageCropViewController::done() {
    if (isBeingDismissed()) return;
    auto listener = delegate();
    // Without a listener nobody would receive the picture, so the pixel work is skipped.
    auto cropped = listener ? croppedImage() : nullptr;
    if (!cropped) {
        dismissViewControllerAnimated(true, nullptr);
        return;
    }
    // The angle is 0 because the crop involves no rotation.
    listener->imageCropViewControllerDidCropImage(*this, cropped, cropRect(), 0);
}

void ImageCropViewController::cancel() {
    if (isBeingDismissed()) return;
    if (auto listener = delegate()) {
        listener->imageCropViewControllerDidCancel(*this);
    } else {
        dismissViewControllerAnimated(true, nullptr);
    }
}

void ImageCropViewController::loadView() {
    auto view = std::make_shared<UIView>(UIScreen::mainScreen().bounds());
    view->setBackgroundColor(UIColor::blackColor());
    imageView_ = std::make_shared<UIImageView>();
    imageView_->setContentMode(UIViewContentMode::ScaleAspectFit);
    imageView_->setImage(image_);
    view->addSubview(imageView_);
    // The frame lets the picture show through and the touches pass.
    cropFrameView_ = std::make_shared<UIView>();
    cropFrameView_->setUserInteractionEnabled(false);
    cropFrameView_->layer()->setBorderWidth(1);
    cropFrameView_->layer()->setBorderColor(UIColor::whiteColor());
    view->addSubview(cropFrameView_);

    // The screen holds the buttons, so their actions hold it weakly; a strong pointer would keep
    // both alive for good.
    std::weak_ptr<ImageCropViewController> weak = sharedFromThis<ImageCropViewController>();
    auto makeButton = [&](const std::string& title, void (ImageCropViewController::*action)()) {
        auto button = UIButton::buttonWithTitle(title, [weak, action] {
            if (auto screen = weak.lock()) ((*screen).*action)();
        });
        button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        view->addSubview(button);
        return button;
    };
    cancelButton_ = makeButton("Cancel", &ImageCropViewController::cancel);
    doneButton_ = makeButton(doneButtonTitle_, &ImageCropViewController::done);
    setView(view);
}

// The bar across the bottom of the safe area, the picture fitted in the space above it, the
// frame on the crop rectangle as the fitted picture shows it.
void ImageCropViewController::viewDidLayoutSubviews() {
    // The views do not exist until loadView() has run.
    if (!imageView_) return;
    CGRect bounds = view()->bounds();
    UIEdgeInsets safe = view()->safeAreaInsets();
    // With a height of 800 and a bottom inset of 34, the bar starts at 800 - 34 - 44 = 722.
    double barTop = bounds.height() - safe.bottom - kToolbarHeight;
    for (const auto& button : {cancelButton_, doneButton_}) {
        double width = button->intrinsicContentSize().width;
        double x = button == cancelButton_ ? safe.left + kToolbarMargin
                                           : bounds.width() - safe.right - kToolbarMargin - width;
        button->setFrame(CGRect(x, barTop, width, kToolbarHeight));
    }
    CGRect area(safe.left + kPictureMargin, safe.top + kPictureMargin,
                bounds.width() - safe.left - safe.right - 2 * kPictureMargin,
                barTop - safe.top - 2 * kPictureMargin);
    imageView_->setFrame(area);
    CGSize picture = image_ ? image_->size() : CGSize();
    // An empty picture would divide by zero below, and an empty area has no room for a frame, so
    // the frame collapses.
    if (picture.width <= 0 || picture.height <= 0 || area.width() <= 0 || area.height() <= 0) {
        cropFrameView_->setFrame(CGRect());
        return;
    }
    // Repeats the image view's aspect-fit arithmetic, so the two must change together. A 600 by
    // 400 picture in a 300 by 400 area gets scale 0.5 and is shown 300 by 200, starting 100 below
    // the area's top; its square crop at x = 100, side 400, is framed 50 from the left, 200 wide.
    double scale = std::min(area.width() / picture.width, area.height() / picture.height);
    double left = area.minX() + (area.width() - picture.width * scale) / 2;
    double top = area.minY() + (area.height() - picture.height * scale) / 2;
    CGRect crop = cropRect();
    CGRect shown(left + crop.minX() * scale, top + crop.minY() * scale, crop.width() * scale,
                 crop.height() * scale);
    cropFrameView_->setFrame(shown);
    // Half the width rounds a square frame into a circle.
    cropFrameView_->layer()->setCornerRadius(
        croppingStyle_ == ImageCropCroppingStyle::Circular ? shown.width() / 2 : 0);
}
