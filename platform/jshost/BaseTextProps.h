#pragma once

#include <string>

#include "platform/jshost/TextAttributes.h"
#include "platform/jshost/ViewProps.h"

// The properties of the host's components that show a text: the "text" and its text attributes
// ("fontSize", "fontFamily", "fontWeight"). A value of the wrong kind is ignored.
class BaseTextProps : public ViewProps {
public:
    BaseTextProps() = default;
    BaseTextProps(const BaseTextProps& source, const Dynamic& rawProps);

    // The host's defaults with these attributes over them, the size scaled by the multiplier.
    TextAttributes getEffectiveTextAttributes(double fontSizeMultiplier) const;

    std::string text;
    TextAttributes textAttributes;
};
