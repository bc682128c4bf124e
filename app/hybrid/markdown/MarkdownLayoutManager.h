#pragma once

#include <memory>

#include "platform/uikit/NSLayoutManagerSubclass.h"

class RCTMarkdownUtils;

// Put on a multi-line input's older layout manager while a decorator is attached: after the
// platform's background drawing it paints a ribbon per quote level beside each quoted line.
class MarkdownLayoutManager : public NSLayoutManagerSubclass {
public:
    static constexpr const char* kClassName = "MarkdownLayoutManager";

    const std::shared_ptr<RCTMarkdownUtils>& markdownUtils() const { return markdownUtils_; }
    void setMarkdownUtils(std::shared_ptr<RCTMarkdownUtils> markdownUtils) {
        markdownUtils_ = std::move(markdownUtils);
    }

    std::string className() const override { return kClassName; }
    void drawBackgroundForGlyphRange(NSLayoutManager& manager, NSRange glyphsToShow, CGPoint origin) override;

private:
    std::shared_ptr<RCTMarkdownUtils> markdownUtils_;
};
