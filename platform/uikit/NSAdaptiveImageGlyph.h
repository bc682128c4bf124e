#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/NSRange.h"

class UIView;

// An image that stands in the text like a character (a sticker or a generated emoji), with its
// image data when it has any.
class NSAdaptiveImageGlyph {
public:
    NSAdaptiveImageGlyph() = default;
    explicit NSAdaptiveImageGlyph(std::optional<std::string> imageContent)
        : imageContent_(std::move(imageContent)) {}

    const std::optional<std::string>& imageContent() const { return imageContent_; }

    // How a text input class inserts one; each input class keeps its own, which may be replaced.
    using Insertion =
        std::function<void(UIView& input, const NSAdaptiveImageGlyph& glyph, NSRange replacementRange)>;

private:
    std::optional<std::string> imageContent_;
};

// The attribute of the character that holds an inserted glyph (an NSAdaptiveImageGlyph).
inline const std::string NSAdaptiveImageGlyphAttributeName = "CTAdaptiveImageProvider";
