#pragma once

#include <memory>

class UIColor;
class UIView;

// Drawing operations the elements add to every view: one background gradient layer, named
// "backgroundGradient", kept below all other sublayers. Main thread only.
class UIViewDrawing {
public:
    // Missing colours keep whatever gradient is there. Otherwise the earlier gradient goes and a
    // new one fills the layer's bounds as they are now (it does not follow later size changes).
    // Direction 1 runs left to right, anything else top to bottom.
    static void drawGradientWithStartColor(UIView& view, std::shared_ptr<UIColor> startColor,
                                           std::shared_ptr<UIColor> endColor, int direction);
    static void removeBackgroundGradientLayer(UIView& view);
};
