#pragma once

#include <cstdint>
#include <memory>

#include "platform/uikit/UIFont.h"

// The two app fonts and the trait variants of any font. Nothing is cached: every call asks the
// platform again, so a face that goes missing is noticed at once.
class UIFontTallyvane {
public:
    // "TallyvaneNeue-Regular" at that size; when the face is missing, an alert is logged and the
    // system font of that size stands in. Never nullptr.
    static std::shared_ptr<UIFont> appFontRegularOfSize(double size);
    // "TallyvaneNeue-Bold", with the bold system font as the stand-in.
    static std::shared_ptr<UIFont> appFontBoldOfSize(double size);

    // The face of the font's family with exactly these symbolic traits, at the font's size; the
    // font itself when its family has no such face.
    static std::shared_ptr<UIFont> withTraits(const std::shared_ptr<UIFont>& font, std::uint32_t traits);
    static std::shared_ptr<UIFont> bold(const std::shared_ptr<UIFont>& font);
    static std::shared_ptr<UIFont> italic(const std::shared_ptr<UIFont>& font);
};
