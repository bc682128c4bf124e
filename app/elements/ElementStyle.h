#pragma once

#include <memory>

class UIColor;
class UIFont;

// The palette colours and fonts the element kinds are drawn in. They live in the UI kit above
// the elements, which implements this and sets its style as the shared one when it loads. This
// base answers nothing for each (no colour; no font, which shows the platform's default), and is
// what the elements see until then.
class ElementStyle {
public:
    virtual ~ElementStyle() = default;

    // Palette colours `styledButtonGrey`, `disabledGray`, `brandGreen`, `rulerGray`, `textGray`.
    virtual std::shared_ptr<UIColor> styledButtonGrey() const { return nullptr; }
    virtual std::shared_ptr<UIColor> disabledGray() const { return nullptr; }
    virtual std::shared_ptr<UIColor> brandGreen() const { return nullptr; }
    virtual std::shared_ptr<UIColor> rulerGray() const { return nullptr; }
    virtual std::shared_ptr<UIColor> textGray() const { return nullptr; }
    // The palette's `enabledElementColor` or `disabledElementColor`, an element's state colour.
    virtual std::shared_ptr<UIColor> stateColor(bool isEnabled) const { return nullptr; }
    // The app's regular and bold fonts of a size.
    virtual std::shared_ptr<UIFont> appFontRegularOfSize(double size) const { return nullptr; }
    virtual std::shared_ptr<UIFont> appFontBoldOfSize(double size) const { return nullptr; }

    // The font of an element font style: 1 the app's regular, 2 its bold, 3 the italic system
    // font; nothing for any other style.
    std::shared_ptr<UIFont> fontForStyle(int style, double size) const;

    // The style in use; setShared replaces it (nothing: the unstyled base) and answers the one it
    // replaced.
    static const ElementStyle& shared();
    static const ElementStyle* setShared(const ElementStyle* style);
};
