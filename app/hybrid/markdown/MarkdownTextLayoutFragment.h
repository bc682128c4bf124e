#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "app/hybrid/markdown/RCTMarkdownTextBackgroundWithRange.h"
#include "platform/uikit/NSTextLayoutFragment.h"

class RCTMarkdownUtils;

// The layout of a paragraph that carries quote ribbons or mention pills: both are painted
// behind the text, in the fragment's coordinates, with the sizes and colours of the style that
// markdownUtils holds at drawing time. Depth and mentions are those of the paragraph when it was
// laid out.
class MarkdownTextLayoutFragment : public NSTextLayoutFragment {
public:
    using NSTextLayoutFragment::NSTextLayoutFragment;

    std::shared_ptr<RCTMarkdownUtils> markdownUtils() const;
    void setMarkdownUtils(std::shared_ptr<RCTMarkdownUtils> markdownUtils);
    std::uint64_t depth() const { return depth_.load(); }
    void setDepth(std::uint64_t depth) { depth_.store(depth); }
    std::vector<RCTMarkdownTextBackgroundWithRange> mentions() const;
    void setMentions(std::vector<RCTMarkdownTextBackgroundWithRange> mentions);

    // From the left edge of the outermost ribbon to the right edge of the innermost one, beside
    // the lines that hold text; meaningful at depth 1 and more.
    CGRect boundingRect() const;
    CGRect renderingSurfaceBounds() const override;
    void drawAtPoint(CGPoint point, CGContext& context) const override;
    void drawBlockquoteRibbons(CGPoint point, CGContext& context) const;
    void drawMentions(CGPoint point, CGContext& context) const;

private:
    mutable std::mutex mutex_;
    std::shared_ptr<RCTMarkdownUtils> markdownUtils_;
    std::atomic<std::uint64_t> depth_{0};
    std::vector<RCTMarkdownTextBackgroundWithRange> mentions_;
};
