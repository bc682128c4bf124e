/*
 * Recolours the image the view holds at the moment of the call by swapping it for a copy with
 * another rendering mode, so an image assigned later brings its own mode.
 */
#include "app/uikit/UIImageViewTallyvane.h"

#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"

void UIImageViewTallyvane::setTint(const std::shared_ptr<UIImageView>& imageView,
                                   const std::shared_ptr<UIColor>& colour) {
    if (!imageView || !imageView->image()) return;
    auto mode = colour ? UIImageRenderingMode::AlwaysTemplate : UIImageRenderingMode::AlwaysOriginal;
    imageView->setImage(imageView->image()->imageWithRenderingMode(mode));
    imageView->setTintColor(colour ? colour : UIColor::clearColor());
}
