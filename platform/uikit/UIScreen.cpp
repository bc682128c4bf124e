/*
 * Holds the one screen description the process shares and derives traits from it. New bounds or
 * insets are stored before the views are told, so that a safe area worked out in response uses the
 * new values.
 */
#include "platform/uikit/UIScreen.h"

#include "platform/uikit/UIView.h"

UIScreen& UIScreen::mainScreen() {
    static UIScreen screen;
    return screen;
}

UITraitCollection UIScreen::traitCollection() const {
    UITraitCollection traits;
    traits.userInterfaceIdiom = UIDevice::currentDevice().userInterfaceIdiom();
    bool pad = traits.userInterfaceIdiom == UIUserInterfaceIdiom::Pad;
    // A size class that was set wins over the one the idiom gives.
    traits.horizontalSizeClass = horizontalSizeClass_.value_or(pad ? UIUserInterfaceSizeClass::Regular
                                                                   : UIUserInterfaceSizeClass::Compact);
    traits.verticalSizeClass = UIUserInterfaceSizeClass::Regular;
    traits.displayScale = scale_;
    return traits;
}

void UIScreen::setBounds(const CGRect& bounds) {
    bounds_ = bounds;
    // A window's safe area is the screen's where it covers it.
    UIView::safeAreaInputsChanged();
}

void UIScreen::setSafeAreaInsets(const UIEdgeInsets& insets) {
    safeAreaInsets_ = insets;
    UIView::safeAreaInputsChanged();
}

// Assigning over the shared object keeps references to it valid, and also drops a size class that
// was set.
void UIScreen::reset() {
    *this = UIScreen();
    UIView::safeAreaInputsChanged();
}
