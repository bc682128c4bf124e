/*
 * Builds a new crop screen for the given image on each call, with its ratio fixed to a square so
 * that the circular crop stays a circle. The caller presents the returned screen, and results go
 * to the delegate.
 */
#include "app/uikit/AvatarCropViewControllerFactory.h"

#include "platform/components/cropscreen/ImageCropViewController.h"
#include "platform/components/cropscreen/ImageCropViewControllerDelegate.h"

std::shared_ptr<ImageCropViewController> AvatarCropViewControllerFactory::make(
    const std::shared_ptr<UIImage>& image, const std::shared_ptr<ImageCropViewControllerDelegate>& delegate) {
    auto crop = std::make_shared<ImageCropViewController>(ImageCropCroppingStyle::Circular, image);
    crop->setAspectRatioPreset(ImageCropAspectRatioPreset::Square);
    crop->setAspectRatioLockEnabled(true);
    crop->setResetAspectRatioEnabled(false);
    crop->setAspectRatioPickerButtonHidden(true);
    crop->setDoneButtonTitle("Next");
    crop->setDelegate(delegate);
    return crop;
}
