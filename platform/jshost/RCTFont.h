#pragma once

#include <memory>
#include <optional>
#include <string>

class UIFont;

// The host's font service: fonts of text components derived from a base font.
class RCTFont {
public:
    // A font like `font` with the aspects given changed: the family (empty: the base font's),
    // the size, the weight ("bold" or "normal"), the style ("italic" or "normal") and the
    // variant (kept for the caller's sake; the metric model has no variants). A scale
    // multiplier above 0 scales the size. A family without a face of the wanted traits falls
    // back to the system font's face. With no base font, the system font of 14 points is it.
    static std::shared_ptr<UIFont> updateFont(const std::shared_ptr<UIFont>& font,
                                              const std::optional<std::string>& family,
                                              const std::optional<double>& size,
                                              const std::optional<std::string>& weight,
                                              const std::optional<std::string>& style,
                                              const std::optional<std::string>& variant,
                                              double scaleMultiplier);
};
