#pragma once

#include <memory>

class UIImage;

// Image helpers of the app on top of the platform image.
class UIImageTallyvane {
public:
    // A grey copy (colour controls: saturation 0, contrast 1) at 40 % opacity, of the same size
    // and orientation. Nothing for a missing image or one without readable pixels.
    static std::shared_ptr<UIImage> grayedOut(const std::shared_ptr<UIImage>& image);
};
