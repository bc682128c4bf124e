#include "app/uikit/UIImageTallyvane.h"

#include <optional>

#include "app/elements/UIImageTools.h"
#include "platform/uikit/CIColorControls.h"
#include "platform/uikit/UIImage.h"

namespace {
constexpr double kGrayedOutAlpha = 0.4;
}  // namespace

std::shared_ptr<UIImage> UIImageTallyvane::grayedOut(const std::shared_ptr<UIImage>& image) {
    if (!image) return nullptr;
    std::optional<ImageBitmap> bitmap = image->bitmap();
    if (!bitmap) return nullptr;
    CIColorControls filter;
    filter.inputSaturation = 0;
    filter.inputContrast = 1;
    // Pixels are upright and images keep scale 1, so the bitmap already has the receiver's
    // size and orientation.
    auto grey = UIImage::imageWithBitmap(filter.outputImage(*bitmap));
    if (!grey) return nullptr;
    return UIImageTools::imageWithAlpha(grey, kGrayedOutAlpha);
}
