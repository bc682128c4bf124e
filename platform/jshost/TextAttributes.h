#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "platform/uikit/NSAttributedString.h"

class UIColor;

// The text attributes a text component is given; an unset size is NaN, an unset family or
// weight empty.
struct TextAttributes {
    double fontSize = NAN;
    std::string fontFamily;
    std::string fontWeight;
    std::shared_ptr<UIColor> foregroundColor;

    // The host's defaults: 14 points of the system font.
    static TextAttributes defaultTextAttributes();
    // The attributes set in `other` over these.
    void apply(const TextAttributes& other);
};

// The platform's attribute dictionary for the attributes (the host's font service makes the
// font).
NSAttributes RCTNSTextAttributesFromTextAttributes(const TextAttributes& textAttributes);
