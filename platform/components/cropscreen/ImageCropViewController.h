#pragma once

#include <memory>
#include <string>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/uikit/UIViewController.h"

class ImageCropViewControllerDelegate;
class UIButton;
class UIImage;
class UIImageView;
class UIView;

enum class ImageCropCroppingStyle { Default, Circular };
enum class ImageCropAspectRatioPreset { Original, Square };

// A full-screen page that crops one picture: the picture fitted on black, the crop frame over
// it (a circle in the circular style), and a bar at the bottom with "Cancel" on the left and the
// done button on the right. The crop rectangle starts as the largest one of the preset's
// proportions centred in the picture; the user's moves of it are not modelled. done() and
// cancel() are what its two buttons do. Main thread only.
class ImageCropViewController : public UIViewController {
public:
    ImageCropViewController(ImageCropCroppingStyle croppingStyle, std::shared_ptr<UIImage> image);

    ImageCropCroppingStyle croppingStyle() const { return croppingStyle_; }
    const std::shared_ptr<UIImage>& image() const { return image_; }

    ImageCropAspectRatioPreset aspectRatioPreset() const { return aspectRatioPreset_; }
    void setAspectRatioPreset(ImageCropAspectRatioPreset preset) { aspectRatioPreset_ = preset; }
    bool aspectRatioLockEnabled() const { return aspectRatioLockEnabled_; }
    void setAspectRatioLockEnabled(bool enabled) { aspectRatioLockEnabled_ = enabled; }
    bool resetAspectRatioEnabled() const { return resetAspectRatioEnabled_; }
    void setResetAspectRatioEnabled(bool enabled) { resetAspectRatioEnabled_ = enabled; }
    bool aspectRatioPickerButtonHidden() const { return aspectRatioPickerButtonHidden_; }
    void setAspectRatioPickerButtonHidden(bool hidden) { aspectRatioPickerButtonHidden_ = hidden; }
    const std::string& doneButtonTitle() const { return doneButtonTitle_; }
    void setDoneButtonTitle(std::string title);

    std::shared_ptr<ImageCropViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<ImageCropViewControllerDelegate>& delegate) {
        delegate_ = delegate;
    }

    // In the picture's pixels.
    CGRect cropRect() const;
    // The picture inside the crop rectangle; in the circular style the corners outside the
    // inscribed ellipse are transparent. Nothing when the picture cannot be decoded.
    std::shared_ptr<UIImage> croppedImage() const;

    // Done: the delegate gets the cropped picture; without a delegate, or without a picture
    // to give, the screen only dismisses itself. Neither does anything once the screen is
    // leaving, so a second tap reports nothing twice.
    void done();
    void cancel();

    // Its views, made with the screen's view.
    std::shared_ptr<UIImageView> imageView() const { return imageView_; }
    std::shared_ptr<UIView> cropFrameView() const { return cropFrameView_; }
    std::shared_ptr<UIButton> cancelButton() const { return cancelButton_; }
    std::shared_ptr<UIButton> doneButton() const { return doneButton_; }

    void loadView() override;
    void viewDidLayoutSubviews() override;

private:
    ImageCropCroppingStyle croppingStyle_;
    std::shared_ptr<UIImage> image_;
    ImageCropAspectRatioPreset aspectRatioPreset_ = ImageCropAspectRatioPreset::Original;
    bool aspectRatioLockEnabled_ = false;
    bool resetAspectRatioEnabled_ = true;
    bool aspectRatioPickerButtonHidden_ = false;
    std::string doneButtonTitle_ = "Done";
    std::weak_ptr<ImageCropViewControllerDelegate> delegate_;
    std::shared_ptr<UIImageView> imageView_;
    std::shared_ptr<UIView> cropFrameView_;
    std::shared_ptr<UIButton> cancelButton_;
    std::shared_ptr<UIButton> doneButton_;
};
