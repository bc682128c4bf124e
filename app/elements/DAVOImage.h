#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableBorder.h"
#include "app/elements/EditableImage.h"
#include "platform/uikit/UIScrollViewDelegate.h"

class UIImage;
class UIImageView;
class UIScrollView;

// The image element (types "image", "circleimage", "scrollableimage", "zoomableimage"): a
// picture from the app's resources, a data file or a web address, shown plain, as a circle, in
// a paging scroll view or in a zooming one. Paths holding ".gif" play as a key-frame animation
// of the view's layer contents.
//
// Main thread only.
class DAVOImage : public DAVOElement,
                  public UIScrollViewDelegate,
                  public EditableBorder,
                  public EditableImage {
public:
    enum ImageType { Plain = 0, Circle = 1, Scrollable = 2, Zoomable = 3 };

    bool initWithType(int type) override;
    bool init() override { return initWithType(Plain); }

    bool useDefaultContentMode() const { return useDefaultContentMode_; }
    int imageType() const { return imageType_; }
    const std::shared_ptr<UIScrollView>& scrollView() const { return scrollView_; }
    const std::string& defaultImage() const { return defaultImage_; }
    const std::shared_ptr<UIImageView>& imageView() const { return imageView_; }

    bool answers(DAVOElementOperation operation) const override;
    // Loads in this order: nothing for an empty path, a GIF for a path holding ".gif", a
    // download for a web address (the fail image shows meanwhile), else the named image.
    void setImageWithPath(const std::string& path, const std::optional<std::string>& failImagePath) override;
    void setImageMode(UIViewContentMode mode) override;
    void setBackgroundColor(std::shared_ptr<UIColor> color) override;
    // A circle image keeps its circle.
    void setBorderRadius(float radius) override;
    void setBorderWidth(float width, std::shared_ptr<UIColor> color) override;
    void setLayoutWithX(double x, double y, double width, double height) override;
    // The horizontal scroll position, "%f".
    Value getValue() override;

    std::shared_ptr<UIView> viewForZoomingInScrollView(UIScrollView& scrollView) override;

private:
    void showPicture(std::shared_ptr<UIImage> image);
    void playGIF(const std::optional<std::string>& data);
    static std::shared_ptr<UIImage> imageForPath(const std::string& path);

    bool useDefaultContentMode_ = true;
    int imageType_ = Plain;
    std::shared_ptr<UIScrollView> scrollView_;
    std::string defaultImage_;
    std::shared_ptr<UIImageView> imageView_;
};
