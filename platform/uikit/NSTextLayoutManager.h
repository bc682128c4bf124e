#pragma once

#include <memory>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/foundation/NSRange.h"

class CGContext;
class NSTextLayoutFragment;
class NSTextLayoutManagerDelegate;
class NSTextStorage;
class UIFont;

// The newer text system's layout: the text storage split into paragraphs (the text's line
// terminators end them; an empty text, or one that ends in a terminator, has an empty last
// paragraph), one layout fragment each (the delegate's, else a plain one), stacked from the top
// of a container of the given width. Laid out on request, on the metric text model.
class NSTextLayoutManager {
public:
    std::shared_ptr<NSTextStorage> textStorage() const { return textStorage_.lock(); }
    void setTextStorage(const std::shared_ptr<NSTextStorage>& textStorage) { textStorage_ = textStorage; }
    std::shared_ptr<NSTextLayoutManagerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<NSTextLayoutManagerDelegate>& delegate) { delegate_ = delegate; }
    // Line width; not finite or not positive: no wrapping.
    double containerWidth() const { return containerWidth_; }
    void setContainerWidth(double width) { containerWidth_ = width; }
    // The font of characters that have none.
    void setFallbackFont(std::shared_ptr<UIFont> font) { fallbackFont_ = std::move(font); }

    // From offset 0 over the whole text storage.
    NSRange documentRange() const;

    std::vector<std::shared_ptr<NSTextLayoutFragment>> layoutFragments();
    // The union of the fragments' frames.
    CGRect usageBounds();
    // Each fragment drawn at the origin moved by its frame's origin.
    void drawInContext(CGContext& context, CGPoint origin);

private:
    std::weak_ptr<NSTextStorage> textStorage_;
    std::weak_ptr<NSTextLayoutManagerDelegate> delegate_;
    double containerWidth_ = 0;
    std::shared_ptr<UIFont> fallbackFont_;
};
