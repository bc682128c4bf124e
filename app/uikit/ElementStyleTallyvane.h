#pragma once

#include "app/elements/ElementStyle.h"

// The element kinds' colours and fonts from the app's palette and fonts; set as the elements'
// shared style when the UI kit loads.
class ElementStyleTallyvane final : public ElementStyle {
public:
    std::shared_ptr<UIColor> styledButtonGrey() const override;
    std::shared_ptr<UIColor> disabledGray() const override;
    std::shared_ptr<UIColor> brandGreen() const override;
    std::shared_ptr<UIColor> rulerGray() const override;
    std::shared_ptr<UIColor> textGray() const override;
    std::shared_ptr<UIColor> stateColor(bool isEnabled) const override;
    std::shared_ptr<UIFont> appFontRegularOfSize(double size) const override;
    std::shared_ptr<UIFont> appFontBoldOfSize(double size) const override;
};
