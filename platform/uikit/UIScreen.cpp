#include "platform/uikit/UIScreen.h"

UIScreen& UIScreen::mainScreen() {
    static UIScreen screen;
    return screen;
}

UITraitCollection UIScreen::traitCollection() const {
    UITraitCollection traits;
    traits.userInterfaceIdiom = UIDevice::currentDevice().userInterfaceIdiom();
    bool pad = traits.userInterfaceIdiom == UIUserInterfaceIdiom::Pad;
    traits.horizontalSizeClass = horizontalSizeClass_.value_or(pad ? UIUserInterfaceSizeClass::Regular
                                                                   : UIUserInterfaceSizeClass::Compact);
    traits.verticalSizeClass = UIUserInterfaceSizeClass::Regular;
    traits.displayScale = scale_;
    return traits;
}

void UIScreen::reset() {
    *this = UIScreen();
}
