#pragma once

#include <memory>

#include "platform/coregraphics/CGGeometry.h"

class ImageCropViewController;
class UIImage;

// Hears the crop screen's result. The screen holds its delegate weakly and leaves its own
// dismissal to it.
class ImageCropViewControllerDelegate {
public:
    virtual ~ImageCropViewControllerDelegate() = default;
    // The cropped picture, the crop rectangle in the original's pixels and the rotation angle in
    // degrees.
    virtual void imageCropViewControllerDidCropImage(ImageCropViewController& controller,
                                                     const std::shared_ptr<UIImage>& image, CGRect cropRect,
                                                     double angle) = 0;
    // The user left without cropping; by default the screen dismisses itself.
    virtual void imageCropViewControllerDidCancel(ImageCropViewController& controller);
};
