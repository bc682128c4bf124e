/*
 * Resolves each font aspect from the override if given, else from the base font, then looks for a
 * matching face, falling back to the system font.
 */
#include "platform/jshost/RCTFont.h"

#include "platform/uikit/UIFont.h"

namespace {
constexpr double kDefaultFontSize = 14;
}  // namespace

std::shared_ptr<UIFont> RCTFont::updateFont(const std::shared_ptr<UIFont>& font,
                                            const std::optional<std::string>& family,
                                            const std::optional<double>& size,
                                            const std::optional<std::string>& weight,
                                            const std::optional<std::string>& style,
                                            const std::optional<std::string>&, double scaleMultiplier) {
    std::shared_ptr<UIFont> base = font ? font : UIFont::systemFontOfSize(kDefaultFontSize);
    std::string familyName = family && !family->empty() ? *family : base->familyName();
    double pointSize = size ? *size : base->pointSize();
    // The base font's size is scaled too: 14 with a multiplier of 1.5 gives 21, and passing that
    // result back in without a size gives 31.5.
    if (scaleMultiplier > 0) pointSize *= scaleMultiplier;
    // A weight other than "bold" turns bold off, even over a bold base; only an absent weight
    // keeps the base's.
    bool bold = weight ? *weight == "bold" : base->isBold();
    bool italic = style ? *style == "italic" : base->isItalic();
    std::uint32_t traits =
        (bold ? UIFontDescriptorTraitBold : 0u) | (italic ? UIFontDescriptorTraitItalic : 0u);
    if (auto found = UIFont::fontWithFamilyName(familyName, traits, pointSize)) return found;
    // The second try keeps the traits and gives up the family; the last one gives up both and
    // keeps only the size.
    if (auto system =
            UIFont::fontWithFamilyName(UIFont::systemFontOfSize(pointSize)->familyName(), traits, pointSize))
        return system;
    return UIFont::systemFontOfSize(pointSize);
}
