#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/foundation/NSRange.h"

class NSLayoutManagerSubclass;
class NSTextStorage;
class UIFont;

// The older text system's layout of a text storage in a container of the given width, on the
// metric text model. Glyphs are counted as characters: a glyph index is a character index.
// Background drawing goes to the current graphics context (UIGraphicsGetCurrentContext).
class NSLayoutManager {
public:
    std::shared_ptr<NSTextStorage> textStorage() const { return textStorage_.lock(); }
    void setTextStorage(const std::shared_ptr<NSTextStorage>& textStorage) { textStorage_ = textStorage; }
    double containerWidth() const { return containerWidth_; }
    void setContainerWidth(double width) { containerWidth_ = width; }
    void setFallbackFont(std::shared_ptr<UIFont> font) { fallbackFont_ = std::move(font); }
    bool allowsNonContiguousLayout() const { return allowsNonContiguousLayout_; }
    void setAllowsNonContiguousLayout(bool allows) { allowsNonContiguousLayout_ = allows; }

    // "NSLayoutManager", or the installed subclass's name.
    std::string className() const;
    // Installs behaviour in place of the class; nullptr gives the platform's class back.
    void setSubclass(std::shared_ptr<NSLayoutManagerSubclass> subclass) { subclass_ = std::move(subclass); }
    const std::shared_ptr<NSLayoutManagerSubclass>& subclass() const { return subclass_; }

    NSRange glyphRangeForTextContainer() const;
    // The union of the lines' used rectangles.
    CGRect usedRectForTextContainer() const;
    // Each line touching the range: its rectangle (the container's width), its used rectangle
    // and its glyph range.
    void enumerateLineFragmentsForGlyphRange(
        NSRange glyphRange,
        const std::function<void(CGRect rect, CGRect usedRect, NSRange glyphRange)>& block) const;

    // The subclass's, else the platform's.
    void drawBackgroundForGlyphRange(NSRange glyphsToShow, CGPoint origin);
    // Fills the text's background colours behind their glyphs.
    void platformDrawBackgroundForGlyphRange(NSRange glyphsToShow, CGPoint origin);

private:
    std::weak_ptr<NSTextStorage> textStorage_;
    double containerWidth_ = 0;
    std::shared_ptr<UIFont> fallbackFont_;
    bool allowsNonContiguousLayout_ = true;
    std::shared_ptr<NSLayoutManagerSubclass> subclass_;
};
