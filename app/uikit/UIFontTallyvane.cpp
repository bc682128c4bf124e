/*
 * Finds the app's faces by name and derives trait variants, with a fallback at each step: a
 * missing face gives way to a system font, a missing variant to the font passed in. withTraits
 * returns null only for a null font.
 */
#include "app/uikit/UIFontTallyvane.h"

#include "app/runtime/DAVOLogManager.h"

std::shared_ptr<UIFont> UIFontTallyvane::appFontRegularOfSize(double size) {
    if (auto font = UIFont::fontWithName("TallyvaneNeue-Regular", size)) return font;
    DAVOLogManager::logAlert("Unable to load TallyvaneNeue-Regular font file.");
    return UIFont::systemFontOfSize(size);
}

std::shared_ptr<UIFont> UIFontTallyvane::appFontBoldOfSize(double size) {
    if (auto font = UIFont::fontWithName("TallyvaneNeue-Bold", size)) return font;
    DAVOLogManager::logAlert("Unable to load TallyvaneNeue-Bold font file.");
    return UIFont::boldSystemFontOfSize(size);
}

std::shared_ptr<UIFont> UIFontTallyvane::withTraits(const std::shared_ptr<UIFont>& font,
                                                    std::uint32_t traits) {
    if (!font) return nullptr;
    auto descriptor = font->fontDescriptor().fontDescriptorWithSymbolicTraits(traits);
    if (!descriptor) return font;
    auto variant = UIFont::fontWithDescriptor(*descriptor, font->pointSize());
    return variant ? variant : font;
}

// Passes the bold bit alone and does not merge in the traits the font already has, so
// bold(italic(f)) asks for bold, not for bold italic.
std::shared_ptr<UIFont> UIFontTallyvane::bold(const std::shared_ptr<UIFont>& font) {
    return withTraits(font, UIFontDescriptorTraitBold);
}

std::shared_ptr<UIFont> UIFontTallyvane::italic(const std::shared_ptr<UIFont>& font) {
    return withTraits(font, UIFontDescriptorTraitItalic);
}
