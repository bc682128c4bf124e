#pragma once

#include <optional>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/uikit/UIEdgeInsets.h"
#include "platform/uikit/UITraitCollection.h"

// The device's screen. Headless, so tests and the host set what it reports: by default a phone
// of 390×844 points at scale 3 whose full-screen windows have the safe area (47, 0, 34, 0).
class UIScreen {
public:
    static UIScreen& mainScreen();

    CGRect bounds() const { return bounds_; }
    void setBounds(const CGRect& bounds);
    double scale() const { return scale_; }
    void setScale(double scale) { scale_ = scale; }
    // Insets of a window that covers the whole screen (status bar, home indicator).
    UIEdgeInsets safeAreaInsets() const { return safeAreaInsets_; }
    void setSafeAreaInsets(const UIEdgeInsets& insets);

    // Idiom from UIDevice; width size class regular on tablets and compact on phones unless
    // set; the app's drivers announce changes to the controllers.
    UITraitCollection traitCollection() const;
    void setHorizontalSizeClass(std::optional<UIUserInterfaceSizeClass> sizeClass) {
        horizontalSizeClass_ = sizeClass;
    }

    // Back to the defaults above (tests).
    void reset();

private:
    CGRect bounds_{0, 0, 390, 844};
    double scale_ = 3;
    UIEdgeInsets safeAreaInsets_{47, 0, 34, 0};
    std::optional<UIUserInterfaceSizeClass> horizontalSizeClass_;
};
