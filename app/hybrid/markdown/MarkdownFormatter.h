#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/hybrid/markdown/MarkdownRange.h"
#include "platform/uikit/NSAttributedString.h"

class RCTMarkdownStyle;
class UIColor;

// Turns parsed ranges into attributes of the text. Stateless.
class MarkdownFormatter {
public:
    // One editing batch: the default attributes everywhere, the markdown marker, each range in
    // order, lines of fixed height centred, then the text's own repair.
    void formatAttributedString(NSMutableAttributedString& attributedString,
                                const NSAttributes& defaultTextAttributes,
                                const std::vector<MarkdownRange>& markdownRanges,
                                const RCTMarkdownStyle& markdownStyle) const;

    void applyRangeToAttributedString(NSMutableAttributedString& attributedString, const std::string& type,
                                      NSRange range, std::int32_t depth,
                                      const RCTMarkdownStyle& markdownStyle,
                                      const NSAttributes& defaultTextAttributes) const;

    void applyMentionFormatting(NSMutableAttributedString& attributedString, NSRange range,
                                const std::shared_ptr<UIColor>& mentionColor,
                                const std::shared_ptr<UIColor>& backgroundColor, double borderRadius) const;

private:
    void centerLinesOfFixedHeight(NSMutableAttributedString& attributedString) const;
};
