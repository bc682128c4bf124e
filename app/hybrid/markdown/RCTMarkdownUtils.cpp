#include "app/hybrid/markdown/RCTMarkdownUtils.h"

#include "app/hybrid/markdown/RCTMarkdownStyle.h"

void RCTMarkdownUtils::applyMarkdownFormatting(NSMutableAttributedString& attributedString,
                                               const NSAttributes& defaultTextAttributes) {
    if (!markdownStyle_ || !parserId_) return;
    // Style and id may be replaced while this pass runs: it keeps the ones it started with.
    std::shared_ptr<RCTMarkdownStyle> style = markdownStyle_;
    MarkdownRanges ranges = markdownParser_.parse(attributedString.string(), *parserId_);
    markdownFormatter_.formatAttributedString(attributedString, defaultTextAttributes, *ranges, *style);
}
