#pragma once

#include <memory>

#include "platform/foundation/SharedImplementation.h"

class UIColor;
class UIFont;

// The palette colours and fonts the element kinds are drawn in. They live in the UI kit above
// the elements, which implements this and sets its style as the shared one when it loads.
class ElementStyle : public SharedImplementation<ElementStyle> {
public:
    virtual ~ElementStyle() = default;

    // Palette colours `styledButtonGrey`, `disabledGray`, `brandGreen`, `rulerGray`, `textGray`.
    virtual std::shared_ptr<UIColor> styledButtonGrey() const = 0;
    virtual std::shared_ptr<UIColor> disabledGray() const = 0;
    virtual std::shared_ptr<UIColor> brandGreen() const = 0;
    virtual std::shared_ptr<UIColor> rulerGray() const = 0;
    virtual std::shared_ptr<UIColor> textGray() const = 0;
    // The palette's `enabledElementColor` or `disabledElementColor`, an element's state colour.
    virtual std::shared_ptr<UIColor> stateColor(bool isEnabled) const = 0;
    // The app's regular and bold fonts of a size.
    virtual std::shared_ptr<UIFont> appFontRegularOfSize(double size) const = 0;
    virtual std::shared_ptr<UIFont> appFontBoldOfSize(double size) const = 0;

    // The font of an element font style: 1 the app's regular, 2 its bold (nothing for either
    // without a shared style), 3 the italic system font; nothing for any other style.
    static std::shared_ptr<UIFont> fontForStyle(int style, double size);
};
