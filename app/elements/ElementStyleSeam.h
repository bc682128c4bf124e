#pragma once

#include <functional>
#include <memory>

class UIColor;
class UIFont;

// The app's palette and fonts live in the UI kit above the elements; the UI kit fills these when
// it loads. Empty, each answers nothing (no colour; no font, which shows the platform's default).
struct ElementStyleSeam {
    static ElementStyleSeam& shared();

    // Palette colours `styledButtonGrey`, `disabledGray` and `brandGreen`.
    std::function<std::shared_ptr<UIColor>()> styledButtonGreyColor;
    std::function<std::shared_ptr<UIColor>()> disabledGrayColor;
    std::function<std::shared_ptr<UIColor>()> brandGreenColor;
    // The palette colour `rulerGray`.
    std::function<std::shared_ptr<UIColor>()> rulerGrayColor;
    // The palette colour `textGray`.
    std::function<std::shared_ptr<UIColor>()> textGrayColor;
    // The palette's `enabledElementColor` and `disabledElementColor`, an element's state colours.
    std::function<std::shared_ptr<UIColor>()> enabledElementColor;
    std::function<std::shared_ptr<UIColor>()> disabledElementColor;
    // The app's regular and bold fonts of a size.
    std::function<std::shared_ptr<UIFont>(double size)> appFontRegular;
    std::function<std::shared_ptr<UIFont>(double size)> appFontBold;

    std::shared_ptr<UIColor> styledButtonGrey() const {
        return styledButtonGreyColor ? styledButtonGreyColor() : nullptr;
    }
    std::shared_ptr<UIColor> disabledGray() const {
        return disabledGrayColor ? disabledGrayColor() : nullptr;
    }
    std::shared_ptr<UIColor> brandGreen() const { return brandGreenColor ? brandGreenColor() : nullptr; }
    std::shared_ptr<UIColor> rulerGray() const { return rulerGrayColor ? rulerGrayColor() : nullptr; }
    std::shared_ptr<UIColor> textGray() const { return textGrayColor ? textGrayColor() : nullptr; }
    std::shared_ptr<UIColor> stateColor(bool isEnabled) const {
        const auto& color = isEnabled ? enabledElementColor : disabledElementColor;
        return color ? color() : nullptr;
    }
    std::shared_ptr<UIFont> appFontRegularOfSize(double size) const {
        return appFontRegular ? appFontRegular(size) : nullptr;
    }
    std::shared_ptr<UIFont> appFontBoldOfSize(double size) const {
        return appFontBold ? appFontBold(size) : nullptr;
    }
    // The font of an element font style: 1 the app's regular, 2 its bold, 3 the italic system
    // font; nothing for any other style.
    std::shared_ptr<UIFont> fontForStyle(int style, double size) const;
};
