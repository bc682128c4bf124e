#pragma once

#include <memory>

class ImageCropViewController;
class ImageCropViewControllerDelegate;
class UIImage;

// The crop screen the profile picture is chosen with, wherever it is opened: a circle on a
// locked square, no reset and no ratio picker, and "Next" to finish.
class AvatarCropViewControllerFactory {
public:
    AvatarCropViewControllerFactory() = delete;

    static std::shared_ptr<ImageCropViewController> make(
        const std::shared_ptr<UIImage>& image,
        const std::shared_ptr<ImageCropViewControllerDelegate>& delegate);
};
