#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/coregraphics/CGGeometry.h"

class HTMLStyleSheet;
class UIColor;

// How HTML text is laid out when nothing in it says otherwise.
struct HTMLRenderingOptions {
    // A family name; its faces are found through HTMLRendererFonts first, then among the
    // available fonts, then the system font stands in.
    std::string defaultFontFamily = "Times New Roman";
    double defaultFontSize = 12;
    // Black when absent.
    std::shared_ptr<UIColor> defaultTextColor;
    // An NSTextAlignment value.
    std::uint8_t defaultTextAlignment = 0;
    // Images are fitted into this box, proportions kept; zero on either side: no limit.
    CGSize maxImageSize;
    // Rules on top of the elements' built-in look; the renderer's own sheet when absent.
    std::shared_ptr<HTMLStyleSheet> defaultStyleSheet;
};
