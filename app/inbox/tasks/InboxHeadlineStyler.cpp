/*
 * Finds the headline in a label's text, checks that the line breaks fit, and only then styles a
 * copy and puts it back into the label. Every early return leaves the label untouched.
 */
#include "app/inbox/tasks/InboxHeadlineStyler.h"

#include <optional>

#include "app/uikit/UIFontTallyvane.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/UILabel.h"

namespace {
constexpr double kHeadlineFontSize = 22;

std::optional<std::size_t> firstOccurrence(const NSMutableAttributedString& text,
                                           const NSMutableAttributedString& part) {
    // An empty part would match at position 0, so it counts as not found.
    if (part.length() == 0 || part.length() > text.length()) return std::nullopt;
    // The bound keeps the inner comparison inside the text: with 45 units and a part of 42, starts
    // 0 to 3 are tried.
    for (std::size_t start = 0; start + part.length() <= text.length(); ++start) {
        std::size_t i = 0;
        while (i < part.length() && text.characterAtIndex(start + i) == part.characterAtIndex(i)) ++i;
        if (i == part.length()) return start;
    }
    return std::nullopt;
}
}  // namespace

bool InboxHeadlineStyler::restyle(UILabel& label, const std::string& headline,
                                  const std::vector<LineBreak>& breaks) {
    NSMutableAttributedString styled(label.text());
    NSMutableAttributedString wanted(headline);
    auto start = firstOccurrence(styled, wanted);
    if (!start) return false;
    std::size_t length = styled.length();
    for (const auto& lineBreak : breaks) {
        // Checks against the length as it will be after the earlier breaks. A text of exactly 42
        // units takes a break at 26, grows to 43, and so still accepts one at 43.
        if (lineBreak.index > length) return false;
        length += NSMutableAttributedString(lineBreak.text).length();
    }
    // The font goes on before the breaks, while the found range still matches the text.
    styled.addAttribute(NSFontAttributeName, UIFontTallyvane::appFontBoldOfSize(kHeadlineFontSize),
                        NSRange{*start, wanted.length()});
    // Insertion follows the given order, because each index already counts the breaks before it.
    for (const auto& lineBreak : breaks) {
        styled.replaceCharactersInRange(NSRange{lineBreak.index, 0},
                                        NSMutableAttributedString(lineBreak.text));
    }
    label.setAttributedText(styled);
    return true;
}
