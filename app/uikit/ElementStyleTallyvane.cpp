/*
 * Answers the shared element style's colour and font requests by forwarding them to
 * UIColorTallyvane and UIFontTallyvane. No colour or font is cached, so a request goes to the
 * palette or the font class again whenever it is made.
 */
#include "app/uikit/ElementStyleTallyvane.h"

#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"

namespace {
// The bool exists for its initialiser, which registers the style during static initialisation,
// before any page asks for it. Nothing reads the value, hence maybe_unused; removing the line
// would remove the registration.
[[maybe_unused]] const bool kElementStyleSet = ElementStyle::setSharedAtLoad<ElementStyleTallyvane>();
}  // namespace

std::shared_ptr<UIColor> ElementStyleTallyvane::styledButtonGrey() const {
    return UIColorTallyvane::styledButtonGray();
}

std::shared_ptr<UIColor> ElementStyleTallyvane::disabledGray() const {
    return UIColorTallyvane::disabledGray();
}

std::shared_ptr<UIColor> ElementStyleTallyvane::brandGreen() const {
    return UIColorTallyvane::brandGreen();
}

std::shared_ptr<UIColor> ElementStyleTallyvane::rulerGray() const {
    return UIColorTallyvane::rulerGray();
}

std::shared_ptr<UIColor> ElementStyleTallyvane::textGray() const {
    return UIColorTallyvane::textGray();
}

std::shared_ptr<UIColor> ElementStyleTallyvane::stateColor(bool isEnabled) const {
    return isEnabled ? UIColorTallyvane::enabledElementColor() : UIColorTallyvane::disabledElementColor();
}

std::shared_ptr<UIFont> ElementStyleTallyvane::appFontRegularOfSize(double size) const {
    return UIFontTallyvane::appFontRegularOfSize(size);
}

std::shared_ptr<UIFont> ElementStyleTallyvane::appFontBoldOfSize(double size) const {
    return UIFontTallyvane::appFontBoldOfSize(size);
}
