/*
 * Manages a view's background gradient as a sublayer that is recognised by its name alone. Drawing
 * first removes the earlier gradient, so repeated calls do not stack layers, then inserts the new
 * one beneath the other sublayers.
 */
#include "app/elements/UIViewDrawing.h"

#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/UIView.h"

namespace {
constexpr const char* kBackgroundGradientName = "backgroundGradient";
}  // namespace

void UIViewDrawing::drawGradientWithStartColor(UIView& view, std::shared_ptr<UIColor> startColor,
                                               std::shared_ptr<UIColor> endColor, int direction) {
    // This check must come before the removal, or a call with a missing colour would erase the
    // current gradient.
    if (!startColor || !endColor) return;
    removeBackgroundGradientLayer(view);
    auto layer = view.layer();
    auto gradient = std::make_shared<CAGradientLayer>();
    gradient->setName(kBackgroundGradientName);
    gradient->setFrame(layer->bounds());
    gradient->setColors({std::move(startColor), std::move(endColor)});
    // Start and end points are fractions of the layer's size, so (0, 0.5) to (1, 0.5) runs across
    // the middle.
    if (direction == 1) {
        gradient->setStartPoint(CGPoint{0, 0.5});
        gradient->setEndPoint(CGPoint{1, 0.5});
    } else {
        gradient->setStartPoint(CGPoint{0.5, 0});
        gradient->setEndPoint(CGPoint{0.5, 1});
    }
    layer->insertSublayerAtIndex(gradient, 0);
}

void UIViewDrawing::removeBackgroundGradientLayer(UIView& view) {
    auto layer = view.layer();
    auto sublayers = layer->sublayers();  // a copy: removal changes the list
    for (const auto& sublayer : sublayers) {
        if (sublayer->name() == kBackgroundGradientName) sublayer->removeFromSuperlayer();
    }
}
