/*
 * Merges text attributes and turns them into the platform's dictionary. Both steps respect the
 * unset markers: apply keeps the earlier value, and the conversion passes an absent option to the
 * font service or leaves the colour out.
 */
#include "platform/jshost/TextAttributes.h"

#include <optional>

#include "platform/jshost/RCTFont.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"

TextAttributes TextAttributes::defaultTextAttributes() {
    TextAttributes attributes;
    attributes.fontSize = 14;
    return attributes;
}

// With size 14 and weight "400" here, an other of size NaN and weight "700" gives size 14 and
// weight "700".
void TextAttributes::apply(const TextAttributes& other) {
    if (!std::isnan(other.fontSize)) fontSize = other.fontSize;
    if (!other.fontFamily.empty()) fontFamily = other.fontFamily;
    if (!other.fontWeight.empty()) fontWeight = other.fontWeight;
    if (other.foregroundColor) foregroundColor = other.foregroundColor;
}

NSAttributes RCTNSTextAttributesFromTextAttributes(const TextAttributes& textAttributes) {
    using Text = std::optional<std::string>;
    auto text = [](const std::string& value) { return value.empty() ? Text() : Text(value); };
    std::optional<double> size;
    if (!std::isnan(textAttributes.fontSize)) size = textAttributes.fontSize;
    NSAttributes attributes;
    // Set even when no attribute is given, because the measuring code reads this entry with
    // any_cast and without looking for it first.
    attributes[NSFontAttributeName] = RCTFont::updateFont(nullptr, text(textAttributes.fontFamily), size,
                                                          text(textAttributes.fontWeight), Text(), Text(), 0);
    if (textAttributes.foregroundColor)
        attributes[NSForegroundColorAttributeName] = textAttributes.foregroundColor;
    return attributes;
}
