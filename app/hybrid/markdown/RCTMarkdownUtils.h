#pragma once

#include <memory>
#include <optional>

#include "app/hybrid/markdown/MarkdownFormatter.h"
#include "app/hybrid/markdown/MarkdownParser.h"
#include "platform/uikit/NSAttributedString.h"

class RCTMarkdownStyle;

// Markdown formatting of one decorated input (or one measurement): its parser with its cache,
// a formatter, and the input's current style and parser id. Used by one thread at a time.
class RCTMarkdownUtils {
public:
    const std::shared_ptr<RCTMarkdownStyle>& markdownStyle() const { return markdownStyle_; }
    void setMarkdownStyle(std::shared_ptr<RCTMarkdownStyle> markdownStyle) {
        markdownStyle_ = std::move(markdownStyle);
    }
    std::optional<int> parserId() const { return parserId_; }
    void setParserId(std::optional<int> parserId) { parserId_ = parserId; }

    // Parses the text's plain string and formats the text in place; with no style or no
    // parser id yet, the text is left as it is.
    void applyMarkdownFormatting(NSMutableAttributedString& attributedString,
                                 const NSAttributes& defaultTextAttributes);

private:
    MarkdownParser markdownParser_;
    MarkdownFormatter markdownFormatter_;
    std::shared_ptr<RCTMarkdownStyle> markdownStyle_;
    std::optional<int> parserId_;
};
